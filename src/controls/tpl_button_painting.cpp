// Painting of the rounded button; the geometry comes from button_geometry and round_rect_geometry.
#include "controls/round_rect_geometry.h"
#include "controls/tpl_button.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextBoundaryFinder>

namespace kd {
namespace {

const QColor kRoundOutlineColor(0x75, 0x75, 0x75);
const QColor kRoundFocusColor(0x20, 0x20, 0x20);
const QColor kPressedInnerColor(0x80, 0x80, 0x80);

Rgb ToRgb(const QColor& color) { return {color.red(), color.green(), color.blue()}; }

// The colours of the 3-D frames from the widget's palette, which holds the system scheme.
QColor SystemColor(const QPalette& palette, FrameColor color) {
    switch (color) {
        case FrameColor::BtnHighlight:
            return palette.color(QPalette::Active, QPalette::Light);
        case FrameColor::Light3D:
            return palette.color(QPalette::Active, QPalette::Midlight);
        case FrameColor::BtnShadow:
            return palette.color(QPalette::Active, QPalette::Dark);
        case FrameColor::DarkShadow3D:
            return palette.color(QPalette::Active, QPalette::Shadow);
        case FrameColor::BtnFace:
            return palette.color(QPalette::Active, QPalette::Button);
        case FrameColor::Gray808080:
            return kPressedInnerColor;
    }
    return {};
}

// The characters of a line as the reader sees them (a base letter with its marks, surrogate pairs).
QStringList Characters(const QString& text) {
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        characters << text.mid(start, finder.position() - start);
        start = finder.position();
    }
    return characters;
}

void DrawPoints(QPainter& painter, const std::vector<QPoint>& points, const QColor& color) {
    for (const QPoint& point : points) painter.fillRect(point.x(), point.y(), 1, 1, color);
}

}  // namespace

