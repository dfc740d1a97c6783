/*
 * Works out the answers to moving, sizing and splitter dragging from the state and the laid-out
 * panels, and changes neither: each result is returned for the caller to apply. A splitter drag
 * goes from DragSplitter, which says what is sized live, through ProposedSplitterSize to either
 * the panel or DraggedSplitterBar, and ends in ReleaseSplitter. The state decides which
 * corrections apply, while the alignment of the bars decides axis and direction in the size
 * calculations.
 */
#include "practical/arrangement/sizing_rules.h"

#include <algorithm>

namespace kd {
namespace {

using P = Panel;

// Accepts low above high, which std::clamp does not allow; a value below low then gives low.
int Clamped(int value, int low, int high) {
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}

// The same two pairs for which WindowRegion returns a six-cornered outline, apart from its
// exception for WindowMode 2. The two conditions must stay in step.
bool LShape(const ArrangementState& s) {
    return (s.Position == u"1" && s.ShiagariPlacement == u"2") ||
           (s.Position == u"2" && s.ShiagariPlacement == u"1");
}

Panel SplitterBar(Splitter splitter) {
    return splitter == Splitter::MSSlr ? P::MSSlr : P::SubSlr;
}

bool Across(DockAlign align) {
    return align == DockAlign::Left || align == DockAlign::Right;
}

// Whether a drag towards the bottom or the right makes the sized panel smaller.
bool GrowsBackwards(DockAlign align) {
    return align == DockAlign::Right || align == DockAlign::Bottom;
}

}  // namespace

QPoint ClampWindowPosition(QPoint position, const MoveClamp& clamp, bool windowAutoFlg) {
    if (!windowAutoFlg)
        return position;
    return {Clamped(position.x(), clamp.MimPosX, clamp.MaxPosX),
            Clamped(position.y(), clamp.MimPosY, clamp.MaxPosY)};
}

TrackingLimits WindowSizeLimits(const TrackingLimits& t, QSize formSize) {
    // Zero or less stays "no limit"; a real maximum is raised to the form's size. With a form 1200
    // wide, a maximum of 1000 becomes 1200, and with a form 600 wide, a minimum of 800 drops to
    // 600.
    const auto widened = [](int limit, int size) { return limit > 0 ? std::max(limit, size) : 0; };
    return {std::min(std::max(0, t.MimSizeWidth), formSize.width()),
            std::min(std::max(0, t.MimSizeHeight), formSize.height()),
            widened(t.MaxSizeWidth, formSize.width()), widened(t.MaxSizeHeight, formSize.height())};
}

std::optional<QRect> PlacementDetour(const QRect& current, const QRect& target,
                                     const QRect& workArea) {
    // Edges as coordinates of the lines between pixels.
    struct Edges {
        int Left, Top, Right, Bottom;
    };
    // QRect::right() and bottom() give the last pixel inside, one less than the edge, so the edges
    // are computed from position and size.
    const auto edges = [](const QRect& r) {
        return Edges{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    };
    const Edges from = edges(current);
    const Edges area = edges(workArea);
    // True when one side edge stays exactly where it was while the opposite one moves outwards and
    // ends beyond the work area. Growing within the work area, or moving both edges, does not
    // count.
    const auto pushedAcross = [&](const Edges& to) {
        return (to.Right == from.Right && to.Left < from.Left && to.Left < area.Left) ||
               (to.Left == from.Left && to.Right > from.Right && to.Right > area.Right);
    };
    const auto pushedDown = [&](const Edges& to) {
        return (to.Bottom == from.Bottom && to.Top < from.Top && to.Top < area.Top) ||
               (to.Top == from.Top && to.Bottom > from.Bottom && to.Bottom > area.Bottom);
    };
    const bool across = pushedAcross(edges(target));
    const bool down = pushedDown(edges(target));
    if (!across && !down)
        return std::nullopt;
    // Off towards the top left only where it must be: side by side the window sits at the low
    // end of its move clamp there, which takes it back to the target should the window manager
    // report the detour after the target was asked for.
    for (int offset = 1;; ++offset) {
        // One pixel is not always enough, because the shifted window can match the other old edge.
        // Growing from 0..1000 to 0..1001 in a work area of 0..1000, offset 1 gives -1..1000,
        // which keeps the right edge; offset 2 gives -2..999 and is taken.
        const QRect step = target.translated(across ? -offset : 0, down ? -offset : 0);
        if (!pushedAcross(edges(step)) && !pushedDown(edges(step)))
            return step;
    }
}

WindowHit HitTest(QPoint point, QSize formSize, int borderWidth, bool overSplitter) {
    const SizingHit border = SizingHitTest(point, formSize, borderWidth);
    // The border wins where a splitter reaches into it, so the window's edge can still be grabbed
    // there.
    return {border, border == SizingHit::Client && overSplitter};
}

SplitterDrag DragSplitter(const ArrangementState& s, Splitter splitter) {
    const bool left = s.Position == u"1";
    const bool bottom = s.Position == u"2";
    const bool beside = s.ShiagariPlacement == u"1";
    const bool stacked = s.ShiagariPlacement == u"2";
    if (!(left || bottom) || !(beside || stacked))
        return {};
    // MSSlr is live in all four combinations that get here, sizing the width for Position 1 and
    // the height for Position 2. SubSlr is live only in the two L-shapes; otherwise Live stays
    // empty.
    SplitterDrag drag;
    if (splitter == Splitter::MSSlr)
        drag.Live = SplitterTarget{P::MainPnl, left};
    else if (left && stacked)
        drag.Live = SplitterTarget{P::SubClearPnl, false};
    else if (bottom && beside)
        drag.Live = SplitterTarget{P::SubClearPnl, true};
    drag.FollowWindowShape = LShape(s);
    return drag;
}

SplitterTarget SplitterSizes(const Arrangement& a, Splitter splitter) {
    return {splitter == Splitter::MSSlr ? P::MainPnl : P::SubClearPnl,
            Across(a.Panels[SplitterBar(splitter)].Align)};
}

int ProposedSplitterSize(const Arrangement& a, Splitter splitter, int pressedSize,
                         QPoint pointerOffset) {
    const PanelTree& t = a.Panels;
    const Panel bar = SplitterBar(splitter);
    const bool across = Across(t[bar].Align);
    const auto extent = [across](const QRect& r) { return across ? r.width() : r.height(); };
    const std::optional<Panel> parent = ParentPanel(bar);
    // For MSSlr, which has no parent panel, the room is the form inside its border on both sides.
    int room = parent ? extent(t[*parent].Bounds)
                      : extent(a.FormBounds.adjusted(0, 0, -2 * a.BorderWidth, -2 * a.BorderWidth));
    // Subtracts every visible sibling docked along the same axis, the bar and the sized panel
    // included. Client panels are skipped, as they only take what remains.
    for (Panel sibling : ChildPanels(parent)) {
        const DockAlign align = t[sibling].Align;
        const bool onAxis =
            align != DockAlign::Client && align != DockAlign::None && Across(align) == across;
        if (t[sibling].Visible && onAxis)
            room -= extent(t[sibling].Bounds);
    }
    // The sized panel's own extent is added back, since it may be given away again. With a room of
    // 1000, a bar of 5 and a panel of 400, 595 remains and the most is 595 + 400 - 30 = 965,
    // leaving 30 beyond the bar.
    const int most = room + extent(t[SplitterSizes(a, splitter).Sized].Bounds) - kSplitterMinSize;
    int moved = across ? pointerOffset.x() : pointerOffset.y();
    if (GrowsBackwards(t[bar].Align))
        moved = -moved;
    const int size = pressedSize + moved;
    // The minimum is tested first, so it holds even when the room is so small that most falls
    // below it.
    if (size < kSplitterMinSize)
        return kSplitterMinSize;
    return size > most ? most : size;
}

QRect DraggedSplitterBar(const Arrangement& a, Splitter splitter, int proposedSize) {
    const DockChild& bar = a.Panels[SplitterBar(splitter)];
    const SplitterTarget target = SplitterSizes(a, splitter);
    const QRect& sized = a.Panels[target.Sized].Bounds;
    // Measured against the panel's present size, so the bar's bounds must still belong to that
    // size. For a right or bottom bar the sign turns: growing from 250 to 300 moves the bar 50
    // pixels back.
    int change = proposedSize - (target.Width ? sized.width() : sized.height());
    if (GrowsBackwards(bar.Align))
        change = -change;
    return target.Width ? bar.Bounds.translated(change, 0) : bar.Bounds.translated(0, change);
}

SplitterRelease ReleaseSplitter(const ArrangementState& s, const Arrangement& a,
                                const PaneToolbars& bars, const ArrangementMetrics& m) {
    SplitterRelease release;
    release.ApplyRegion = LShape(s);
    // Sizes are corrected only for ShiagariPlacement 0; the other placements report nothing but
    // the region flag.
    if (s.ShiagariPlacement != u"0")
        return release;
    const PanelTree& t = a.Panels;
    const int w = m.DPI_DEF_WAKU_SIZE;
    const int self = m.DPI_SELF_BORDER;
    if (s.Position != u"1") {
        const int mainLeast = t[P::MidashiTopPnl].Bounds.width() + self + w + bars.Mondai100Left +
                              bars.Mondai100Width + 3;
        const int sampleButtons = bars.Shiagari100Left + bars.Shiagari100Width + 3;
        // The question pane is tested first and wins when both are too narrow. The sample pane is
        // widened indirectly, by giving MainPnl what the form's width leaves after the sample
        // buttons and frame parts.
        if (t[P::MainPnl].Bounds.width() < mainLeast)
            release.MainWidth = mainLeast;
        else if (t[P::SubPnl].Bounds.width() < w + self + sampleButtons)
            release.MainWidth = a.FormBounds.width() - 2 * w - self - sampleButtons;
        return release;
    }
    const int mainLeast = t[P::MondaiTitlePnl].Bounds.height() + bars.MondaiBtnTitleHeight +
                          t[P::TitlePnl].Bounds.height() + self + w;
    const int sampleTitles = t[P::ShiagariTitlePnl].Bounds.height() + bars.ShiagariBtnTitleHeight;
    if (t[P::MainPnl].Bounds.height() < mainLeast)
        release.MainHeight = mainLeast - 5;
    else if (t[P::SubPnl].Bounds.height() < sampleTitles + w + self)
        release.MainHeight = a.FormBounds.height() - sampleTitles - 2 * w - self;
    return release;
}

std::optional<QRect> FormResizeCorrection(const ArrangementState& s, const Arrangement& a,
                                          const QRect& workArea, const ArrangementMetrics& m) {
    if (s.WindowMode != u"1")
        return std::nullopt;
    const PanelTree& t = a.Panels;
    const int w = m.DPI_DEF_WAKU_SIZE;
    const int b = a.BorderWidth;
    const QRect& form = a.FormBounds;
    if (s.ShiagariPlacement == u"2") {
        const int sampleTitle =
            t[P::ShiagariTitlePnl].Bounds.height() + t[P::ShiagariTPnl].Bounds.height();
        // While the strip is higher than its title and its top and bottom frame strips together,
        // some sample still shows and the window stays. At equal height the correction already
        // applies.
        if (sampleTitle + t[P::ShiagariBPnl].Bounds.height() < t[P::SubPnl].Bounds.height())
            return std::nullopt;
        const int height = t[P::MainPnl].Bounds.height() + w + sampleTitle + 2 * b;
        const int workBottom = workArea.y() + workArea.height();
        return QRect(form.x(), workBottom + b - workArea.y() - height, form.width(), height);
    }
    // Only the width changes here; the top-left corner and the height are kept, so the window
    // grows to the right.
    if (s.ShiagariPlacement == u"1" && t[P::SubPnl].Bounds.width() < m.DPI_MIM_SUB_SIZE_WIDTH) {
        return QRect(
            form.topLeft(),
            QSize(t[P::MainPnl].Bounds.width() + w + m.DPI_MIM_SUB_SIZE_WIDTH, form.height()));
    }
    return std::nullopt;
}

}  // namespace kd
