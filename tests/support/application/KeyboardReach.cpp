#include "tests/support/application/KeyboardReach.h"

#include "platform/ui/TControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

using Keys = QMap<QString, QStringList>; // key -> who answers it

// The program's buttons inside `window`: shown, enabled, not in a window of their own.
QList<QAbstractButton*> Buttons(QWidget* window) {
    QList<QAbstractButton*> found;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (TControl::ControlOf(button) && button->isVisibleTo(window) && button->isEnabled() &&
            button->window() == window->window())
            found << button;
    return found;
}

QString Who(const QAbstractButton* button) {
    return button->objectName().isEmpty() ? button->text() + button->toolTip() : button->objectName();
}

void Add(Keys& keys, const QKeySequence& key, const QString& who) {
    if (!key.isEmpty())
        keys[key.toString()] << who;
}

void AddTitles(Keys& keys, const QWidget* menu) {
    for (const QAction* item : menu->actions())
        if (item->isVisible() && item->isEnabled())
            Add(keys, QKeySequence::mnemonic(item->text()), item->text());
}

QStringList Shared(const Keys& keys) {
    QStringList shared;
    for (auto it = keys.begin(); it != keys.end(); ++it)
        if (it.value().size() > 1)
            shared << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return shared;
}

} // namespace

QStringList SharedKeys(QWidget* window, QMenuBar* bar) {
    Keys keys;
    if (bar)
        AddTitles(keys, bar);
    for (QAbstractButton* button : Buttons(window)) {
        Add(keys, button->shortcut(), Who(button));
        for (const QShortcut* shortcut :
             button->findChildren<QShortcut*>(QString(), Qt::FindDirectChildrenOnly))
            Add(keys, shortcut->key(), Who(button));
    }
    return Shared(keys);
}

QStringList SharedLetters(QMenu* menu) {
    Keys keys;
    AddTitles(keys, menu);
    return Shared(keys);
}

QStringList UnreachableButtons(QWidget* window) {
    QStringList unreachable;
    for (QAbstractButton* button : Buttons(window))
        if (button->shortcut().isEmpty() && !(button->focusPolicy() & Qt::TabFocus) &&
            !button->findChild<QShortcut*>(QString(), Qt::FindDirectChildrenOnly))
            unreachable << Who(button);
    return unreachable;
}
