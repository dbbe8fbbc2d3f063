#pragma once
// A picture of a top-level window with its title bar, as the style draws
// one (offscreen there is no window manager to draw it): for screenshots of
// boxes whose caption matters.

#include <QImage>

class QWidget;

QImage TitledPicture(QWidget* window);

// Whether a title bar as a window manager draws one for the window (its
// buttons, the caption in a bold font a fifth larger than the window's, cut
// 14 pixels short of the label as the style does) holds the whole caption.
bool CaptionShownWhole(QWidget* window);
