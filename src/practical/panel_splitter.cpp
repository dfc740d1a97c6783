/*
 * Measures a left-button drag from the point where it began. The press stores that point, each
 * move and the release report their distance from it, and an empty pressedAt_ means no drag is
 * going on.
 */
#include "practical/panel_splitter.h"

#include "controls/widget_helpers.h"

#include <QMouseEvent>

namespace kd {

PanelSplitter::PanelSplitter(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAccessibleName(name);
    FillBackground(this, QColor(0x45, 0x45, 0x45));
}

void PanelSplitter::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Screen coordinates stay fixed even if the bar moves under the pointer: pressed at (100, 50)
    // and now at (130, 50), the offset is (30, 0).
    pressedAt_ = event->globalPosition().toPoint();
    Q_EMIT Pressed();
}

void PanelSplitter::mouseMoveEvent(QMouseEvent* event) {
    if (pressedAt_)
        Q_EMIT Dragged(event->globalPosition().toPoint() - *pressedAt_);
}

void PanelSplitter::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressedAt_)
        return;
    const QPoint offset = event->globalPosition().toPoint() - *pressedAt_;
    pressedAt_.reset();
    Q_EMIT Released(offset);
}

}  // namespace kd
