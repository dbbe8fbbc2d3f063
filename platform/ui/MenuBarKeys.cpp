#include "platform/ui/MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

MenuBarKeys::MenuBarKeys(QMenuBar* bar) : QObject(bar), m_bar(bar) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    connect(f10, &QShortcut::activated, this, [this] {
        // Once the key that asked for it is done with.
        QTimer::singleShot(0, this, &MenuBarKeys::TakeKeyboard);
    });
    bar->installEventFilter(this);
}

void MenuBarKeys::TakeKeyboard() {
    // The bar's own keyboard mode is the one Alt pressed and released alone
    // starts; it is started the same way.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != m_bar->window())
        focus = m_bar->window();
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
    override.ignore();
    QApplication::sendEvent(focus, &override);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(focus, &release);
}

bool MenuBarKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, &MenuBarKeys::LightFirstTitle);
    return false;
}

void MenuBarKeys::LightFirstTitle() {
    if (!m_bar->hasFocus() || (m_bar->activeAction() && m_bar->activeAction()->isEnabled()))
        return;
    // Not while a menu is open or a window over the bar's waits for an answer
    // (the bar regains the focus as a chosen item's window opens).
    QWidget* modal = QApplication::activeModalWidget();
    if (QApplication::activePopupWidget() || (modal && modal != m_bar->window()))
        return;
    for (QAction* title : m_bar->actions())
        if (title->isVisible() && title->isEnabled() && !title->isSeparator())
            return m_bar->setActiveAction(title);
}
