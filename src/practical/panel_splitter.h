// A splitter of the practical test window: a grey bar between two panels that reports, while it is
// dragged with the left button and when it is let go, how far the pointer has moved since it was
// pressed. The window decides what the move does.
#pragma once

#include <QWidget>

#include <optional>

namespace kd {

class PanelSplitter : public QWidget {
    Q_OBJECT

public:
    PanelSplitter(QWidget* parent, const QString& name);

Q_SIGNALS:
    void Pressed();
    // The pointer's move since the press, on the screen.
    void Dragged(QPoint offset);
    void Released(QPoint offset);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<QPoint> pressedAt_;
};

}  // namespace kd