void TplButton::paintEvent(QPaintEvent*) {
    // Drawn off-screen first: the focus rectangle inverts pixels already drawn.
    const bool focusMark = hasFocus_ && hasFocus();
    const qreal ratio = devicePixelRatioF();
    QImage surface(size() * ratio, QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    {
        QPainter painter(&surface);
        if (gradation_) {
            PaintGradient(painter);
        } else {
            painter.fillRect(rect(), Color());
        }
        PaintPicture(painter);
        PaintCaptions(painter);
        PaintFrame(painter);
        if (focusMark && IsRoundStyle(buttonStyle_)) PaintRoundFocusMark(painter);
    }
    if (focusMark && !IsRoundStyle(buttonStyle_)) InvertFocusRectangle(surface);
    QPainter(this).drawImage(0, 0, surface);
}

void TplButton::PaintGradient(QPainter& painter) const {
    const Rgb begin = ToRgb(gradBeginColor_);
    const Rgb end = ToRgb(gradEndColor_);
    for (int row = 0; row < height(); ++row) {
        const Rgb color = GradientRowColor(begin, end, row, height());
        painter.fillRect(0, row, width(), 1, QColor(color.Red, color.Green, color.Blue));
    }
}

void TplButton::PaintPicture(QPainter& painter) {
    if (!image_.visible_ || image_.kind_ == TplPictureKind::None) return;
    const QPixmap& picture = image_.picture_;
    const QSize pictureSize = picture.deviceIndependentSize().toSize();
    const QPoint position =
        PicturePosition({width(), height(), pictureSize.width(), pictureSize.height(),
                         image_.left_, image_.top_, image_.vertCenter_, image_.horzCenter_});
    image_.left_ = position.x();
    image_.top_ = position.y();

    if (image_.kind_ == TplPictureKind::Bitmap && image_.transParent_) {
        const QImage pixels = picture.toImage();
        QPixmap transparent = picture;
        transparent.setMask(
            picture.createMaskFromColor(pixels.pixelColor(0, pixels.height() - 1), Qt::MaskInColor));
        painter.drawPixmap(position, transparent);
        return;
    }
    const int offset = hasFocus_ && pressed_ ? 1 : 0;
    if (!isEnabled() && hasFocus_) {
        QStyleOption option;
        option.initFrom(this);
        painter.drawPixmap(position + QPoint(offset, offset),
                           style()->generatedIconPixmap(QIcon::Disabled, picture, &option));
    } else {
        painter.drawPixmap(position + QPoint(offset, offset), picture);
    }
}

void TplButton::PaintCaptions(QPainter& painter) {
    painter.setFont(font());
    CaptionRowsInput input;
    input.Height = height();
    input.TextHeight = QFontMetrics(font()).height();
    input.LineSpace = captionLineSpace_;
    input.LineAEmpty = captionA_.Caption().isEmpty();
    input.LineBEmpty = captionB_.Caption().isEmpty();
    input.VertCenter = captionVertCenter_;
    input.CaptionTop = captionTop_;
    const CaptionRows rows = CaptionLineRows(input);
    captionTop_ = rows.CaptionTop;
    PaintCaptionLine(painter, captionA_, rows.LineA);
    PaintCaptionLine(painter, captionB_, rows.LineB);
}

void TplButton::PaintCaptionLine(QPainter& painter, const TplBtnCaption& caption, int top) const {
    const QString& text = caption.Caption();
    if (text.isEmpty()) return;
    const QFontMetrics metrics(font());
    const QStringList characters = Characters(text);
    const CaptionAnchor anchor = CaptionLineAnchor(caption.Alignment(), int(characters.size()),
                                                   width(), caption.Left(), caption.Right());
    const int lineWidth = metrics.horizontalAdvance(text);
    const int pressedOffset = hasFocus_ && pressed_ ? 1 : 0;
    const int x = anchor.X + pressedOffset;
    const int baseline = top + pressedOffset + metrics.ascent();

    const auto draw = [&](int dx, int dy, const QColor& color) {
        painter.setPen(color);
        if (!anchor.Even) {
            painter.drawText(TextLeft(x, anchor.Anchor, lineWidth) + dx, baseline + dy, text);
            return;
        }
        std::vector<int> widths;
        for (const QString& character : characters) {
            widths.push_back(metrics.horizontalAdvance(character));
        }
        const std::vector<int> xs = EvenCharacterXs(x + dx, anchor.EvenWidth, lineWidth, widths);
        for (qsizetype i = 0; i < characters.size(); ++i) {
            painter.drawText(xs[i], baseline + dy, characters[i]);
        }
    };
    if (!isEnabled() && hasFocus_) {
        draw(1, 1, SystemColor(palette(), FrameColor::BtnHighlight));
        draw(0, 0, SystemColor(palette(), FrameColor::BtnShadow));
    } else {
        draw(0, 0, fontColor_);
    }
}

void TplButton::PaintFrame(QPainter& painter) const {
    const ButtonFrame frame = FrameFor(buttonStyle_, flatFrameType_, pressed_);
    if (frame == ButtonFrame::RoundOutline) {
        DrawPoints(painter, RoundRectOutline(rect(), roundDiameter_), kRoundOutlineColor);
        return;
    }
    for (const FrameLine& line : FrameLines(frame, width(), height())) {
        painter.fillRect(line.Line, SystemColor(palette(), line.Color));
    }
}

void TplButton::PaintRoundFocusMark(QPainter& painter) const {
    const std::vector<QPoint> outline =
        RoundRectOutline(rect().adjusted(2, 2, -2, -2), roundDiameter_ - 2);
    std::vector<QPoint> dots;
    for (std::size_t i = 0; i < outline.size(); i += 2) dots.push_back(outline[i]);
    DrawPoints(painter, dots, kRoundFocusColor);
}

// The standard focus rectangle inverts every other pixel of its border.
void TplButton::InvertFocusRectangle(QImage& surface) const {
    const qreal ratio = surface.devicePixelRatio();
    for (const QPoint& pixel :
         FocusRectanglePixels(FocusRectangle(width(), height(), buttonStyle_, flatFrameType_))) {
        const QPoint device = (QPointF(pixel) * ratio).toPoint();
        if (!surface.rect().contains(device)) continue;
        surface.setPixel(device, ~surface.pixel(device) | 0xFF000000u);
    }
}

}  // namespace kd
