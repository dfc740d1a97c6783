// The arrangement under construction: the window's panels are changed one property at a time and
// laid out again after each change, as the form does, so that a size read in the middle of an
// arrangement is the size the panel has at that moment.
#pragma once

#include "practical/arrangement/arrangement.h"

#include <optional>

namespace kd {

class ArrangeContext {
public:
    ArrangeContext(const ArrangeInput& input, const Arrangement& current);

    const ArrangeInput& In;
    const ArrangementState& S;
    const StoredSizes& Stored;
    const LayoutFileSizes& Layout;
    const ArrangementMetrics& M;
    Arrangement A;

    // W, TH, TW and the work area.
    const int W;
    const int TH;
    const int TW;
    const int WL;
    const int WT;
    const int WAW;
    const int WAH;

    int B() const { return A.BorderWidth; }
    // Folded to the title strip and not popped open.
    bool Folded() const { return S.FixedFlg != u"1" && S.PreviewFlg != u"1"; }
    bool Previewing() const { return S.PreviewFlg == u"1"; }
    bool ReadLayout() const { return In.ReadLayout; }
    bool ApplySizes() const { return In.ApplySizes; }

    void SetBorderWidth(int width);
    void SetForm(std::optional<int> left, std::optional<int> top, std::optional<int> width,
                 std::optional<int> height);
    int FormWidth() const { return A.FormBounds.width(); }
    int FormHeight() const { return A.FormBounds.height(); }

    void Align(Panel panel, DockAlign align);
    void Show(Panel panel);
    void Hide(Panel panel);
    void SetWidth(Panel panel, int width);
    void SetHeight(Panel panel, int height);
    // A splitter is always W thick, across its bar.
    void ShowSplitter(Panel splitter, DockAlign align);
    int Width(Panel panel) const { return A.Panels[panel].Bounds.width(); }
    int Height(Panel panel) const { return A.Panels[panel].Bounds.height(); }
    int Left(Panel panel) const { return A.Panels[panel].Bounds.x(); }

    void SetTracking(std::optional<int> mimWidth, std::optional<int> maxWidth,
                     std::optional<int> mimHeight, std::optional<int> maxHeight);
    void ClampX(int x);
    void ClampY(int mim, int max);

    // Pane looks: they set the title panel and the content as each look has them; a side strip
    // is `width` wide, the title bars TH high.
    void QuestionOpen() { SetLook(Question, PaneLook::Open); }
    void QuestionTitleBar() { SetLook(Question, PaneLook::TitleBar); }
    void QuestionSideStrip(int width) { SetLook(Question, PaneLook::SideStrip, width); }
    void SampleOpen() { SetLook(Sample, PaneLook::Open); }
    void SampleTitleBar() { SetLook(Sample, PaneLook::TitleBar); }
    void SampleSideStrip(int width) { SetLook(Sample, PaneLook::SideStrip, width); }
    // The time display and the question pane shown below an open header.
    void OpenWindow(int printImgGap);
    void FoldedHeader(HeaderLook look, bool sideBySide);

    // HalfW and HalfH(x): the panes share the room beside or below the header.
    int HalfW() const;
    int HalfH(int x) const;
    // The header and the question title stacked: the height of a collapsed question column.
    int StackedTitlesHeight() const;

private:
    struct Pane {
        Panel Title;
        Panel Content;
        PaneLook PaneLooks::*Look;
    };
    static constexpr Pane Question{Panel::MondaiTitlePnl, Panel::MondaiNaiyoPnl,
                                   &PaneLooks::Mondai};
    static constexpr Pane Sample{Panel::ShiagariTitlePnl, Panel::ShiagariNaiyoPnl,
                                 &PaneLooks::Shiagari};

    void Realign(Panel changed);
    void SetLook(const Pane& pane, PaneLook look, int sideStripWidth = 0);
};

// Step 6 of ArrangeWindows for each mode.
void ArrangeOverlapping(ArrangeContext& c);
void ArrangeSideBySide(ArrangeContext& c);

}  // namespace kd
