// Overlapping mode: the window floats; the sample pane is docked in it or shown as a separate
// window.
#include "practical/arrangement/arrange_context.h"

namespace kd {
namespace {

using P = Panel;
using D = DockAlign;

// Any other placement value, u"0" included, counts as docked.
bool SampleSeparate(const ArrangementState& s) {
    return s.ShiagariPlacement == u"1" || s.ShiagariPlacement == u"2" ||
           s.ShiagariPlacement == u"3";
}

// Sources are tried in order: layout file, preview, stored or default sizes; when none applies the
// form keeps its bounds. A preview or stored height ends at WAH, the default header height at WAH
// + b: with WAH = 1040, b = 8 and DPI_MIDASHI_HEIGHT = 200 the top is 832 and the height 216,
// ending at 1048.
void BottomOpenBounds(ArrangeContext& c) {
    const int b = c.B();
    if (c.ReadLayout()) {
        c.SetForm(c.Layout.SelfLeft, c.Layout.SelfTop, c.Layout.SelfWidth, c.Layout.SelfHeight);
    } else if (c.Previewing()) {
        const int height =
            c.Stored.PreFormHeight != 0 ? c.Stored.PreFormHeight : c.M.DPI_DEF_SIZE_HEIGHT;
        c.SetForm(c.WL - b, c.WAH - height, c.WAW + 2 * b, height);
    } else if (c.ApplySizes()) {
        if (c.Stored.MovMainHeight != 0)
            c.SetForm(c.WL - b, c.WAH - c.Stored.MovMainHeight, c.WAW + 2 * b,
                      c.Stored.MovMainHeight);
        else
            c.SetForm(c.WL - b, c.WAH - c.M.DPI_MIDASHI_HEIGHT - b, c.WAW + 2 * b,
                      2 * b + c.M.DPI_MIDASHI_HEIGHT);
    }
}

// Splits the window left and right by which panes are open; a state other than u"1" collapses its
// pane. The form bounds and the title width must be final before the call, because HalfW and the
// sums for MainPnl read them.
void BottomDocked(ArrangeContext& c) {
    const bool q = c.S.MondaiState == u"1";
    const bool s = c.S.ShiagariState == u"1";
    c.A.Separate.Shown = false;
    c.Show(P::SubPnl);
    c.Show(P::MSSlr);
    c.Align(P::MondaiWakuPnl, D::Client);
    // Fillers and the inner splitter of other arrangements must not take room from the panes,
    // and only two side strips stand at their own width.
    c.Hide(P::MainClearPnl);
    c.Hide(P::SubSlr);
    if (q || s) {
        c.Align(P::ShiagariWakuPnl, D::Client);
        c.Align(P::ShiagariPnl, D::Client);
    }
    if (q && s) {
        c.Align(P::MainPnl, D::Left);
        c.Align(P::SubPnl, D::Client);
        c.QuestionOpen();
        c.SampleOpen();
        c.ShowSplitter(P::MSSlr, D::Left);
        // The half split is the fallback; the layout file wins over it, and a preview replaces it
        // if a width was stored.
        int width = c.HalfW();
        if (c.ReadLayout())
            width = c.Layout.MainWidth;
        else if (c.Previewing() && c.Stored.PreMainWidth != 0)
            width = c.Stored.PreMainWidth;
        c.SetWidth(P::MainPnl, width);
        c.Hide(P::SubClearPnl);
    } else if (!q && s) {
        c.Align(P::MainPnl, D::Left);
        c.Align(P::SubPnl, D::Client);
        c.QuestionSideStrip(c.TW);
        c.Hide(P::MSSlr);
        // The strip must already have its width here: a title of 300, a strip of 24 and a
        // MondaiLPnl of 4 make MainPnl 328 wide, and SubPnl takes the rest.
        c.SetWidth(P::MainPnl,
                   c.Width(P::TitlePnl) + c.Width(P::MondaiTitlePnl) + c.Width(P::MondaiLPnl));
        c.SampleOpen();
        c.Hide(P::SubClearPnl);
    } else if (q && !s) {
        c.Align(P::MainPnl, D::Client);
        c.Align(P::SubPnl, D::Right);
        c.QuestionOpen();
        c.SampleSideStrip(c.TH);
        c.SetWidth(P::SubPnl, c.Width(P::ShiagariTitlePnl));
        c.Hide(P::MSSlr);
        c.Hide(P::SubClearPnl);
    } else {
        c.Align(P::MainPnl, D::Left);
        c.Align(P::SubPnl, D::Client);
        c.QuestionSideStrip(c.TW);
        c.SampleSideStrip(c.TW);
        // MondaiWakuPnl has no border of its own.
        c.SetWidth(P::MondaiWakuPnl, c.Width(P::MondaiTitlePnl));
        c.SetWidth(P::MainPnl,
                   c.Width(P::TitlePnl) + c.Width(P::MondaiTitlePnl) + c.Width(P::MondaiLPnl));
        c.Align(P::ShiagariPnl, D::Left);
        c.Align(P::ShiagariWakuPnl, D::Left);
        c.SetWidth(P::ShiagariPnl, c.Width(P::ShiagariTitlePnl));
        c.Show(P::SubClearPnl);
        c.Align(P::SubClearPnl, D::Client);
        c.Hide(P::MSSlr);
    }
}

// Here u"2" alone collapses the question, whereas the docked layouts collapse it for anything but
// u"1". The sample has left the window, so MainPnl takes the whole client area.
void BottomSeparate(ArrangeContext& c) {
    c.A.Separate.Shown = true;
    c.Hide(P::SubPnl);
    c.Hide(P::MSSlr);
    c.Align(P::MainPnl, D::Client);
    c.Align(P::MondaiWakuPnl, D::Client);
    if (c.S.MondaiState != u"2") {
        c.QuestionOpen();
        c.Hide(P::MainClearPnl);
    } else {
        c.QuestionSideStrip(c.TW);
        c.Show(P::MainClearPnl);
        c.Align(P::MainClearPnl, D::Right);
        // The filler gets what the header, the strip, MondaiLPnl, MondaiRPnl and the two borders
        // leave, for example 1936 - 300 - 24 - 4 - 4 - 2 * 8 = 1588.
        c.SetWidth(P::MainClearPnl, c.FormWidth() - c.Width(P::TitlePnl) -
                                        c.Width(P::MondaiTitlePnl) - c.Width(P::MondaiLPnl) -
                                        c.Width(P::MondaiRPnl) - 2 * c.B());
    }
}

// Returns false when the separate window's bounds are not to be touched.
bool Bottom(ArrangeContext& c) {
    const int b = c.B();
    c.SetTracking(3 * c.W + c.M.DPI_MIDASHI_WIDTH + c.M.SmallIcon + 4, c.WAW + 2 * b,
                  c.M.DPI_MIM_SIZE_HEIGHT, c.WAH + 2 * b);
    if (c.Folded()) {
        c.FoldedHeader(HeaderLook::FoldedHorizontal, false);
        c.Hide(P::SubPnl);
        c.Align(P::MainPnl, D::Client);
        // Replaces the wider limits set above: equal minimum and maximum fix the strip's size in
        // both directions.
        c.SetTracking(c.WAW + 2 * b, c.WAW + 2 * b, 2 * b + c.TH, 2 * b + c.TH);
        c.SetForm(c.WL - b, c.WAH - c.TH - b, c.WAW + 2 * b, 2 * b + c.TH);
        // Folding leaves a separate sample window shown; returning false then keeps SeparateBounds
        // from giving it new bounds.
        c.A.Separate.Shown = SampleSeparate(c.S);
        return false;
    }
    c.OpenWindow(8);
    // Folding aligned TitlePnl to Client, so its edge and width are set again, before the pane
    // functions read that width.
    c.Align(P::TitlePnl, D::Left);
    c.SetWidth(P::TitlePnl, c.M.DPI_MIDASHI_WIDTH);
    // Must precede the pane split, whose half and filler widths are computed from the form's
    // width.
    BottomOpenBounds(c);
    if (SampleSeparate(c.S))
        BottomSeparate(c);
    else
        BottomDocked(c);
    return true;
}

// The stacked counterpart of BottomDocked: MainPnl is above SubPnl, collapsed panes are title bars
// and heights replace widths. SubPnl fills the rest except when just the question is open; then
// MainPnl fills and SubPnl is a bar of set height at the bottom.
void LeftDocked(ArrangeContext& c) {
    const bool q = c.S.MondaiState == u"1";
    const bool s = c.S.ShiagariState == u"1";
    c.Hide(P::MainClearPnl);
    c.A.Separate.Shown = false;
    c.Show(P::SubPnl);
    c.Show(P::MSSlr);
    c.Align(P::MondaiWakuPnl, D::Client);
    c.Hide(P::SubSlr);
    // Stacked, a collapsed sample pane is its title bar.
    if (s)
        c.SampleOpen();
    else
        c.SampleTitleBar();
    if (q && s) {
        c.Align(P::MainPnl, D::Top);
        c.Align(P::SubPnl, D::Client);
        c.Align(P::ShiagariWakuPnl, D::Client);
        c.QuestionOpen();
        c.ShowSplitter(P::MSSlr, D::Top);
        // An ordinary half adds the border, a preview half adds W. For a form 1000 high, title
        // 100, W = 4 and b = 8 the shared part is (1000 - 100 - 4 - 8) / 2 = 444, giving 552 or
        // 548.
        int height = c.HalfH(c.B());
        if (c.ReadLayout())
            height = c.Layout.MainHeight;
        else if (c.Previewing())
            height = c.Stored.PreMainHeight != 0 ? c.Stored.PreMainHeight : c.HalfH(c.W);
        c.SetHeight(P::MainPnl, height);
        c.Hide(P::SubClearPnl);
    } else if (!q && s) {
        c.Align(P::MainPnl, D::Top);
        c.Align(P::SubPnl, D::Client);
        c.Align(P::ShiagariWakuPnl, D::Client);
        c.QuestionTitleBar();
        c.Hide(P::MSSlr);
        c.SetHeight(P::MainPnl, c.StackedTitlesHeight());
        c.Hide(P::SubClearPnl);
    } else if (q && !s) {
        c.Align(P::MainPnl, D::Client);
        c.Align(P::SubPnl, D::Bottom);
        c.Align(P::ShiagariWakuPnl, D::Client);
        c.QuestionOpen();
        c.Hide(P::MSSlr);
        c.SetHeight(P::SubPnl, c.Height(P::ShiagariTitlePnl) + c.W);
        c.Hide(P::SubClearPnl);
    } else {
        c.Align(P::MainPnl, D::Top);
        c.Align(P::SubPnl, D::Client);
        c.Align(P::ShiagariWakuPnl, D::Top);
        c.QuestionTitleBar();
        c.Hide(P::MSSlr);
        c.SetHeight(P::MainPnl, c.StackedTitlesHeight());
        c.Show(P::SubClearPnl);
        c.Align(P::SubClearPnl, D::Client);
        c.SetHeight(P::ShiagariWakuPnl, 2 * c.W + c.TH);
    }
}

void LeftSeparate(ArrangeContext& c) {
    c.A.Separate.Shown = true;
    c.Hide(P::SubPnl);
    c.Hide(P::MSSlr);
    if (c.S.MondaiState != u"2") {
        c.Hide(P::MainClearPnl);
        c.QuestionOpen();
        c.Align(P::MondaiWakuPnl, D::Client);
        c.Align(P::MainPnl, D::Client);
    } else {
        c.Align(P::MainPnl, D::Top);
        c.Show(P::MainClearPnl);
        c.Align(P::MainClearPnl, D::Client);
        c.Align(P::MondaiWakuPnl, D::Top);
        // The room below the title goes to the filler, as in the other stacked layouts.
        c.QuestionTitleBar();
        c.SetHeight(P::MainPnl, c.Height(P::TitlePnl) + c.Height(P::MondaiTitlePnl) + 2 * c.B());
    }
}

void Left(ArrangeContext& c) {
    const int b = c.B();
    c.SetTracking(c.M.DPI_MIM_SIZE_WIDTH, c.WAW + 2 * b - c.M.DPI_MIM_SIZE_WIDTH,
                  c.M.DPI_MIM_SIZE_HEIGHT, c.WAH + 2 * b);
    if (c.Folded()) {
        c.FoldedHeader(HeaderLook::FoldedVertical, false);
        c.Hide(P::SubPnl);
        c.Hide(P::MainClearPnl);
        c.Align(P::MainPnl, D::Client);
        c.SetForm(c.WL - b, c.WT - b, 2 * b + c.TW, c.WAH + 2 * b);
        c.A.Separate.Shown = SampleSeparate(c.S);
        return;
    }
    c.OpenWindow(5);
    c.Align(P::TitlePnl, D::Top);
    // A side strip from a bottom arrangement leaves the pane titles docked left; they go back to
    // the top before the heights are set.
    c.Align(P::MondaiTitlePnl, D::Top);
    c.Align(P::ShiagariTitlePnl, D::Top);
    c.SetHeight(P::TitlePnl, c.M.DPI_MIDASHI_TITLE_HEIGHT);
    c.SetHeight(P::MondaiTitlePnl, c.TH);
    c.Align(P::ShiagariPnl, D::Client);
    if (c.ReadLayout())
        c.SetForm(c.Layout.SelfLeft, c.Layout.SelfTop, c.Layout.SelfWidth, c.Layout.SelfHeight);
    else if (c.Previewing())
        c.SetForm(
            c.WL - b, c.WT - b,
            c.Stored.PreFormWidth != 0 ? c.Stored.PreFormWidth : c.M.DPI_DEF_SIZE_WIDTH - 2 * b,
            c.WAH + 2 * b);
    else if (c.ApplySizes())
        c.SetForm(c.WL - b, c.WT - b,
                  c.Stored.MovMainWidth != 0 ? c.Stored.MovMainWidth : c.M.DPI_DEF_SIZE_WIDTH,
                  c.WAH + 2 * b);
    if (SampleSeparate(c.S))
        LeftSeparate(c);
    else
        LeftDocked(c);
}

// Without a layout file, only placement u"3" with a stored position yields bounds; kNoSeparateLeft
// in SepSubLeft marks that none is stored. In the remaining cases Bounds stays empty. A stored
// size of 300 × 400 comes out as 310 × 410.
void SeparateBounds(ArrangeContext& c) {
    if (c.ReadLayout()) {
        c.A.Separate.Bounds =
            QRect(c.Layout.SubLeft, c.Layout.SubTop, c.Layout.SubWidth, c.Layout.SubHeight);
    } else if (c.S.ShiagariPlacement == u"3" && c.Stored.SepSubLeft != kNoSeparateLeft) {
        c.A.Separate.Bounds = QRect(c.Stored.SepSubLeft, c.Stored.SepSubTop,
                                    c.Stored.SepSubWidth + 10, c.Stored.SepSubHeight + 10);
    }
}

}  // namespace

// Bounds is emptied first so that a rectangle from the previous arrangement does not carry over;
// SeparateBounds fills it when there is something to place.
void ArrangeOverlapping(ArrangeContext& c) {
    c.A.WindowAutoFlg = false;
    c.A.Separate.Bounds.reset();
    if (c.S.Position != u"1") {
        if (Bottom(c))
            SeparateBounds(c);
        return;
    }
    Left(c);
    SeparateBounds(c);
}

}  // namespace kd
