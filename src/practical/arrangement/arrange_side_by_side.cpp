// Side-by-side mode: the window is docked to the bottom or the left edge of the work area and the
// Office window is fitted into the rest; the sample pane is docked in the window, beside the Office
// window or above/below it.
#include "practical/arrangement/arrange_context.h"
#include "practical/arrangement/sizing_rules.h"

namespace kd {
namespace {

using P = Panel;
using D = DockAlign;

// Any value other than u"0" and u"1" is stacked, so an unexpected value ends up here as well and
// not in the docked layout.
bool Stacked(const ArrangementState& s) {
    return s.ShiagariPlacement != u"0" && s.ShiagariPlacement != u"1";
}

void OpenWithSamplePane(ArrangeContext& c, int printImgGap) {
    c.OpenWindow(printImgGap);
    c.Show(P::SubPnl);
    c.Align(P::ShiagariWakuPnl, D::Client);
    c.Align(P::MondaiWakuPnl, D::Client);
}

// One strip along the bottom edge, with the sample stacked on it, in a column above it, or absent
// when it is docked. The width is fixed to the work area plus a border on either side; the height
// limits come from the branch taken, which is why the first SetTracking leaves them out.
void BottomFolded(ArrangeContext& c) {
    const int b = c.B();
    c.FoldedHeader(HeaderLook::FoldedHorizontal, true);
    c.Align(P::ShiagariPnl, D::Client);
    c.SetTracking(c.WAW + 2 * b, c.WAW + 2 * b, std::nullopt, std::nullopt);
    c.ClampX(c.WL - b);
    // With WAH = 1040, TH = 24 and b = 8 the strip starts at 1008; at 2 * b + TH = 40 high it ends
    // at 1048, one border past WAH.
    const int stripTop = c.WAH - c.TH - b;
    if (Stacked(c.S)) {
        c.Hide(P::SubSlr);
        c.Align(P::MainPnl, D::Bottom);
        c.SetHeight(P::MainPnl, c.TH);
        c.Align(P::SubPnl, D::Client);
        c.Show(P::SubPnl);
        c.SetTracking(std::nullopt, std::nullopt, 2 * b + c.TH, c.WAH + 2 * b);
        c.ClampY(c.WT - b, stripTop);
        c.SetForm(c.WL - b, std::nullopt, c.WAW + 2 * b, std::nullopt);
        if (c.ReadLayout()) {
            c.SetForm(std::nullopt, c.Layout.SelfTop, std::nullopt, c.Layout.SelfHeight);
        } else if (c.ApplySizes()) {
            const int sample =
                c.Stored.PreSubHeight < 1 ? c.M.DPI_SHIAGARI_HEIGHT : c.Stored.PreSubHeight;
            // Top and height change by the same amount, so the bottom edge stays put: a sample of
            // 200 gives top 808, height 240 and again 1048.
            c.SetForm(std::nullopt, stripTop - sample, std::nullopt, 2 * b + c.TH + sample);
        }
    } else if (c.S.ShiagariPlacement == u"1") {
        c.Align(P::MainPnl, D::Bottom);
        c.SetHeight(P::MainPnl, c.TH);
        c.Align(P::SubPnl, D::Client);
        // The sample column stays in view above the strip, as in the other folded layouts.
        c.Show(P::SubPnl);
        c.SetTracking(std::nullopt, std::nullopt, c.WAH + 2 * b, c.WAH + 2 * b);
        c.ClampY(c.WT - b, c.WT - b);
        c.SetForm(c.WL - b, c.WT - b, c.WAW + 2 * b, c.WAH + 2 * b);
        // SubClearPnl takes the width the sample does not use, so the sample's width is set
        // through the filler. With WAW = 1920, W = 4 and ZSWidth = 400 from the layout file the
        // filler is 1516 wide.
        c.Show(P::SubClearPnl);
        if (c.ReadLayout())
            c.SetWidth(P::SubClearPnl, c.WAW - c.Layout.ZSWidth - c.W);
        else if (c.ApplySizes())
            c.SetWidth(P::SubClearPnl,
                       c.Stored.PreSubWidth < 1
                           ? c.WAW - c.M.DPI_SHIAGARI_WIDTH
                           : c.WAW - c.W - c.Stored.PreSubWidth - 2 * c.M.DPI_SELF_BORDER);
        c.ShowSplitter(P::SubSlr, D::Right);
    } else {
        c.Hide(P::SubPnl);
        c.Hide(P::SubSlr);
        c.Align(P::MainPnl, D::Client);
        c.SetTracking(std::nullopt, std::nullopt, 2 * b + c.TH, 2 * b + c.TH);
        c.ClampX(c.WL - b);
        c.ClampY(stripTop, stripTop);
        c.SetForm(c.WL - b, stripTop, c.WAW + 2 * b, 2 * b + c.TH);
    }
}

// The question pane of a strip along the bottom: open, or a side strip with a filler on its right.
void BottomQuestion(ArrangeContext& c, int sideStripWidth) {
    // The filler's width is computed from the form and from panel widths, so the caller must have
    // set the form bounds and the header width first, and QuestionSideStrip has to run before the
    // sum.
    if (c.S.MondaiState != u"1") {
        c.QuestionSideStrip(sideStripWidth);
        c.Show(P::MainClearPnl);
        c.Align(P::MainClearPnl, D::Right);
        c.SetWidth(P::MainClearPnl, c.FormWidth() - c.Width(P::TitlePnl) -
                                        c.Width(P::MondaiTitlePnl) - c.Width(P::MondaiRPnl) -
                                        2 * c.B());
    } else {
        c.QuestionOpen();
        c.Hide(P::MainClearPnl);
    }
}

void BottomOpenStacked(ArrangeContext& c) {
    const int b = c.B();
    // Read from the tracking limits, so Bottom must have set them for this arrangement before the
    // call.
    const int maxHeight = c.A.Tracking.MaxSizeHeight;
    const int sample = c.M.DPI_SHIAGARI_HEIGHT;
    const int mvMH = c.Stored.MovMainHeight;
    // Tells whether the stored question height would squeeze the sample below its default. With
    // maxHeight 900, a stored 700, sample 250, W = 4 and b = 8 the need is 962, so the form is
    // held at 900 and MainPnl gets 900 - 250 - 4 - 8 = 638.
    const bool mainTooHigh = maxHeight < mvMH + sample + c.W + b;
    c.SetForm(c.WL - b, std::nullopt, c.WAW + 2 * b, std::nullopt);
    if (c.ReadLayout()) {
        c.SetForm(std::nullopt, c.Layout.SelfTop, std::nullopt, c.Layout.SelfHeight);
    } else if (c.Previewing()) {
        const int pfMH = c.Stored.PreMainHeight;
        const int mvSH = c.Stored.MovSubHeight;
        const int height =
            pfMH != 0 && mvSH != 0 ? pfMH + c.W + mvSH : c.M.DPI_MIDASHI_HEIGHT + sample;
        c.SetForm(std::nullopt, c.WAH - height, std::nullopt, height);
    } else if (c.ApplySizes()) {
        if (mvMH != 0) {
            const int height = mainTooHigh ? maxHeight : mvMH + sample;
            // Subtracting the height from WAH + b puts the bottom edge one border below WAH
            // whether or not the height was capped.
            c.SetForm(std::nullopt, c.WAH + b - height, std::nullopt, height);
        } else {
            c.SetForm(std::nullopt, c.WAH + 2 * b - c.M.DPI_MIDASHI_HEIGHT - sample, std::nullopt,
                      c.M.DPI_MIDASHI_HEIGHT + sample);
        }
    }
    c.Align(P::MainPnl, D::Bottom);
    c.Align(P::SubPnl, D::Client);
    BottomQuestion(c, c.Width(P::MondaiLPnl) + c.TW);
    c.SampleOpen();
    c.Align(P::ShiagariPnl, D::Client);
    c.Hide(P::SubClearPnl);
    c.Hide(P::SubSlr);
    if (c.ReadLayout())
        c.SetHeight(P::MainPnl, c.Layout.MainHeight);
    else if (c.Previewing())
        c.SetHeight(P::MainPnl,
                    c.Stored.PreMainHeight != 0 ? c.Stored.PreMainHeight : c.M.DPI_MIDASHI_HEIGHT);
    else if (c.ApplySizes())
        c.SetHeight(P::MainPnl, mvMH == 0     ? c.M.DPI_MIDASHI_HEIGHT
                                : mainTooHigh ? maxHeight - sample - c.W - b
                                              : mvMH);
    c.ShowSplitter(P::MSSlr, D::Bottom);
}

// The window covers the full work area: the question strip runs along the bottom and the sample
// stands in a column above it. SubClearPnl takes the right of that upper part, and its width
// decides how wide the sample is.
void BottomOpenBeside(ArrangeContext& c) {
    const int b = c.B();
    const int fullWidth = c.WAW + 2 * b;
    // Bottom limits the height to leave DPI_MIM_SIZE_HEIGHT free; this layout needs the full
    // height, so the maximum is raised while the minimum stays.
    c.SetTracking(std::nullopt, std::nullopt, std::nullopt, c.WAH + 2 * b);
    c.SetForm(c.WL - b, c.WT - b, fullWidth, c.WAH + 2 * b);
    c.Align(P::MainPnl, D::Bottom);
    c.Align(P::SubPnl, D::Client);
    c.Show(P::SubClearPnl);
    c.Align(P::SubClearPnl, D::Right);
    c.Align(P::ShiagariPnl, D::Client);
    c.ShowSplitter(P::SubSlr, D::Right);
    c.ShowSplitter(P::MSSlr, D::Bottom);
    if (c.ReadLayout()) {
        c.SetHeight(P::MainPnl, c.Layout.MainHeight);
        c.SetWidth(P::SubClearPnl, fullWidth - c.W - c.Layout.ZSWidth);
    } else if (c.Previewing()) {
        c.SetHeight(P::MainPnl,
                    c.Stored.PreMainHeight != 0 ? c.Stored.PreMainHeight : c.M.DPI_MIDASHI_HEIGHT);
        c.SetWidth(P::SubClearPnl,
                   c.Stored.MovSubWidth < 1
                       ? fullWidth - c.W - c.M.DPI_SHIAGARI_WIDTH
                       : fullWidth - c.W - c.Stored.MovSubWidth - 2 * c.M.DPI_SELF_BORDER);
    } else if (c.ApplySizes()) {
        c.SetHeight(P::MainPnl,
                    c.Stored.MovMainHeight != 0 ? c.Stored.MovMainHeight : c.M.DPI_MIDASHI_HEIGHT);
        c.SetWidth(P::SubClearPnl, fullWidth - c.M.DPI_SHIAGARI_WIDTH - c.W);
    }
    BottomQuestion(c, c.TW);
    c.SampleOpen();
}

// The form's bounds come first because the split and the collapsed widths are computed from them.
// After that the four combinations of open and collapsed panes decide MainPnl's width, the
// splitter and whether SubClearPnl shows.
void BottomOpenDocked(ArrangeContext& c) {
    const int b = c.B();
    const bool q = c.S.MondaiState == u"1";
    const bool s = c.S.ShiagariState == u"1";
    c.SetForm(c.WL - b, std::nullopt, c.WAW + 2 * b, std::nullopt);
    if (c.ReadLayout()) {
        c.SetForm(std::nullopt, c.Layout.SelfTop, std::nullopt, c.Layout.SelfHeight);
    } else if (c.Previewing()) {
        // The default adds both borders to the header height, while a stored height is used as it
        // is; the bottom edge lands at WAH + b in either case.
        const int height =
            c.Stored.PreFormHeight != 0 ? c.Stored.PreFormHeight : 2 * b + c.M.DPI_MIDASHI_HEIGHT;
        c.SetForm(std::nullopt, c.WAH + b - height, std::nullopt, height);
    } else if (c.ApplySizes()) {
        if (c.Stored.MovMainHeight != 0)
            c.SetForm(std::nullopt, c.WAH + b - c.Stored.MovMainHeight, std::nullopt,
                      c.Stored.MovMainHeight);
        else
            c.SetForm(std::nullopt, c.WAH - c.M.DPI_MIDASHI_HEIGHT - b, std::nullopt,
                      2 * b + c.M.DPI_MIDASHI_HEIGHT);
    }
    c.Align(P::MainPnl, D::Left);
    c.Align(P::SubPnl, D::Client);
    c.Hide(P::SubSlr);
    c.Align(P::ShiagariPnl, D::Client);
    // A lambda because it reads the sizes at the time of the call; it has to be called after
    // QuestionSideStrip has set the strip's width.
    const auto besideSideStrip = [&c, b] {
        return c.Width(P::TitlePnl) + c.Width(P::MondaiTitlePnl) + c.Left(P::MondaiLPnl) + b;
    };
    if (!q && !s) {
        c.QuestionSideStrip(c.TW);
        c.SampleSideStrip(c.TW);
        c.Hide(P::MSSlr);
        // MondaiWakuPnl has no border of its own.
        c.SetWidth(P::MondaiWakuPnl, c.Width(P::MondaiTitlePnl));
        c.SetWidth(P::MainPnl, besideSideStrip());
        c.Show(P::SubClearPnl);
        c.Align(P::SubClearPnl, D::Right);
        // SubPnl fills what MainPnl leaves, so its width is right for this sum once MainPnl has
        // been set.
        c.SetWidth(P::SubClearPnl,
                   c.Width(P::SubPnl) - c.Width(P::ShiagariTitlePnl) - c.Width(P::ShiagariLPnl));
    } else if (!q) {
        c.QuestionSideStrip(c.TW);
        c.SampleOpen();
        c.Hide(P::MSSlr);
        c.SetWidth(P::MainPnl, besideSideStrip());
        c.Hide(P::SubClearPnl);
    } else if (!s) {
        c.QuestionOpen();
        c.SampleSideStrip(c.TW);
        c.Hide(P::MSSlr);
        // MainPnl leaves just the room of the sample strip: with a form of 1936, TW = 24, b = 8
        // and a ShiagariRPnl of 4 it is 1892 wide.
        c.SetWidth(P::MainPnl, c.FormWidth() - c.TW - 2 * b - c.Width(P::ShiagariRPnl));
        c.Hide(P::SubClearPnl);
    } else {
        c.QuestionOpen();
        c.SampleOpen();
        c.ShowSplitter(P::MSSlr, D::Left);
        if (c.ReadLayout())
            c.SetWidth(P::MainPnl, c.Layout.MainWidth);
        else if (c.Previewing())
            c.SetWidth(P::MainPnl, c.Stored.PreMainWidth != 0 ? c.Stored.PreMainWidth : c.HalfW());
        else if (c.ApplySizes())
            c.SetWidth(P::MainPnl, c.HalfW());
        c.Hide(P::SubClearPnl);
    }
}

void Bottom(ArrangeContext& c) {
    if (c.Folded()) {
        BottomFolded(c);
        return;
    }
    const int b = c.B();
    OpenWithSamplePane(c, 8);
    // The width is fixed, and at least DPI_MIM_SIZE_HEIGHT of the work area stays free for the
    // Office window. With WAH = 1040, b = 8 and DPI_MIM_SIZE_HEIGHT = 150 the height may run from
    // 166 to 906.
    c.SetTracking(c.WAW + 2 * b, c.WAW + 2 * b, 2 * b + c.M.DPI_MIM_SIZE_HEIGHT,
                  c.WAH + 2 * b - c.M.DPI_MIM_SIZE_HEIGHT);
    c.ClampX(c.WL - b);
    // With the same numbers and WT = 0 the top may lie between -8 and 882, where the smallest
    // window of 166 ends at 1048.
    c.ClampY(c.WT - b, c.WAH - c.M.DPI_MIM_SIZE_HEIGHT - b);
    c.Align(P::TitlePnl, D::Left);
    c.SetWidth(P::TitlePnl, c.M.DPI_MIDASHI_WIDTH);
    c.Hide(P::MainClearPnl);
    if (Stacked(c.S))
        BottomOpenStacked(c);
    else if (c.S.ShiagariPlacement == u"1")
        BottomOpenBeside(c);
    else
        BottomOpenDocked(c);
}

// Mirrors BottomFolded along the left edge. Stacked uses the full work area with the sample across
// the lower part, beside makes the window as wide as strip plus sample, and docked leaves the bare
// strip.
void LeftFolded(ArrangeContext& c) {
    const int b = c.B();
    c.FoldedHeader(HeaderLook::FoldedVertical, true);
    c.Align(P::ShiagariPnl, D::Client);
    c.ClampX(c.WL - b);
    c.ClampY(c.WT - b, c.WT - b);
    if (Stacked(c.S)) {
        c.Align(P::MainPnl, D::Left);
        c.SetWidth(P::MainPnl, c.TW);
        c.Align(P::SubPnl, D::Client);
        c.Show(P::SubPnl);
        c.SetTracking(c.WAW + 2 * b, c.WAW + 2 * b, c.WAH + 2 * b, c.WAH + 2 * b);
        c.SetForm(c.WL - b, c.WT - b, c.WAW + 2 * b, c.WAH + 2 * b);
        c.Show(P::SubClearPnl);
        c.Align(P::SubClearPnl, D::Top);
        // The filler on top leaves the sample its height: with FormHeight() 1056, W = 4 and
        // ZSHeight = 300 it is 752 high. The form must have its full height first.
        if (c.ReadLayout())
            c.SetHeight(P::SubClearPnl, c.FormHeight() - c.Layout.ZSHeight - c.W);
        else if (c.ApplySizes())
            c.SetHeight(P::SubClearPnl, c.Stored.PreSubHeight < 1
                                            ? c.FormHeight() - c.M.DPI_SHIAGARI_HEIGHT
                                            : c.FormHeight() - c.Stored.PreSubHeight - c.W -
                                                  2 * c.M.DPI_SELF_BORDER);
        c.ShowSplitter(P::SubSlr, D::Top);
    } else if (c.S.ShiagariPlacement == u"1") {
        c.Hide(P::SubSlr);
        c.Align(P::MainPnl, D::Left);
        c.SetWidth(P::MainPnl, c.TW);
        c.Align(P::SubPnl, D::Client);
        c.Show(P::SubPnl);
        c.SetTracking(2 * b + c.TW, c.WAW + 2 * b - c.M.DPI_MIM_SIZE_WIDTH, c.WAH + 2 * b,
                      c.WAH + 2 * b);
        // Left, top and height are settled here; the width follows from the layout file or the
        // sample width, for example 16 + 24 + 300 = 340 for b = 8, TW = 24 and a stored 300.
        c.SetForm(c.WL - b, c.WT - b, std::nullopt, c.WAH + 2 * b);
        if (c.ReadLayout())
            c.SetForm(std::nullopt, std::nullopt, c.Layout.SelfWidth, std::nullopt);
        else if (c.ApplySizes())
            c.SetForm(
                std::nullopt, std::nullopt,
                2 * b + c.TW +
                    (c.Stored.PreSubWidth < 1 ? c.M.DPI_SHIAGARI_WIDTH : c.Stored.PreSubWidth),
                std::nullopt);
    } else {
        c.Hide(P::SubPnl);
        c.Hide(P::SubSlr);
        c.Align(P::MainPnl, D::Client);
        c.SetTracking(2 * b + c.TW, 2 * b + c.TW, c.WAH + 2 * b, c.WAH + 2 * b);
        c.SetForm(c.WL - b, c.WT - b, 2 * b + c.TW, c.WAH + 2 * b);
    }
}

// The question column of the L-shape and of the beside layout: open, or its title bar over a
// filler.
void LeftColumnQuestion(ArrangeContext& c) {
    // Needs the form height and the header height to be final. With a form 1056 high, header 100,
    // title 24, MondaiTPnl and MondaiBPnl 4 each and b = 8 the filler is 1056 - 100 - 24 - 8 - 16
    // = 908.
    if (c.S.MondaiState != u"1") {
        c.QuestionTitleBar();
        c.Show(P::MainClearPnl);
        c.Align(P::MainClearPnl, D::Bottom);
        c.SetHeight(P::MainClearPnl, c.FormHeight() - c.Height(P::TitlePnl) -
                                         c.Height(P::MondaiTitlePnl) - c.Height(P::MondaiTPnl) -
                                         c.Height(P::MondaiBPnl) - 2 * c.B());
    } else {
        c.QuestionOpen();
        c.Hide(P::MainClearPnl);
    }
}

void LeftOpenStacked(ArrangeContext& c) {
    const int b = c.B();
    // The maximum width is raised before it is used: the next line makes the form as large as its
    // limits, which here means the whole work area with its borders. Swapping the two would leave
    // the window DPI_MIM_SIZE_WIDTH narrower.
    c.SetTracking(std::nullopt, c.WAW + 2 * b, std::nullopt, std::nullopt);
    c.SetForm(std::nullopt, std::nullopt, c.A.Tracking.MaxSizeWidth, c.A.Tracking.MaxSizeHeight);
    c.Align(P::MainPnl, D::Left);
    c.Align(P::SubPnl, D::Client);
    if (c.ReadLayout())
        c.SetWidth(P::MainPnl, c.Layout.MainWidth);
    else if (c.Previewing())
        c.SetWidth(P::MainPnl,
                   c.Stored.PreMainWidth != 0 ? c.Stored.PreMainWidth : c.M.DPI_MIDASHI_WIDTH);
    else if (c.ApplySizes())
        c.SetWidth(P::MainPnl,
                   c.Stored.MovMainWidth != 0 ? c.Stored.MovMainWidth : c.M.DPI_MIDASHI_WIDTH - b);
    c.Show(P::SubClearPnl);
    c.Align(P::SubClearPnl, D::Top);
    c.Align(P::ShiagariPnl, D::Client);
    if (c.ReadLayout())
        c.SetHeight(P::SubClearPnl, c.FormHeight() - c.Layout.ZSHeight - c.W);
    else if (c.ApplySizes())
        c.SetHeight(P::SubClearPnl, c.Stored.MovSubHeight < 1
                                        ? c.FormHeight() - c.M.DPI_SHIAGARI_HEIGHT
                                        : c.FormHeight() - c.Stored.MovSubHeight - c.W - 2 * b);
    c.ShowSplitter(P::SubSlr, D::Top);
    LeftColumnQuestion(c);
    c.SampleOpen();
    c.ShowSplitter(P::MSSlr, D::Left);
}

void LeftOpenBeside(ArrangeContext& c) {
    const int b = c.B();
    const int maxWidth = c.A.Tracking.MaxSizeWidth;
    const int sample = c.M.DPI_SHIAGARI_WIDTH;
    const int mvMW = c.Stored.MovMainWidth;
    c.Align(P::MainPnl, D::Left);
    c.Align(P::SubPnl, D::Client);
    // A stored question width is cut back if the default sample would no longer fit: with maxWidth
    // 1636, a stored 1400, W = 4 and sample 400 the need is 1804, so MainPnl becomes 1636 - 400 -
    // 4 = 1232.
    if (c.ReadLayout())
        c.SetWidth(P::MainPnl, c.Layout.MainWidth);
    else if (c.Previewing())
        c.SetWidth(P::MainPnl,
                   c.Stored.PreMainWidth != 0 ? c.Stored.PreMainWidth : c.M.DPI_DEF_SIZE_WIDTH);
    else if (c.ApplySizes())
        c.SetWidth(P::MainPnl, mvMW == 0                        ? c.M.DPI_MIDASHI_WIDTH - b
                               : maxWidth < mvMW + c.W + sample ? maxWidth - sample - c.W
                                                                : mvMW);
    c.Hide(P::SubSlr);
    // MainPnl must be sized first, as the form's width is built from it; with the numbers above
    // and no stored sample width it is 1232 + 4 + 400 = 1636, the maximum.
    if (c.ReadLayout())
        c.SetForm(std::nullopt, std::nullopt, c.Layout.SelfWidth, std::nullopt);
    else if (c.ApplySizes())
        c.SetForm(
            std::nullopt, std::nullopt,
            c.Width(P::MainPnl) + c.W + (c.Stored.MovSubWidth < 1 ? sample : c.Stored.MovSubWidth),
            std::nullopt);
    LeftColumnQuestion(c);
    c.SampleOpen();
    c.Hide(P::SubClearPnl);
    c.ShowSplitter(P::MSSlr, D::Left);
}

void LeftOpenDocked(ArrangeContext& c) {
    const int b = c.B();
    const bool q = c.S.MondaiState == u"1";
    const bool s = c.S.ShiagariState == u"1";
    if (c.ReadLayout())
        c.SetForm(std::nullopt, std::nullopt, c.Layout.SelfWidth, std::nullopt);
    else if (c.Previewing())
        c.SetForm(std::nullopt, std::nullopt,
                  c.Stored.PreFormWidth != 0 ? c.Stored.PreFormWidth : c.M.DPI_DEF_SIZE_WIDTH,
                  std::nullopt);
    else if (c.ApplySizes())
        c.SetForm(std::nullopt, std::nullopt,
                  c.Stored.MovMainWidth != 0 ? c.Stored.MovMainWidth : c.M.DPI_DEF_SIZE_WIDTH,
                  std::nullopt);
    c.Align(P::MainPnl, D::Top);
    c.Align(P::SubPnl, D::Client);
    c.Align(P::ShiagariPnl, D::Client);
    c.Hide(P::MainClearPnl);
    c.Hide(P::SubSlr);
    if (q && s) {
        c.QuestionOpen();
        c.SampleOpen();
        c.ShowSplitter(P::MSSlr, D::Top);
        if (c.ReadLayout())
            c.SetHeight(P::MainPnl, c.Layout.MainHeight);
        else if (c.Previewing())
            c.SetHeight(P::MainPnl,
                        c.Stored.PreMainHeight != 0 ? c.Stored.PreMainHeight : c.HalfH(b));
        else if (c.ApplySizes())
            c.SetHeight(P::MainPnl, c.HalfH(b));
        c.Hide(P::SubClearPnl);
    } else if (!q && !s) {
        c.QuestionTitleBar();
        c.SampleTitleBar();
        c.Hide(P::MSSlr);
        c.SetHeight(P::MainPnl, c.StackedTitlesHeight());
        c.Show(P::SubClearPnl);
        c.Align(P::SubClearPnl, D::Bottom);
        // SubPnl's height is read after MainPnl has shrunk to its titles; before that it would
        // still reflect MainPnl's earlier height.
        c.SetHeight(P::SubClearPnl, c.Height(P::SubPnl) - c.Height(P::ShiagariTitlePnl) -
                                        c.Height(P::ShiagariTPnl) - c.Height(P::ShiagariBPnl));
    } else if (!q) {
        c.QuestionTitleBar();
        c.SampleOpen();
        c.Hide(P::MSSlr);
        c.SetHeight(P::MainPnl, c.StackedTitlesHeight());
        c.Hide(P::SubClearPnl);
    } else {
        c.QuestionOpen();
        // Stacked, a collapsed sample pane is its title bar.
        c.SampleTitleBar();
        c.Hide(P::MSSlr);
        // Starts from WAH, which is the form's height without its two borders, and leaves SubPnl
        // the title bar and ShiagariBPnl.
        c.SetHeight(P::MainPnl, c.WAH - c.Height(P::ShiagariTitlePnl) - c.Height(P::ShiagariBPnl));
        c.Hide(P::SubClearPnl);
    }
}

void Left(ArrangeContext& c) {
    if (c.Folded()) {
        LeftFolded(c);
        return;
    }
    const int b = c.B();
    OpenWithSamplePane(c, 5);
    // Equal height limits keep the window at full height; the width may grow until
    // DPI_MIM_SIZE_WIDTH is left for the Office window, for example to 1920 + 16 - 300 = 1636 with
    // b = 8.
    c.SetTracking(c.M.DPI_MIM_SIZE_WIDTH, c.WAW + 2 * b - c.M.DPI_MIM_SIZE_WIDTH, c.WAH + 2 * b,
                  c.WAH + 2 * b);
    c.ClampX(c.WL - b);
    c.ClampY(c.WT - b, c.WT - b);
    c.SetForm(c.WL - b, c.WT - b, std::nullopt, c.WAH + 2 * b);
    c.Align(P::TitlePnl, D::Top);
    c.Align(P::MondaiTitlePnl, D::Top);
    c.Align(P::ShiagariTitlePnl, D::Top);
    c.SetHeight(P::TitlePnl, c.M.DPI_MIDASHI_TITLE_HEIGHT);
    c.SetHeight(P::MondaiTitlePnl, c.TH);
    if (Stacked(c.S))
        LeftOpenStacked(c);
    else if (c.S.ShiagariPlacement == u"1")
        LeftOpenBeside(c);
    else
        LeftOpenDocked(c);
}

}  // namespace

// Separate is reset to its defaults, since this mode keeps the sample inside the window.
void ArrangeSideBySide(ArrangeContext& c) {
    c.A.WindowAutoFlg = true;
    c.A.Separate = {};
    if (c.S.Position != u"1")
        Bottom(c);
    else
        Left(c);
    // The window cannot be placed outside its clamp, by the program either.
    const QPoint clamped = ClampWindowPosition(c.A.FormBounds.topLeft(), c.A.Clamp, true);
    // Moves the form and keeps its size. This also places a form whose top the chosen layout did
    // not set, as in the open stacked bottom layout when no size source applies.
    c.SetForm(clamped.x(), clamped.y(), std::nullopt, std::nullopt);
}

}  // namespace kd
