/*
 * Delays a call until a set of windows has painted, with an event filter that strikes each window
 * off a pending list. When the list runs empty, the call is queued on the first window and the
 * watch deletes itself.
 */
#include "common/first_paint.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace kd {
namespace {

class FirstPaintWatch : public QObject {
public:
    // The first window is the parent, so its deletion takes the watch and the unmade call with it.
    FirstPaintWatch(const QList<QWidget*>& windows, std::function<void()> call)
        : QObject(windows.constFirst()), call_(std::move(call)) {
        for (QWidget* window : windows) {
            window->installEventFilter(this);
            pending_ << window;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint || event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            pending_.removeAll(watched);
        }
        // A deleted window leaves a null pointer, cleared at the next event of a window still
        // watched.
        pending_.removeIf([](const QPointer<QObject>& window) { return window.isNull(); });
        if (pending_.isEmpty() && call_) {
            // Behind the paint itself, which reaches the screen first; dropped with the window.
            QMetaObject::invokeMethod(parent(), std::exchange(call_, {}), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> call_;
    QList<QPointer<QObject>> pending_;
};

}  // namespace

void CallAfterFirstPaint(const QList<QWidget*>& windows, std::function<void()> call) {
    new FirstPaintWatch(windows, std::move(call));
}

}  // namespace kd
