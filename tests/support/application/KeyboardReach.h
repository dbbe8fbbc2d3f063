#pragma once
// What a person who works with the keyboard alone finds in a window: the keys
// its visible, enabled controls answer (Alt and a letter of a caption, a key
// of an action), the keys two of them answer at once (the first press then
// only moves the focus), and the buttons no key and no Tab reaches.

#include <QStringList>

class QMenu;
class QMenuBar;
class QWidget;

// "Alt+A: btnAvancar, Alterar" for each key that two or more visible, enabled
// controls inside `window` answer; the titles of `bar` count with them (the
// frame's menu bar, whose letters reach into its document windows).
QStringList SharedKeys(QWidget* window, QMenuBar* bar = nullptr);
// The letters the visible, enabled items of one menu share: "Alt+O: CF&OPs, &Ocorrências".
QStringList SharedLetters(QMenu* menu);
// The visible, enabled buttons inside `window` that neither a key nor Tab reaches.
QStringList UnreachableButtons(QWidget* window);
