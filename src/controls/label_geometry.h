// Placement of the caption of a label drawn turned by 90 degrees counter-clockwise.
#pragma once

#include <QRect>

namespace kd {

enum class LabelAlignment { taLeftJustify, taRightJustify, taCenter };
enum class LabelLayout { tlTop, tlCenter, tlBottom };

// The reference point of the turned text and which of its edges lies on it: the text runs upward
// from the point (or ends on it with AlignRight), its top faces left (its bottom with AlignBottom).
struct VerticalCaptionAnchor {
    int X = 0;
    int Y = 0;
    bool AlignBottom = false;
    bool AlignRight = false;
};

// textHeight and textWidth are the caption's extent along and across its own lines.
VerticalCaptionAnchor VerticalCaptionPlacement(LabelAlignment alignment, LabelLayout layout,
                                               int width, int height, int textHeight,
                                               int textWidth);

// The label pixels the turned caption covers when drawn at that anchor.
QRect VerticalCaptionRect(const VerticalCaptionAnchor& anchor, int textHeight, int textWidth);

}  // namespace kd
