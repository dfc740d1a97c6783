// Overlay that draws nothing, so the widget below it (a browser page too) stays visible, while it
// takes the mouse over its area instead of that widget.
#pragma once

#include <QWidget>

namespace kd {

class TNkTransparent : public QWidget {
    Q_OBJECT

public:
    explicit TNkTransparent(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace kd
