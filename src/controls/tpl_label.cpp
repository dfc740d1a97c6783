/*
 * Shows a caption either the normal way, painted by QLabel, or turned a quarter so that it reads
 * from bottom to top. The turned caption is measured as a single line, and its size hints are that
 * measure with width and height swapped. With auto size on, changes of text, font or direction
 * resize the widget to the caption at once.
 */
#include "controls/tpl_label.h"

#include "controls/label_geometry.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace kd {
namespace {

LabelAlignment HorizontalPart(Qt::Alignment alignment) {
    // Right is tested before centre, and whatever is neither, justified text included, counts as
    // left.
    if (alignment & Qt::AlignRight)
        return LabelAlignment::taRightJustify;
    if (alignment & Qt::AlignHCenter)
        return LabelAlignment::taCenter;
    return LabelAlignment::taLeftJustify;
}

LabelLayout VerticalPart(Qt::Alignment alignment) {
    if (alignment & Qt::AlignBottom)
        return LabelLayout::tlBottom;
    if (alignment & Qt::AlignVCenter)
        return LabelLayout::tlCenter;
    return LabelLayout::tlTop;
}

}  // namespace

TplLabel::TplLabel(QWidget* parent) : QLabel(parent) {
    // CaptionSize measures the raw text, so markup must not be interpreted, or the measured and
    // the drawn text would differ.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TplLabel::SetVertical(bool vertical) {
    if (vertical_ == vertical)
        return;
    vertical_ = vertical;
    // The size hints swap width and height with the direction, so a surrounding layout has to ask
    // for them again.
    updateGeometry();
    ApplyAutoSize();
    update();
}

void TplLabel::SetAutoSize(bool autoSize) {
    if (autoSize_ == autoSize)
        return;
    autoSize_ = autoSize;
    // Switching it off leaves the widget at its current size.
    ApplyAutoSize();
}

void TplLabel::setText(const QString& text) {
    QLabel::setText(text);
    ApplyAutoSize();
}

// Width and height of the caption along and across its line, in the label's font.
QSize TplLabel::CaptionSize() const {
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()), metrics.height());
}

QSize TplLabel::sizeHint() const {
    return vertical_ ? CaptionSize().transposed() : QLabel::sizeHint();
}

QSize TplLabel::minimumSizeHint() const {
    return vertical_ ? CaptionSize().transposed() : QLabel::minimumSizeHint();
}

void TplLabel::ApplyAutoSize() {
    if (!autoSize_)
        return;
    // A caption 80 wide and 16 high makes a vertical label 16 wide and 80 high.
    resize(vertical_ ? CaptionSize().transposed() : CaptionSize());
}

void TplLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ApplyAutoSize();
}

void TplLabel::paintEvent(QPaintEvent* event) {
    if (vertical_) {
        PaintVertical();
    } else {
        QLabel::paintEvent(event);
    }
}

// The background is the widget's own fill (autoFillBackground) unless the label is transparent.
void TplLabel::PaintVertical() {
    QPainter painter(this);
    painter.setFont(font());
    const QFontMetrics metrics(font());
    const QSize caption = CaptionSize();
    const VerticalCaptionAnchor anchor =
        VerticalCaptionPlacement(HorizontalPart(alignment()), VerticalPart(alignment()), width(),
                                 height(), caption.height(), caption.width());
    const auto draw = [&](int x, int y, const QColor& color) {
        painter.save();
        // Moving first makes the anchor the centre of the turn. Afterwards x runs up the screen
        // and y runs to the right: an 80 by 16 caption at (20, 100) without shifts covers x 20 to
        // 36 and y 100 up to 20.
        painter.translate(x, y);
        painter.rotate(-90);
        painter.setPen(color);
        // In turned coordinates a negative left moves the text down the screen, so that it ends at
        // the anchor, and a negative top moves it to the left.
        const int left = anchor.AlignRight ? -caption.width() : 0;
        const int top = anchor.AlignBottom ? -caption.height() : 0;
        painter.drawText(left, top + metrics.ascent(), text());
        // Undoes the move and the turn, so the second copy of a disabled caption starts from
        // widget coordinates again.
        painter.restore();
    };
    if (isEnabled()) {
        draw(anchor.X, anchor.Y, palette().color(QPalette::Active, foregroundRole()));
    } else {
        // The light copy is drawn first, so that the dark one lies over it and the text looks
        // engraved.
        draw(anchor.X + 1, anchor.Y + 1, palette().color(QPalette::Active, QPalette::Light));
        draw(anchor.X, anchor.Y, palette().color(QPalette::Active, QPalette::Dark));
    }
}

}  // namespace kd
