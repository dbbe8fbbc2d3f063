#include "platform/ui/ButtonKey.h"

#include "platform/ui/TAction.h"

#include <QAbstractButton>
#include <QShortcut>

void SetButtonKey(QAbstractButton* button, const QKeySequence& key) {
    auto* shortcut = button->findChild<QShortcut*>(QString(), Qt::FindDirectChildrenOnly);
    if (key.isEmpty()) {
        delete shortcut;
        return;
    }
    if (!shortcut) {
        shortcut = new QShortcut(button);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] { button->animateClick(); });
    }
    shortcut->setKey(key);
}

void SetRecordKeys(TAction* first, TAction* prior, TAction* next, TAction* last) {
    first->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_Home));
    prior->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    next->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    last->SetShortCut(QKeySequence(Qt::CTRL | Qt::Key_End));
}
