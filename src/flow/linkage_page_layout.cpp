/*
 * Computes the linkage page's geometry from designed sizes and the DPI alone, without touching a
 * widget.
 */
#include "flow/linkage_page_layout.h"

#include "common/rounding.h"

namespace kd {
namespace {

QRect ScaleRect(int left, int top, int width, int height, int dpi) {
    return QRect(ScaleForDpi(left, dpi), ScaleForDpi(top, dpi), ScaleForDpi(width, dpi),
                 ScaleForDpi(height, dpi));
}

}  // namespace

LinkagePageLayout LayOutLinkagePage(int dpi) {
    LinkagePageLayout layout;
    layout.Page = QSize(ScaleForDpi(816, dpi), ScaleForDpi(229, dpi));
    layout.MessageLabel = ScaleRect(0, 56, 816, 64, dpi);
    // Centred in the page: 358 + 100 + 358 = 816. At 144 DPI this becomes left 537, top 216, size
    // 150 by 45.
    layout.EndButton = ScaleRect(358, 144, 100, 30, dpi);
    layout.MessagePixelSize = ScaleForDpi(17, dpi);
    layout.ButtonPixelSize = ScaleForDpi(17, dpi);
    return layout;
}

}  // namespace kd
