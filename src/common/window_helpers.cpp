#include "common/window_helpers.h"

#include <QWidget>

namespace kd {

void BringWindowToFront(QWidget* widget) {
    if (!widget)
        return;
    QWidget* window = widget->window();
    window->raise();
    window->activateWindow();
}

}  // namespace kd
