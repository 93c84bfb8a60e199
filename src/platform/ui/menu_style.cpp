/*
 * Redraws an unticked checkable menu item from an altered copy of its option; every other element
 * reaches the base style unchanged.
 */
#include "platform/ui/menu_style.h"

#include <QStyleOptionMenuItem>

namespace platform {

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (element == CE_MenuItem) {
        // The cast gives null for an option of another type, which then falls through to the
        // ordinary drawing.
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            if (item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
                // The option is const, so the check type is changed on a copy that keeps the
                // item's text and state.
                QStyleOptionMenuItem plain(*item);
                plain.checkType = QStyleOptionMenuItem::NotCheckable;
                QProxyStyle::drawControl(element, &plain, painter, widget);
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace platform
