// Label of the pane titles; with Vertical it draws its caption turned 90 degrees counter-clockwise
// (reading upward), so the title of a pane folded into a narrow strip stays readable.
#pragma once

#include <QLabel>

namespace kd {

class TplLabel : public QLabel {
    Q_OBJECT

public:
    explicit TplLabel(QWidget* parent = nullptr);

    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical);
    // The label takes the size of its caption (turned with Vertical).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    // Keeps the auto size in step with the caption.
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSize CaptionSize() const;
    void ApplyAutoSize();
    void PaintVertical();

    bool vertical_ = false;
    bool autoSize_ = true;
};

}  // namespace kd
