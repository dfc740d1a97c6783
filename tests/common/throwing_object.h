// A receiver whose handler of one event type fails, as a faulty screen's handler would.
#pragma once

#include <QEvent>
#include <QObject>

#include <stdexcept>

namespace kd::test {

inline const QEvent::Type kFailingEvent = static_cast<QEvent::Type>(QEvent::User + 1);

class ThrowingObject : public QObject {
public:
    int Delivered = 0;

    bool event(QEvent* event) override {
        if (event->type() == kFailingEvent)
            throw std::runtime_error("ファイルを開けません");
        if (event->type() == QEvent::User) {
            ++Delivered;
            return true;
        }
        return QObject::event(event);
    }
};

}  // namespace kd::test
