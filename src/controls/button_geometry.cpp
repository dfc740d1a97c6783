/*
 * Computes where a button's parts go and which colours its edges take, as plain values without
 * painting. For captions, CaptionLineRows gives the heights and CaptionLineAnchor the horizontal
 * anchor, which TextLeft or, for even spacing, EvenCharacterXs can turn into pixel positions. For
 * frames, FrameFor picks a kind and FrameLines expands it into coloured one-pixel strips. No state
 * is kept, so results depend on the arguments alone.
 */
#include "controls/button_geometry.h"

namespace kd {
namespace {

int Step(int begin, int end, int row, int height) {
    // Multiplying before dividing keeps the steps even: from 10 to 0 over 4 rows, row 1 gives 10 +
    // (-10 / 3) = 7 and row 3 gives 0.
    return begin + row * (end - begin) / (height - 1);
}

// A rectangle's border as LT (top, left) and RB (bottom, right) lines; the RB lines own the
// top-right and bottom-left corner pixels. Coordinates are exclusive on the right and bottom.
void AddRing(std::vector<FrameLine>& lines, int left, int top, int right, int bottom,
             FrameColor leftTop, FrameColor rightBottom) {
    if (right - left < 1 || bottom - top < 1)
        return;
    if (right - left > 1)
        lines.push_back({QRect(left, top, right - left - 1, 1), leftTop});
    if (bottom - top > 1)
        lines.push_back({QRect(left, top, 1, bottom - top - 1), leftTop});
    // The RB strips come last and run the full length: in a 4 × 3 ring the top strip is 3 wide and
    // the bottom one 4. In a ring one pixel wide they cover the left strip.
    lines.push_back({QRect(left, bottom - 1, right - left, 1), rightBottom});
    lines.push_back({QRect(right - 1, top, 1, bottom - top), rightBottom});
}

}  // namespace

bool IsRoundStyle(TplButtonStyle style) {
    return style == TplButtonStyle::bsRoundRect || style == TplButtonStyle::bsRoundRectNoFrame;
}

Rgb GradientRowColor(Rgb begin, Rgb end, int row, int height) {
    // Step divides by height - 1, so a single row must not reach it.
    if (height <= 1)
        return begin;
    return {Step(begin.Red, end.Red, row, height), Step(begin.Green, end.Green, row, height),
            Step(begin.Blue, end.Blue, row, height)};
}

CaptionRows CaptionLineRows(const CaptionRowsInput& input) {
    const int a = input.TextHeight;
    CaptionRows rows;
    if (input.VertCenter) {
        // With Height 40, TextHeight 12 and LineSpace 4, two lines start at 6 and 22; line A alone
        // starts at 15, line B alone at 14.
        rows.LineA = input.LineBEmpty ? (input.Height - a) / 2 + 1
                                      : (input.Height - 2 * a - input.LineSpace) / 2;
        rows.CaptionTop = rows.LineA;
        if (!input.LineAEmpty) {
            rows.LineB = rows.LineA + a + input.LineSpace;
        } else {
            rows.LineB = (input.Height - a) / 2;
            rows.CaptionTop = rows.LineB;
        }
    } else {
        rows.CaptionTop = input.CaptionTop;
        rows.LineA = input.CaptionTop;
        // Line B moves up into line A's place when A is empty.
        rows.LineB = input.CaptionTop + (input.LineAEmpty ? 0 : a + input.LineSpace);
    }
    return rows;
}

CaptionAnchor CaptionLineAnchor(TplBtnAlignment alignment, int characterCount, int buttonWidth,
                                int left, int right) {
    // One character has no gap to widen, so it is centred instead of staying at the left margin.
    if (alignment == TplBtnAlignment::taEven && characterCount == 1) {
        alignment = TplBtnAlignment::taCenter;
    }
    switch (alignment) {
        case TplBtnAlignment::taCenter:
            return {buttonWidth / 2, TextAnchor::Center};
        case TplBtnAlignment::taLeft:
            return {left + 2, TextAnchor::Left};
        case TplBtnAlignment::taRight:
            return {buttonWidth - right - 2, TextAnchor::Right};
        case TplBtnAlignment::taEven:
            // Two pixels stay free inside each margin: width 100 with margins of 5 leaves 86.
            return {left + 2, TextAnchor::Left, true, buttonWidth - left - right - 4};
    }
    return {};
}

int TextLeft(int x, TextAnchor anchor, int textWidth) {
    switch (anchor) {
        case TextAnchor::Left:
            return x;
        case TextAnchor::Center:
            return x - textWidth / 2;
        case TextAnchor::Right:
            return x - textWidth;
    }
    return x;
}

std::vector<int> EvenCharacterXs(int x, int evenWidth, int lineWidth,
                                 const std::vector<int>& characterWidths) {
    std::vector<int> xs;
    const int n = static_cast<int>(characterWidths.size());
    if (n == 0)
        return xs;
    // Three characters 10 wide (lineWidth 30) over 35 leave spare 5, so gap 2 and remainder 1:
    // from x = 0 they start at 0, 13 and 25, and the last ends at 35.
    const int spare = evenWidth - lineWidth;
    const int gap = n > 1 ? spare / (n - 1) : 0;
    int remainder = n > 1 ? spare % (n - 1) : 0;
    for (int width : characterWidths) {
        xs.push_back(x);
        x += width + gap;
        if (remainder > 0) {
            ++x;
            // Division truncates toward zero, so a negative spare gives a negative remainder: over
            // 27 the same line has gap -1 and remainder -1, with starts at 0, 8 and 17.
            --remainder;
        } else if (remainder < 0) {
            --x;
            ++remainder;
        }
    }
    return xs;
}

QPoint PicturePosition(const PictureInput& input) {
    QPoint position(input.Left, input.Top);
    if (input.VertCenter)
        position.setY((input.ButtonHeight - input.PictureHeight) / 2);
    if (input.HorzCenter)
        position.setX((input.ButtonWidth - input.PictureWidth) / 2);
    return position;
}

// The pressed state changes the frame of bsNormal only; the frame type counts only for bsFlat.
ButtonFrame FrameFor(TplButtonStyle style, TplBtnFrameType frameType, bool pressed) {
    switch (style) {
        case TplButtonStyle::bsNormal:
            return pressed ? ButtonFrame::PressedRectangles : ButtonFrame::RaisedEdge;
        case TplButtonStyle::bsFlat:
            switch (frameType) {
                case TplBtnFrameType::bffFlat:
                    return ButtonFrame::FlatEdge;
                case TplBtnFrameType::bffEtched:
                    return ButtonFrame::EtchedEdge;
                case TplBtnFrameType::bffBump:
                    return ButtonFrame::BumpEdge;
            }
            break;
        case TplButtonStyle::bsRoundRect:
            return ButtonFrame::RoundOutline;
        case TplButtonStyle::bsFlatNoFrame:
        case TplButtonStyle::bsRoundRectNoFrame:
            break;
    }
    return ButtonFrame::None;
}

std::vector<FrameLine> FrameLines(ButtonFrame frame, int width, int height) {
    using enum FrameColor;
    std::vector<FrameLine> lines;
    const auto rings = [&](FrameColor outerLt, FrameColor outerRb, FrameColor innerLt,
                           FrameColor innerRb) {
        AddRing(lines, 0, 0, width, height, outerLt, outerRb);
        // The inner ring lies one pixel further in; AddRing drops it when the button is 2 pixels
        // or less in width or height.
        AddRing(lines, 1, 1, width - 1, height - 1, innerLt, innerRb);
    };
    switch (frame) {
        case ButtonFrame::RaisedEdge:
            rings(Light3D, DarkShadow3D, BtnHighlight, BtnShadow);
            break;
        case ButtonFrame::PressedRectangles:
            rings(BtnShadow, BtnShadow, Gray808080, Gray808080);
            break;
        case ButtonFrame::FlatEdge:
            rings(BtnShadow, BtnShadow, BtnFace, BtnFace);
            break;
        case ButtonFrame::EtchedEdge:
            rings(BtnShadow, BtnHighlight, BtnHighlight, BtnShadow);
            break;
        case ButtonFrame::BumpEdge:
            rings(Light3D, DarkShadow3D, DarkShadow3D, Light3D);
            break;
        case ButtonFrame::None:
        case ButtonFrame::RoundOutline:
            break;
    }
    return lines;
}

QRect FocusRectangle(int width, int height, TplButtonStyle style, TplBtnFrameType frameType) {
    int right = width - 2;
    int bottom = height - 2;
    if (style == TplButtonStyle::bsFlat && frameType == TplBtnFrameType::bffBump) {
        ++right;
        ++bottom;
    } else if (style == TplButtonStyle::bsFlat && frameType == TplBtnFrameType::bffEtched) {
        --right;
        --bottom;
    }
    // right and bottom are exclusive but QRect's corner points are inclusive, hence the - 1. At
    // width 100 the mark covers x = 2 to 97, to 98 for a bump edge and to 96 for an etched one.
    return QRect(QPoint(2, 2), QPoint(right - 1, bottom - 1));
}

std::vector<QPoint> FocusRectanglePixels(QRect rectangle) {
    std::vector<QPoint> pixels;
    if (rectangle.isEmpty())
        return pixels;
    const auto add = [&](int x, int y) {
        // The parity of x + y keeps the dots alternating round the corners: (2, 2) is drawn, (3,
        // 2) and (2, 3) are not.
        if ((x + y) % 2 == 0)
            pixels.emplace_back(x, y);
    };
    for (int x = rectangle.left(); x <= rectangle.right(); ++x) {
        add(x, rectangle.top());
        if (rectangle.bottom() != rectangle.top())
            add(x, rectangle.bottom());
    }
    // The sides leave out the top and bottom rows, which already hold the corners; with the
    // equal-edge tests, no pixel is listed twice even in a rectangle one pixel thick.
    for (int y = rectangle.top() + 1; y < rectangle.bottom(); ++y) {
        add(rectangle.left(), y);
        if (rectangle.right() != rectangle.left())
            add(rectangle.right(), y);
    }
    return pixels;
}

}  // namespace kd
