#pragma once
// The keyboard's way into a menu bar, from anywhere in its window (the
// document windows of an MDI frame included): F10, as Alt pressed and
// released alone, lights the first title that can be chosen; the arrows,
// Enter and the titles' letters go on from there, and F10, Alt or Esc give
// the keyboard back. A bar whose first titles are greyed lights the first
// one that is not, rather than none.

#include <QObject>

class QMenuBar;

class MenuBarKeys : public QObject {
    Q_OBJECT
public:
    // Lives as long as the bar.
    explicit MenuBarKeys(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeKeyboard();
    // The bar took the keyboard with no title lit, or a greyed one: the
    // first that can be chosen lights.
    void LightFirstTitle();

    QMenuBar* m_bar;
};
