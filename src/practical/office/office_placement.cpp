/*
 * Splits the work area between the practical window and the office window, in both directions:
 * OfficeWindowRect derives the office rectangle from the arrangement, FollowOfficeRect derives a
 * new arrangement from the office rectangle. Both shift to coordinates with the work area's corner
 * at (0, 0), calculate there and shift back. Position "1" puts the office window on the right, "2"
 * above; ShiagariPlacement decides whether the sample takes a further strip of the free area.
 * Neither function changes its inputs.
 */
#include "practical/office/office_placement.h"

#include "practical/arrangement/sizing_rules.h"

namespace kd {
namespace {

using P = Panel;

int Height(const Arrangement& window, Panel panel) {
    return window.Panels[panel].Bounds.height();
}

int Width(const Arrangement& window, Panel panel) {
    return window.Panels[panel].Bounds.width();
}

// The panel sizes a follow-up gives; empty ones stay.
struct PanelSizes {
    std::optional<int> MainWidth;
    std::optional<int> MainHeight;
    std::optional<int> SubClearWidth;
    std::optional<int> SubClearHeight;
};

}  // namespace

std::optional<QRect> OfficeWindowRect(const ArrangementState& s, const Arrangement& window,
                                      const QRect& workArea, const ArrangementMetrics& m) {
    if (s.WindowMode != u"1")
        return std::nullopt;
    const OfficePlacementInputs in = PlacementInputs(window);
    const int w = m.DPI_DEF_WAKU_SIZE;
    const int waw = workArea.width();
    const int wah = workArea.height();
    // From here on the work area's top-left corner is (0, 0).
    const QRect form = in.FormBounds.translated(-workArea.topLeft());
    QRect office;
    if (s.Position == u"2") {
        if (s.ShiagariPlacement == u"1") {
            // Right of the sample column, above the question strip.
            const int left = in.ShiagariWakuPnlWidth + in.SubSlrWidth;
            // With a work area of 1920 x 1040, a sample column of 400, a splitter of 6, a question
            // strip of 300 and w = 8, the office window starts at 406 and measures 1514 x 732.
            office = QRect(left, 0, waw - left, wah - in.MainPnl.height() - w);
        } else {
            // The top of the work area is 0 here, so form.y() is also the height free above the
            // window.
            office = QRect(0, 0, waw, form.y());
        }
    } else if (s.Position == u"1") {
        if (s.ShiagariPlacement != u"0" && s.ShiagariPlacement != u"1") {
            // Right of the question column, above the sample strip.
            const int left = in.MainPnl.width() + w;
            office = QRect(left, 0, waw - left, form.y() + in.SubSlrTop + in.BorderWidth);
        } else {
            // x plus width is the first free column; QRect::right() would be one less.
            const int left = form.x() + form.width();
            office = QRect(left, 0, waw - left, wah);
        }
    } else {
        return std::nullopt;
    }
    // Covers zero and negative extents, such as a window that already reaches the right edge of
    // the work area.
    if (office.isEmpty())
        return std::nullopt;
    return office.translated(workArea.topLeft());
}

Arrangement FollowOfficeRect(const Arrangement& window, const ArrangementState& s,
                             const QRect& office, const QRect& workArea,
                             const ArrangementMetrics& m) {
    if (s.FixedFlg == u"0" && s.ShiagariPlacement == u"0")
        return window;
    const int ow = office.width();
    const int oh = office.height();
    const int waw = workArea.width();
    const int wah = workArea.height();
    const int w = m.DPI_DEF_WAKU_SIZE;
    const int minWidth = m.DPI_MIM_SIZE_WIDTH;
    const int minHeight = m.DPI_MIM_SIZE_HEIGHT;
    // Measured from the work area's top-left corner, as the office window's rectangle is placed.
    const QRect form = window.FormBounds.translated(-workArea.topLeft());
    QRect bounds = form;
    PanelSizes sizes;
    // Changes the vertical extent alone; left edge and width stay those of the current window.
    const auto topAndHeight = [&](int top, int height) {
        bounds = QRect(form.x(), top, form.width(), height);
    };

    if (s.Position != u"1") {
        if (s.ShiagariPlacement == u"0") {
            // With wah = 1040, a minimum of 200 and a border of 4, an office height of 700 gives
            // top 700 and height 340. At 900 just 140 would remain, so the window takes height 200
            // at top 844 and overlaps the office window, its lower border past the work area.
            if (wah - oh < minHeight)
                topAndHeight(wah + m.DPI_SELF_BORDER - minHeight, minHeight);
            else
                topAndHeight(oh, wah - oh);
        } else if (s.ShiagariPlacement == u"1") {
            // The window's bounds stay in this branch; the panels along the office window move
            // instead.
            sizes.MainHeight = form.y() + (wah - oh) < minHeight ? minHeight : (wah - oh) - w;
            // The cleared panel takes the office width unless the column beside it gets too
            // narrow. With waw = 1920, w = 8 and a minimum of 300, an office width of 1400 is
            // kept, while 1800 leaves 128 and is cut to 1612.
            sizes.SubClearWidth = waw + w - ow < minWidth ? waw - w - minWidth : ow;
        } else {
            const int sampleTitle = Height(window, P::ShiagariTitlePnl) +
                                    Height(window, P::ShiagariTPnl) +
                                    Height(window, P::ShiagariBPnl);
            // The window fills the space below the office window if more than the sample's title
            // rows fits beside the question panel. Otherwise it keeps its top and shrinks to a
            // fixed smallest height.
            if (sampleTitle < wah - oh - Height(window, P::MainPnl) - w)
                topAndHeight(oh, wah - oh);
            else
                bounds.setHeight(Height(window, P::MainPnl) + w +
                                 Height(window, P::ShiagariTitlePnl) +
                                 Height(window, P::ShiagariTPnl) + 2 * m.DPI_SELF_BORDER);
        }
    } else {
        // Taken from the office width alone, as if the window touched the right edge: 1200 in a
        // work area of 1920 gives 720.
        const int officeLeft = waw - ow;
        if (s.ShiagariPlacement == u"0") {
            bounds.setWidth(form.x() + officeLeft < minWidth ? minWidth : officeLeft - form.x());
        } else if (s.ShiagariPlacement == u"1") {
            const int mainWidth = Width(window, P::MainPnl);
            bounds.setWidth(officeLeft - mainWidth - w < m.DPI_MIM_SUB_SIZE_WIDTH
                                ? mainWidth + w + m.DPI_MIM_SUB_SIZE_WIDTH
                                : officeLeft - form.x());
        } else {
            sizes.MainWidth = form.x() + officeLeft < minWidth ? minWidth : officeLeft - w;
            // The same rule as for SubClearWidth, turned to the vertical: with wah = 1040, w = 8
            // and a minimum of 200, an office height of 900 is cut to 832.
            sizes.SubClearHeight = wah + w - oh < minHeight ? wah - w - minHeight : oh;
        }
    }

    Arrangement a = window;
    bounds.translate(workArea.topLeft());
    // The clamp gets screen coordinates, so the shift back comes first. It moves the window
    // without changing its size.
    bounds.moveTopLeft(ClampWindowPosition(bounds.topLeft(), a.Clamp, a.WindowAutoFlg));
    if (bounds != a.FormBounds)
        MoveForm(a, bounds, m);
    // The sizes were worked out from the arrangement passed in, so the move above does not alter
    // them.
    if (sizes.MainWidth || sizes.MainHeight)
        ResizePanel(a, P::MainPnl, sizes.MainWidth, sizes.MainHeight, m);
    if (sizes.SubClearWidth || sizes.SubClearHeight)
        ResizePanel(a, P::SubClearPnl, sizes.SubClearWidth, sizes.SubClearHeight, m);
    // The region comes last because it is derived from the final bounds and panels.
    a.Region = WindowRegion(s, a, m);
    return a;
}

}  // namespace kd
