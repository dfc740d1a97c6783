// Painting of the rounded button; the geometry comes from button_geometry and round_rect_geometry.
#include "controls/round_rect_geometry.h"
#include "controls/tpl_button.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOption>
#include <QTextBoundaryFinder>

namespace kd {
namespace {

const QColor kRoundOutlineColor(0x75, 0x75, 0x75);
const QColor kRoundFocusColor(0x20, 0x20, 0x20);
const QColor kPressedInnerColor(0x80, 0x80, 0x80);

// Drops the alpha channel, so the rows of a gradient are painted opaque.
Rgb ToRgb(const QColor& color) {
    return {color.red(), color.green(), color.blue()};
}

// The colours of the 3-D frames from the widget's palette, which holds the system scheme.
QColor SystemColor(const QPalette& palette, FrameColor color) {
    // The Active colour group is read in every state of the widget, so the frame and engraving
    // colours stay the same when the window loses focus or the button is disabled.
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
    // The finder starts at 0 and returns -1 once it has passed the end, so each boundary closes
    // the piece opened by the previous one. An "e", a combining accent and an "x" are three code
    // units but give two entries; an empty text gives none.
    while (finder.toNextBoundary() != -1) {
        characters << text.mid(start, finder.position() - start);
        start = finder.position();
    }
    return characters;
}

void DrawPoints(QPainter& painter, const std::vector<QPoint>& points, const QColor& color) {
    for (const QPoint& point : points)
        painter.fillRect(point.x(), point.y(), 1, 1, color);
}

}  // namespace

// The shape, its background, frame and focus mark are drawn in device pixels, so that they stay one
// pixel sharp at any scaling; pictures and captions in logical pixels. Outside the rounded shape
// the surface stays transparent and the parent shows through.
void TplButton::paintEvent(QPaintEvent*) {
    // A null image cannot be painted on, so an empty button stops here.
    if (DeviceSize().isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const bool round = IsRoundStyle(buttonStyle_);
    const bool focusMark = hasFocus_ && hasFocus();
    // Computed once, because the same rows first bound the background and later decide what is
    // erased around the corners.
    const std::vector<QRect> shape = DeviceShape();
    QImage surface(DeviceSize(), QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    {
        QPainter painter(&surface);
        PaintBackground(painter, shape);
    }
    // A painter picks up the image's ratio when it begins, so each change of ratio sits between
    // two painter blocks. At ratio 2 a picture placed at logical (10, 5) starts at pixel (20, 10).
    surface.setDevicePixelRatio(ratio);
    {
        QPainter painter(&surface);
        PaintPicture(painter);
        PaintCaptions(painter);
    }
    // Back to one unit per pixel for the frame, which comes after picture and captions and
    // therefore lies on top of them.
    surface.setDevicePixelRatio(1);
    {
        QPainter painter(&surface);
        PaintFrame(painter);
        if (focusMark && round)
            PaintRoundFocusMark(painter);
        if (round) {
            // Captions and pictures do not reach past the rounded corners.
            QRegion outside(surface.rect());
            for (const QRect& row : shape)
                outside -= row;
            // The clip is the complement of the shape. Clear mode sets the pixels there to fully
            // transparent, whereas filling with a transparent colour in the normal mode would
            // change nothing.
            painter.setClipRegion(outside);
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.fillRect(surface.rect(), Qt::transparent);
        }
    }
    // Inverting works on the finished pixels, so it has to follow all other drawing, and the
    // painter above must have ended before the image is changed directly.
    if (focusMark && !round)
        InvertFocusRectangle(surface);
    // Without the ratio the surface would be drawn at its pixel size, twice too large at ratio 2.
    surface.setDevicePixelRatio(ratio);
    QPainter(this).drawImage(0, 0, surface);
}

void TplButton::PaintBackground(QPainter& painter, const std::vector<QRect>& shape) const {
    const int height = DeviceSize().height();
    const Rgb begin = ToRgb(gradBeginColor_);
    const Rgb end = ToRgb(gradEndColor_);
    const QColor solid = Color();
    for (const QRect& row : shape) {
        if (!gradation_) {
            painter.fillRect(row, solid);
            continue;
        }
        // One rectangle of the shape may span many rows, so each y gets its own colour. The colour
        // depends on y within the whole device height, not within the rectangle, which keeps the
        // gradient continuous from one rectangle to the next.
        for (int y = row.top(); y <= row.bottom(); ++y) {
            const Rgb color = GradientRowColor(begin, end, y, height);
            painter.fillRect(row.left(), y, row.width(), 1,
                             QColor(color.Red, color.Green, color.Blue));
        }
    }
}

void TplButton::PaintPicture(QPainter& painter) {
    if (!image_.visible_ || image_.kind_ == TplPictureKind::None)
        return;
    const QPixmap& picture = image_.picture_;
    // The size in logical pixels: a 64 pixel wide pixmap with ratio 2 counts as 32, matching
    // width() and height() of the widget.
    const QSize pictureSize = picture.deviceIndependentSize().toSize();
    const QPoint position =
        PicturePosition({width(), height(), pictureSize.width(), pictureSize.height(), image_.left_,
                         image_.top_, image_.vertCenter_, image_.horzCenter_});
    // The computed position is stored so that Left() and Top() report it. The fields are written
    // directly because SetLeft and SetTop would switch centring off and report a change in the
    // middle of painting.
    image_.left_ = position.x();
    image_.top_ = position.y();

    if (image_.kind_ == TplPictureKind::Bitmap && image_.transParent_) {
        const QImage pixels = picture.toImage();
        QPixmap transparent = picture;
        // Every pixel with the colour of the bottom-left one becomes transparent, inside the
        // picture as well as around it. The kind Bitmap implies a picture that is not null, so
        // that pixel exists.
        transparent.setMask(picture.createMaskFromColor(pixels.pixelColor(0, pixels.height() - 1),
                                                        Qt::MaskInColor));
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
    // Stored directly for the same reason as the picture position: SetCaptionTop would turn the
    // vertical centring off.
    captionTop_ = rows.CaptionTop;
    PaintCaptionLine(painter, captionA_, rows.LineA);
    PaintCaptionLine(painter, captionB_, rows.LineB);
}

void TplButton::PaintCaptionLine(QPainter& painter, const TplBtnCaption& caption, int top) const {
    const QString& text = caption.Caption();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(font());
    const QStringList characters = Characters(text);
    const CaptionAnchor anchor = CaptionLineAnchor(caption.Alignment(), int(characters.size()),
                                                   width(), caption.Left(), caption.Right());
    const int lineWidth = metrics.horizontalAdvance(text);
    const int pressedOffset = hasFocus_ && pressed_ ? 1 : 0;
    const int x = anchor.X + pressedOffset;
    // drawText expects the baseline, not the top of the line. With top 5 and ascent 12 the text
    // sits on 17, or on 18 while pressed.
    const int baseline = top + pressedOffset + metrics.ascent();

    // Draws the whole line once, shifted by dx and dy, so that the engraved look can reuse the
    // same layout for both of its copies.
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
        // Expects one x for each width, in the same order, since the loop below indexes both lists
        // together. Splitting by visible characters keeps an accent with its letter when the line
        // is spread.
        const std::vector<int> xs = EvenCharacterXs(x + dx, anchor.EvenWidth, lineWidth, widths);
        for (qsizetype i = 0; i < characters.size(); ++i) {
            painter.drawText(xs[i], baseline + dy, characters[i]);
        }
    };
    if (!isEnabled() && hasFocus_) {
        // The light copy goes one pixel right and down and must come first; the dark copy then
        // covers it except for a thin lower right edge, which makes the text look engraved.
        draw(1, 1, SystemColor(palette(), FrameColor::BtnHighlight));
        draw(0, 0, SystemColor(palette(), FrameColor::BtnShadow));
    } else {
        draw(0, 0, fontColor_);
    }
}

void TplButton::PaintFrame(QPainter& painter) const {
    const QSize device = DeviceSize();
    const ButtonFrame frame = FrameFor(buttonStyle_, flatFrameType_, pressed_);
    // The round outline is plotted point by point in a fixed colour, while the other frames are
    // lists of filled lines whose colours come from the palette.
    if (frame == ButtonFrame::RoundOutline) {
        DrawPoints(painter,
                   RoundRectOutline(QRect(QPoint(0, 0), device),
                                    DeviceLength(roundDiameter_, devicePixelRatioF())),
                   kRoundOutlineColor);
        return;
    }
    for (const FrameLine& line : FrameLines(frame, device.width(), device.height())) {
        painter.fillRect(line.Line, SystemColor(palette(), line.Color));
    }
}

void TplButton::PaintRoundFocusMark(QPainter& painter) const {
    const qreal ratio = devicePixelRatioF();
    // The mark lies two logical pixels inside the button: 100 by 30 gives a 96 by 26 rectangle at
    // (2, 2), and a diameter of 7 becomes 5. Insets are taken before scaling, so they grow with
    // the ratio.
    const std::vector<QPoint> outline = RoundRectOutline(
        DeviceRect(rect().adjusted(2, 2, -2, -2), ratio), DeviceLength(roundDiameter_ - 2, ratio));
    std::vector<QPoint> dots;
    // Taking every second point of the outline leaves gaps and makes the mark dotted.
    for (std::size_t i = 0; i < outline.size(); i += 2)
        dots.push_back(outline[i]);
    DrawPoints(painter, dots, kRoundFocusColor);
}

// The standard focus rectangle inverts every other pixel of its border.
void TplButton::InvertFocusRectangle(QImage& surface) const {
    const QRect logical = FocusRectangle(width(), height(), buttonStyle_, flatFrameType_);
    for (const QPoint& pixel : FocusRectanglePixels(DeviceRect(logical, devicePixelRatioF()))) {
        // QImage accepts only coordinates inside the image, so pixels beyond its edge are skipped.
        if (!surface.rect().contains(pixel))
            continue;
        // The complement also flips the alpha, so it is forced back to opaque. White 0xFFFFFFFF
        // turns into 0x00000000 and then into black 0xFF000000.
        surface.setPixel(pixel, ~surface.pixel(pixel) | 0xFF000000u);
    }
}

}  // namespace kd
