/*
 * Turns the practical test window's state, stored sizes and display into one Arrangement, the
 * value the window then applies. ArrangeWindows works on an ArrangeContext: icons, border and
 * frame strips come first, then the layout for overlapping or side by side, then captions and
 * icons, and the region last. DesignArrangement builds the starting value, while MoveForm and
 * ResizePanel update an existing one in place. Those paths share PlaceCaptionsAndIcons, which
 * reads the panels and the fields around them, so it has to run after these are final.
 */
#include "practical/arrangement/arrange_context.h"
#include "practical/arrangement/frame_strips.h"

#include "common/rounding.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

using P = Panel;
using D = DockAlign;

// Flags are compared with one value and anything else takes the other branch, so an unset FixedFlg
// counts as folded. For example, FixedFlg "1" with Position "2" gives print icon "11".
StateIcons StateIconsFor(const ArrangementState& s) {
    StateIcons icons;
    const bool fixed = s.FixedFlg == u"1";
    const bool left = s.Position == u"1";
    icons.PrintImg = fixed ? (left ? u"13"_s : u"11"_s) : (left ? u"12"_s : u"10"_s);
    icons.ToiMimMaxImg = s.MondaiState == u"1" ? u"03"_s : u"05"_s;
    // A sample that is not docked offers docking back whatever ShiagariState says; the open or
    // collapsed state decides only for placement "0".
    icons.ShiagariMimMaxImg = s.ShiagariPlacement != u"0" ? u"09"_s
                              : s.ShiagariState == u"1"   ? u"04"_s
                                                          : u"06"_s;
    const bool sideBySide = s.WindowMode == u"1";
    icons.WindowImg = sideBySide ? u"24"_s : u"23"_s;
    icons.ShiagariOutBtnVisible = !sideBySide;
    icons.TateImgVisible = sideBySide;
    icons.YokoImgVisible = sideBySide;
    return icons;
}

// Folded to a bare title strip the window has no frame, unless it keeps the sample pane in view.
int BorderWidthFor(const ArrangementState& s, const ArrangementMetrics& m) {
    if (s.FixedFlg != u"0" || s.PreviewFlg != u"0")
        return m.DPI_SELF_BORDER;
    // From here on the window is folded and not previewed. Overlapping, it then has no border in
    // any placement.
    if (s.WindowMode == u"2")
        return 0;
    // The two pairs are left dock with placement "1" and bottom dock with placement "2". Left dock
    // with placement "2" therefore gets 0.
    const bool keepsSample = (s.Position == u"1" && s.ShiagariPlacement == u"1") ||
                             (s.Position == u"2" && s.ShiagariPlacement == u"2");
    return keepsSample ? m.DPI_SELF_BORDER : 0;
}

// Sets thickness and visibility of the frame strips. FrameStripsFor and kFrameStripPanels are
// matched by index, so both must keep the same order.
void ApplyFrameStrips(ArrangeContext& c) {
    const FrameStrips strips =
        FrameStripsFor(c.S, c.W, c.M.DPI_DEF_WAKU_SIZE - c.M.DPI_SELF_BORDER);
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const Panel strip = kFrameStripPanels[i];
        // Strips come in groups of four, with the left and right ones at positions 0 and 2. Index
        // 6 gives 6 % 4 = 2, so its thickness is a width; index 5 gives 1, so its thickness is a
        // height.
        const bool leftOrRight = i % 4 == 0 || i % 4 == 2;
        if (leftOrRight)
            c.SetWidth(strip, strips[i].Thickness);
        else
            c.SetHeight(strip, strips[i].Thickness);
        if (strips[i].Visible)
            c.Show(strip);
        else
            c.Hide(strip);
    }
}

void PlaceCaptionsAndIcons(Arrangement& a, const ArrangementMetrics& m) {
    LookInputs inputs;
    inputs.Looks = a.Looks;
    // TateImgVisible serves as the side by side flag here, because StateIconsFor sets it exactly
    // then. Icons must be current before this runs, and showing that icon in another mode would
    // also change the placing.
    inputs.SideBySide = a.Icons.TateImgVisible;
    inputs.MaxSizeWidth = a.Tracking.MaxSizeWidth;
    inputs.WorkAreaHeight = a.WorkArea.height();
    inputs.BorderWidth = a.BorderWidth;
    inputs.Captions = a.Captions;
    a.Places = PlaceLooks(inputs, a.Panels, m);
}

