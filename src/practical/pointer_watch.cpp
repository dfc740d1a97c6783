/*
 * Works as an event filter on the watched widgets: it turns their mouse events into signals and
 * remembers in pressed_ which widget took the last left press. Entering is only noticed and the
 * event goes on, while left presses and releases of click widgets end here.
 */
#include "practical/pointer_watch.h"

#include <QMouseEvent>
#include <QWidget>

namespace kd {

PointerWatch::PointerWatch(QObject* parent) : QObject(parent) {}

void PointerWatch::WatchClicks(QWidget* widget) {
    clickWidgets_.append(widget);
    widget->installEventFilter(this);
}

void PointerWatch::WatchEnter(QWidget* widget) {
    enterWidgets_.append(widget);
    widget->installEventFilter(this);
}

bool PointerWatch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter && enterWidgets_.contains(watched))
        Q_EMIT Entered();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) ||
        !clickWidgets_.contains(watched))
        return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return QObject::eventFilter(watched, event);
    if (type == QEvent::MouseButtonPress) {
        pressed_ = watched;
        Q_EMIT Pressed();
        return true;
    }
    // Qt sends the release to the widget that took the press even when the pointer has left it, so
    // the position is checked too.
    const bool click = watched == pressed_ &&
                       static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    pressed_ = nullptr;
    Q_EMIT Released();
    if (click)
        Q_EMIT Clicked();
    return true;
}

}  // namespace kd
