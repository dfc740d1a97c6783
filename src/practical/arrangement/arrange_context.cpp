/*
 * Edits a copy of the current arrangement step by step. Setters for panels, form bounds and border
 * width end in a new layout, so a size read afterwards already reflects the earlier edits;
 * tracking limits and clamps are just recorded in A. The helpers for pane looks and headers are
 * built from those setters. Callers therefore set bounds and title sizes first and ask for halves
 * or stacked heights afterwards.
 */
#include "practical/arrangement/arrange_context.h"

#include "common/rounding.h"

#include <algorithm>

namespace kd {

// A is a copy, but In, S, Stored, Layout and M refer to the caller's input, which must outlive the
// context.
ArrangeContext::ArrangeContext(const ArrangeInput& input, const Arrangement& current)
    : In(input),
      S(input.State),
      Stored(input.Stored),
      Layout(input.Layout),
      M(input.Metrics),
      A(current),
      W(input.Metrics.DPI_DEF_WAKU_SIZE),
      TH(input.Metrics.DPI_TITLE_HEIGHT),
      TW(input.Metrics.DPI_TITLE_WIDTH),
      WL(input.WorkArea.x()),
      WT(input.WorkArea.y()),
      WAW(input.WorkArea.width()),
      WAH(input.WorkArea.height()) {}

void ArrangeContext::SetBorderWidth(int width) {
    A.BorderWidth = width;
    RealignPanels(A.Panels, A.FormBounds.size(), width);
}

void ArrangeContext::SetForm(std::optional<int> left, std::optional<int> top,
                             std::optional<int> width, std::optional<int> height) {
    QRect& form = A.FormBounds;
    form = QRect(left.value_or(form.x()), top.value_or(form.y()), width.value_or(form.width()),
                 height.value_or(form.height()));
    RealignPanels(A.Panels, form.size(), A.BorderWidth);
}

// A panel with a parent shares that parent's room with its siblings, so they are laid out again; a
// panel without one sits directly in the form and needs its size and border.
void ArrangeContext::Realign(Panel changed) {
    if (const std::optional<Panel> parent = ParentPanel(changed))
        RealignChildren(A.Panels, *parent);
    else
        RealignPanels(A.Panels, A.FormBounds.size(), A.BorderWidth);
}

void ArrangeContext::Align(Panel panel, DockAlign align) {
    A.Panels[panel].Align = align;
    Realign(panel);
}

void ArrangeContext::Show(Panel panel) {
    A.Panels[panel].Visible = true;
    Realign(panel);
}

void ArrangeContext::Hide(Panel panel) {
    A.Panels[panel].Visible = false;
    Realign(panel);
}

void ArrangeContext::SetWidth(Panel panel, int width) {
    A.Panels[panel].Bounds.setWidth(std::max(0, width));
    Realign(panel);
}

void ArrangeContext::SetHeight(Panel panel, int height) {
    A.Panels[panel].Bounds.setHeight(std::max(0, height));
    Realign(panel);
}

void ArrangeContext::ShowSplitter(Panel splitter, DockAlign align) {
    DockChild& bar = A.Panels[splitter];
    bar.Visible = true;
    bar.Align = align;
    if (align == DockAlign::Left || align == DockAlign::Right)
        bar.Bounds.setWidth(W);
    else
        bar.Bounds.setHeight(W);
    Realign(splitter);
}

void ArrangeContext::SetTracking(std::optional<int> mimWidth, std::optional<int> maxWidth,
                                 std::optional<int> mimHeight, std::optional<int> maxHeight) {
    TrackingLimits& t = A.Tracking;
    t.MimSizeWidth = mimWidth.value_or(t.MimSizeWidth);
    t.MaxSizeWidth = maxWidth.value_or(t.MaxSizeWidth);
    t.MimSizeHeight = mimHeight.value_or(t.MimSizeHeight);
    t.MaxSizeHeight = maxHeight.value_or(t.MaxSizeHeight);
}

void ArrangeContext::ClampX(int x) {
    A.Clamp.MimPosX = x;
    A.Clamp.MaxPosX = x;
}

void ArrangeContext::ClampY(int mim, int max) {
    A.Clamp.MimPosY = mim;
    A.Clamp.MaxPosY = max;
}

// The content is visible in the open look alone. A side strip puts the title on the left at the
// given width; the other two looks put it on top at TH and ignore sideStripWidth.
void ArrangeContext::SetLook(const Pane& pane, PaneLook look, int sideStripWidth) {
    A.Panels[pane.Content].Visible = look == PaneLook::Open;
    Realign(pane.Content);
    if (look == PaneLook::SideStrip) {
        Align(pane.Title, DockAlign::Left);
        SetWidth(pane.Title, sideStripWidth);
    } else {
        Align(pane.Title, DockAlign::Top);
        SetHeight(pane.Title, TH);
    }
    A.Looks.*pane.Look = look;
}

void ArrangeContext::OpenWindow(int printImgGap) {
    Show(Panel::MidashiPnl);
    Show(Panel::MondaiWakuPnl);
    Align(Panel::MidashiTopPnl, DockAlign::Top);
    SetHeight(Panel::MidashiTopPnl, TH);
    // Folding took the time display out of the layout; it fills the header below the title again.
    Align(Panel::MidashiPnl, DockAlign::Client);
    A.Looks.Header = HeaderLook::Open;
    A.Looks.PrintImgGap = printImgGap;
}

// Leaves TitlePnl aligned to Client, and OpenWindow does not undo that, so an open arrangement has
// to dock TitlePnl again itself.
void ArrangeContext::FoldedHeader(HeaderLook look, bool sideBySide) {
    Hide(Panel::MidashiPnl);
    Hide(Panel::MondaiWakuPnl);
    Hide(Panel::MSSlr);
    if (sideBySide) {
        Hide(Panel::MainClearPnl);
        Hide(Panel::SubClearPnl);
    }
    Align(Panel::MidashiPnl, DockAlign::None);
    Align(Panel::MidashiTopPnl, DockAlign::Client);
    Align(Panel::TitlePnl, DockAlign::Client);
    Align(Panel::MondaiWakuPnl, DockAlign::Client);
    if (sideBySide)
        Align(Panel::ShiagariPnl, DockAlign::Client);
    A.Looks.Header = look;
}

// Width for MainPnl that gives the two panes roughly equal room. With a form 1000 wide, a title of
// 200 and W = 4, (1000 - 200 - 4) / 2 = 398, and 398 + 200 + 4 gives 602.
int ArrangeContext::HalfW() const {
    const int title = Width(Panel::TitlePnl);
    return static_cast<int>(RoundHalfUp(0, (FormWidth() - title - W) / 2.0)) + title + W;
}

// The border also comes off the room here, and the caller chooses what is added back: form 900,
// title 100, W = 4, B() = 6 and x = 6 give 395 + 100 + 6 = 501.
int ArrangeContext::HalfH(int x) const {
    const int title = Height(Panel::TitlePnl);
    return static_cast<int>(RoundHalfUp(0, (FormHeight() - title - W - B()) / 2.0)) + title + x;
}

int ArrangeContext::StackedTitlesHeight() const {
    return Height(Panel::TitlePnl) + Height(Panel::MondaiTitlePnl) + Height(Panel::MondaiTPnl);
}

}  // namespace kd
