/*
 * Raises or centres a window and recolours a widget through a changed copy of its palette.
 */
#include "common/window_helpers.h"

#include "common/base_form.h"
#include "platform/display_screen.h"

#include <QWidget>

namespace kd {

void BringWindowToFront(QWidget* widget) {
    if (!widget)
        return;
    // raise() on a child widget would only reorder it among its siblings.
    QWidget* window = widget->window();
    window->raise();
    window->activateWindow();
}

void CenterWindowOnScreen(QWidget* window) {
    const QRect area = CurrentDisplayScreen().ScreenGeometry();
    if (area.isEmpty())
        return;
    // Uses the window's current size, so size it before centring.
    window->move(area.left() + CenteredPosition(area.width(), window->width()),
                 area.top() + CenteredPosition(area.height(), window->height()));
}

void FillBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour by itself unless auto-fill is on.
    widget->setAutoFillBackground(true);
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

}  // namespace kd
