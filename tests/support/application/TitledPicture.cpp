#include "tests/support/application/TitledPicture.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWidget>

namespace {

QStyleOptionTitleBar TitleBar(QWidget* window) {
    QStyleOptionTitleBar option;
    option.initFrom(window);
    option.text = window->windowTitle();
    option.icon = window->windowIcon();
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarSysMenu;
    option.state |= QStyle::State_Active;
    option.titleBarState = Qt::WindowActive;
    const int height = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window);
    option.rect = QRect(0, 0, window->width(), height);
    return option;
}

} // namespace

bool CaptionShownWhole(QWidget* window) {
    QStyleOptionTitleBar option = TitleBar(window);
    option.titleBarFlags = window->windowFlags();
    option.subControls = QStyle::SC_All;
    const QRect label =
        window->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, window);
    QFont title = window->font();
    title.setBold(true);
    title.setPointSizeF(QFontInfo(title).pointSizeF() * 1.2);
    return QFontMetrics(title).horizontalAdvance(option.text) <= label.width() - 14;
}

QImage TitledPicture(QWidget* window) {
    const QPixmap content = window->grab();
    QStyleOptionTitleBar option = TitleBar(window);
    const int height = option.rect.height();
    option.rect.setWidth(content.width());
    QImage picture(content.width(), height + content.height(), QImage::Format_ARGB32);
    picture.fill(window->palette().window().color());
    QPainter painter(&picture);
    window->style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, window);
    painter.drawPixmap(0, height, content);
    return picture;
}