PanelTree DesignPanels(const ArrangementMetrics& m) {
    const int w = m.DPI_DEF_WAKU_SIZE;
    const int th = m.DPI_TITLE_HEIGHT;
    PanelTree t;
    // A size of 0 is left for the dock alignment to fill in, so these bounds are not usable until
    // RealignPanels has run.
    const auto set = [&t](Panel panel, D align, int width, int height, bool visible = true) {
        t[panel] = {align, QRect(0, 0, width, height), visible};
    };
    set(P::MainPnl, D::Top, 0, ScaleForDpi(290, m.DPI));
    set(P::TitlePnl, D::Top, 0, m.DPI_MIDASHI_TITLE_HEIGHT);
    set(P::MidashiTopPnl, D::Top, 0, th);
    set(P::MidashiPnl, D::Client, 0, 0);
    set(P::MondaiWakuPnl, D::Client, 0, 0);
    set(P::MondaiLPnl, D::Left, w, 0);
    set(P::MondaiTPnl, D::Top, 0, w);
    set(P::MondaiRPnl, D::Right, w, 0);
    set(P::MondaiBPnl, D::Bottom, 0, w);
    set(P::MondaiPnl, D::Client, 0, 0);
    set(P::MondaiTitlePnl, D::Top, 0, th);
    set(P::MondaiNaiyoPnl, D::Client, 0, 0);
    set(P::MainClearPnl, D::Bottom, 0, 0, false);
    set(P::MSSlr, D::Top, 0, w);
    set(P::SubPnl, D::Client, 0, 0);
    set(P::SubClearPnl, D::Top, 0, 0, false);
    set(P::SubSlr, D::Top, 0, w, false);
    set(P::ShiagariWakuPnl, D::Client, 0, 0);
    set(P::ShiagariLPnl, D::Left, w, 0);
    set(P::ShiagariTPnl, D::Top, 0, w);
    set(P::ShiagariRPnl, D::Right, w, 0);
    set(P::ShiagariBPnl, D::Bottom, 0, w);
    set(P::ShiagariPnl, D::Client, 0, 0);
    set(P::ShiagariTitlePnl, D::Top, 0, th);
    set(P::ShiagariNaiyoPnl, D::Client, 0, 0);
    return t;
}

}  // namespace

// Panels are realigned before the captions are placed, since PlaceLooks reads their final bounds.
// The work area is still a null QRect, so its height goes in as 0.
Arrangement DesignArrangement(const ArrangementMetrics& m) {
    Arrangement a;
    a.BorderWidth = m.DPI_SELF_BORDER;
    a.FormBounds = QRect(0, 0, ScaleForDpi(364, m.DPI), ScaleForDpi(586, m.DPI));
    a.Tracking.MimSizeWidth = m.DPI_MIM_SIZE_WIDTH;
    a.WindowAutoFlg = true;
    a.Icons = StateIconsFor(StartState());
    a.Panels = DesignPanels(m);
    RealignPanels(a.Panels, a.FormBounds.size(), a.BorderWidth);
    PlaceCaptionsAndIcons(a, m);
    return a;
}

Arrangement ArrangeWindows(const ArrangeInput& input, const Arrangement& current) {
    ArrangeContext c(input, current);
    const ArrangementState& s = input.State;
    // PositionKbn and the icons follow from the state alone, so they are replaced on each
    // arrangement and never carried over from the current one.
    c.A.PositionKbn = s.Position;
    c.A.Icons = StateIconsFor(s);
    c.SetBorderWidth(BorderWidthFor(s, input.Metrics));
    // Folded, the strips keep what they had.
    if (!c.Folded())
        ApplyFrameStrips(c);
    // Stored in the arrangement and not just passed along, because MoveForm and ResizePanel place
    // the captions later without an ArrangeInput.
    c.A.WorkArea = input.WorkArea;
    c.A.Captions = input.Captions;
    if (s.WindowMode != u"1")
        ArrangeOverlapping(c);
    else
        ArrangeSideBySide(c);
    PlaceCaptionsAndIcons(c.A, input.Metrics);
    // The region is computed from the finished arrangement, so it comes after every step that
    // moves or sizes something.
    c.A.Region = WindowRegion(s, c.A, input.Metrics);
    return c.A;
}

// Only the bounds, panels and places change; Tracking, Clamp and Region stay as the last
// arrangement left them.
void MoveForm(Arrangement& a, const QRect& formBounds, const ArrangementMetrics& m) {
    a.FormBounds = formBounds;
    RealignPanels(a.Panels, formBounds.size(), a.BorderWidth);
    PlaceCaptionsAndIcons(a, m);
}

// An empty width or height leaves that side alone, and a negative one becomes 0, so a drag to -5
// gives 0.
void ResizePanel(Arrangement& a, Panel panel, std::optional<int> width, std::optional<int> height,
                 const ArrangementMetrics& m) {
    QRect& bounds = a.Panels[panel].Bounds;
    if (width)
        bounds.setWidth(std::max(0, *width));
    if (height)
        bounds.setHeight(std::max(0, *height));
    // The siblings have to make room, so the parent's children are laid out again. A panel without
    // a parent is laid out against the window itself, which takes the whole tree.
    if (const std::optional<Panel> parent = ParentPanel(panel))
        RealignChildren(a.Panels, *parent);
    else
        RealignPanels(a.Panels, a.FormBounds.size(), a.BorderWidth);
    PlaceCaptionsAndIcons(a, m);
}

// The braces fill OfficePlacementInputs by position, so the order must follow its fields; several
// neighbours share a type and a swap would still compile. Panel positions stay relative to their
// parent.
OfficePlacementInputs PlacementInputs(const Arrangement& a) {
    const PanelTree& t = a.Panels;
    return {a.FormBounds,
            a.BorderWidth,
            t[P::MainPnl].Bounds.size(),
            t[P::SubPnl].Bounds.size(),
            t[P::SubSlr].Bounds.y(),
            t[P::SubSlr].Bounds.width(),
            t[P::SubClearPnl].Bounds.size(),
            t[P::ShiagariWakuPnl].Bounds.width()};
}

}  // namespace kd
