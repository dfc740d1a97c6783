#include "common/window_helpers.h"

#include "common/base_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kd {

void BringWindowToFront(QWidget* widget) {
    if (!widget)
        return;
    QWidget* window = widget->window();
    window->raise();
    window->activateWindow();
}

void CenterWindowOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    window->move(area.left() + CenteredPosition(area.width(), window->width()),
                 area.top() + CenteredPosition(area.height(), window->height()));
}

}  // namespace kd
