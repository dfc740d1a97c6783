/*
 * Places a turned caption in two steps. VerticalCaptionPlacement picks a point and two edge flags,
 * and VerticalCaptionRect undoes those flags to get the covered pixels, so both must read the
 * flags alike. Because of the turn, textHeight is the horizontal extent and textWidth the vertical
 * one.
 */
#include "controls/label_geometry.h"

namespace kd {

VerticalCaptionAnchor VerticalCaptionPlacement(LabelAlignment alignment, LabelLayout layout,
                                               int width, int height, int textHeight,
                                               int textWidth) {
    VerticalCaptionAnchor anchor;
    switch (alignment) {
        case LabelAlignment::taLeftJustify:
            anchor.X = textHeight;
            anchor.AlignBottom = true;
            break;
        case LabelAlignment::taRightJustify:
            anchor.X = width - textHeight;
            break;
        case LabelAlignment::taCenter:
            anchor.X = (width - textHeight) / 2;
            break;
    }
    switch (layout) {
        case LabelLayout::tlTop:
            anchor.Y = textWidth;
            break;
        case LabelLayout::tlCenter:
            // Y is the lower end of the upward text: height 100 and textWidth 40 give 100 - 30 =
            // 70, so the caption covers rows 30 to 69.
            anchor.Y = height - (height - textWidth) / 2;
            break;
        case LabelLayout::tlBottom:
            anchor.Y = height - textWidth;
            anchor.AlignRight = true;
            break;
    }
    return anchor;
}

QRect VerticalCaptionRect(const VerticalCaptionAnchor& anchor, int textHeight, int textWidth) {
    const int left = anchor.AlignBottom ? anchor.X - textHeight : anchor.X;
    const int bottom = anchor.AlignRight ? anchor.Y + textWidth : anchor.Y;
    return QRect(left, bottom - textWidth, textHeight, textWidth);
}

}  // namespace kd
