#include "controls/transparent_panel.h"

#include <QMouseEvent>

namespace kd {

TNkTransparent::TNkTransparent(QWidget* parent) : QWidget(parent) {
    resize(100, 100);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TNkTransparent::paintEvent(QPaintEvent*) {}

// Accepted here so that clicks end at the overlay instead of travelling on to the window; the wheel
// goes on to the window, which scrolls the page itself.
void TNkTransparent::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void TNkTransparent::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void TNkTransparent::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
void TNkTransparent::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace kd
