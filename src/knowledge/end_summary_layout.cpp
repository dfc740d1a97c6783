/*
 * Derives both variants of the summary window from one set of rectangles, so a change to the
 * normal layout carries over to the time-over one.
 */
#include "knowledge/end_summary_layout.h"

namespace kd {
namespace {

const QSize kNormalSize(433, 246);
const QSize kTimeOverSize(510, 280);
constexpr int kTimeOverEndWidth = 100;

EndSummaryLayout NormalLayout() {
    EndSummaryLayout layout;
    layout.WindowSize = kNormalSize;
    layout.Message = QRect(16, 8, 407, 44);
    layout.List = QRect(16, 56, 399, 102);
    layout.Link = QRect(16, 166, 460, 24);
    layout.EndButton = QRect(205, 166, 100, 30);
    layout.CancelButton = QRect(315, 166, 100, 30);
    return layout;
}

}  // namespace

EndSummaryLayout EndSummaryGeometry(bool timeOver) {
    EndSummaryLayout layout = NormalLayout();
    if (!timeOver)
        return layout;
    // The difference is 77 by 34: the list grows from 399 to 476 wide and the buttons move from
    // 166 to 200.
    const QSize grow = kTimeOverSize - kNormalSize;
    layout.WindowSize = kTimeOverSize;
    // The time-over message is longer: it takes the extra width as well.
    layout.Message.setWidth(layout.Message.width() + grow.width());
    layout.List.setWidth(layout.List.width() + grow.width());
    layout.EndButton.translate(0, grow.height());
    layout.CancelButton.translate(0, grow.height());
    layout.EndButton.setWidth(kTimeOverEndWidth);
    // Needs the widened list: its right edge is 491, so the 100 wide button starts at 392.
    layout.EndButton.moveRight(layout.List.right());
    return layout;
}

}  // namespace kd
