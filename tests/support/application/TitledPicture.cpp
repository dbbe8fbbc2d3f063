#include "tests/support/application/TitledPicture.h"

#include <QFontInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

QImage TitledPicture(QWidget* window) {
    const QPixmap content = window->grab();
    QStyleOptionTitleBar option;
    option.initFrom(window);
    option.text = window->windowTitle();
    option.icon = window->windowIcon();
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarSysMenu;
    option.state |= QStyle::State_Active;
    option.titleBarState = Qt::WindowActive;
    const int height = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
    option.rect = QRect(0, 0, content.width(), height);
    QImage picture(content.width(), height + content.height(), QImage::Format_ARGB32);
    picture.fill(window->palette().window().color());
    QPainter painter(&picture);
    window->style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, window);
    painter.drawPixmap(0, height, content);
    return picture;
}

bool CaptionShownWhole(QWidget* window) {
    QStyleOptionTitleBar option;
    option.initFrom(window);
    option.titleBarFlags = window->windowFlags();
    option.subControls = QStyle::SC_All;
    option.rect.setHeight(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window));
    const QRect label =
        window->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, window);
    QFont title = window->font();
    title.setBold(true);
    title.setPointSizeF(QFontInfo(title).pointSizeF() * 1.2);
    return QFontMetrics(title).horizontalAdvance(window->windowTitle()) <= label.width() - 14;
}
