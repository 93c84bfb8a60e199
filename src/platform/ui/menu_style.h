#pragma once
// Menus whose checkable items draw no box until they are ticked: an
// unticked option is a plain item, as the window designs show it.

#include <QProxyStyle>

namespace platform {

class MenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace platform
