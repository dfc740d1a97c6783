/*
 * Translates a click, hover or timer tick on the window into a ControlEffect: a log line and an
 * ordered list of steps for the window to carry out. Nothing is changed here.
 * ArrangementActionEffect creates an EffectBuilder, whose Build picks one handler for the action,
 * and the handler queues key writes, scroll saves, an arrangement and window calls. Handlers read
 * the state and arrangement from before the action, so a queued write is not visible to later code
 * in the same handler. Step order matters: keys and scroll saves go ahead of the Arrange step that
 * depends on them.
 */
#include "practical/arrangement/arrangement_controls.h"

#include "common/rounding.h"

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

using K = ArrangementKey;
using P = Panel;

// Builds the effect of one action. It keeps references to the context and the current arrangement,
// so both must outlive it, and Build moves the result out, so an instance serves one action.
class EffectBuilder {
public:
    EffectBuilder(const ControlContext& context, const Arrangement& current)
        : c_(context), s_(context.State), a_(current) {}

    ControlEffect Build(ArrangementAction action);

private:
    // There is a single log line, so a second call would replace the first instead of adding to
    // it.
    void Log(const QString& text) { effect_.LogLine = u"KDMainZ："_s + text; }
    void Write(K key, const QString& value) { Add(KeyWrite{key, value}); }
    void Write(K key, int value) { Write(key, QString::number(value)); }
    void Clear(K key) { Write(key, QString()); }
    void Add(ArrangementStep step) { effect_.Steps.push_back(std::move(step)); }
    void Call(WindowCall call) { Add(call); }
    // With both flags false the arrangement takes sizes neither from the layout file nor from the
    // stored keys, so the window keeps those it has.
    void ArrangeWith(bool readLayout, bool applySizes) { Add(Arrange{readLayout, applySizes}); }
    void ResetPreview(bool fix) {
        for (const KeyWrite& write : ResetPreviewWrites(fix))
            Add(write);
    }

    // These helpers measure the current arrangement, that is, the sizes before any queued step
    // takes effect.
    QSize Form() const { return a_.FormBounds.size(); }
    QSize Size(P panel) const { return a_.Panels[panel].Bounds.size(); }
    int B() const { return a_.BorderWidth; }
    int W() const { return c_.Metrics.DPI_DEF_WAKU_SIZE; }
    int Self() const { return c_.Metrics.DPI_SELF_BORDER; }
    // Pane sizes belong to the sample beside or below the Office window; docked, to the window.
    bool PaneSizes() const { return s_.ShiagariPlacement != u"0" && s_.WindowMode != u"2"; }

    void ClearPreFoldPanes();
    void RememberSampleSize();
    void RememberPreFoldSizes();
    void FixByTitle();

    void RecommendedArrangement(const QString& position, const QString& side);
    void QuestionPane();
    void SamplePane();
    void BesideOrStacked(const QString& placement, const QString& text);
    void Detach();
    void FoldOrFix();
    void PreviewStart();
    void PreviewEnd();
    void ModeSwitch();
    void LoadLayout();
    void SetScreenAlignStart();

    const ControlContext& c_;
    const ArrangementState& s_;
    const Arrangement& a_;
    ControlEffect effect_;
};

// Empties the pane sizes only; PreFormWidth and PreFormHeight keep their values.
void EffectBuilder::ClearPreFoldPanes() {
    Clear(K::PreMainWidth);
    Clear(K::PreMainHeight);
    Clear(K::PreSubWidth);
    Clear(K::PreSubHeight);
}

// Keeps just the one sample dimension that the placement leaves free and empties the other, so no
// size from an earlier placement survives. With left dock, placement "1" and a SubPnl 300 wide,
// MovSubWidth becomes 300 and MovSubHeight is emptied.
void EffectBuilder::RememberSampleSize() {
    const QString& placement = s_.ShiagariPlacement;
    const bool left = s_.Position == u"1";
    if (placement == u"0") {
        Clear(K::MovSubWidth);
        Clear(K::MovSubHeight);
    } else if (placement == u"1") {
        Write(K::MovSubWidth, left ? Size(P::SubPnl).width() : Size(P::ShiagariWakuPnl).width());
        Clear(K::MovSubHeight);
    } else {
        Clear(K::MovSubWidth);
        Write(K::MovSubHeight, left ? Size(P::ShiagariWakuPnl).height() : Size(P::SubPnl).height());
    }
}

// Records the open sizes so that unfolding can bring them back. It has to be queued before the
// Arrange step that folds the window.
void EffectBuilder::RememberPreFoldSizes() {
    Write(K::PreFormWidth, Form().width());
    Write(K::PreFormHeight, Form().height());
    ClearPreFoldPanes();
    const QString& placement = s_.ShiagariPlacement;
    // Docked, the split between the panes is worth keeping only while both are open; with one
    // collapsed the pane keys stay empty and just the form size is kept.
    const bool bothOpen = s_.MondaiState == u"1" && s_.ShiagariState == u"1";
    if (placement == u"1" || placement == u"2" || (placement == u"0" && bothOpen)) {
        Write(K::PreMainWidth, Size(P::MainPnl).width());
        Write(K::PreMainHeight, Size(P::MainPnl).height());
        Write(K::PreSubWidth, Size(P::ShiagariWakuPnl).width());
        Write(K::PreSubHeight, Size(P::ShiagariWakuPnl).height());
    }
}

// Fixes a folded or previewed window in its present size. On a fixed window it does nothing, so
// repeated title clicks queue no further arrangement.
void EffectBuilder::FixByTitle() {
    if (s_.FixedFlg != u"0")
        return;
    Write(K::PreviewFlg, u"0"_s);
    Clear(K::MovSubWidth);
    Clear(K::MovSubHeight);
    Write(K::FixedFlg, u"1"_s);
    ArrangeWith(false, false);
    Call(WindowCall::PlaceOffice);
}

void EffectBuilder::RecommendedArrangement(const QString& position, const QString& side) {
    Log(u"ウィンドウの推奨配置（"_s + side + u"）アイコンをクリック"_s);
    Write(K::Position, position);
    // The main size belonged to the previous arrangement, so it is emptied before the arrangement
    // below applies stored sizes.
    Clear(K::MovMainWidth);
    Clear(K::MovMainHeight);
    ResetPreview(true);
    ArrangeWith(false, true);
    Call(WindowCall::PlaceOffice);
}

// Toggles the question pane. MondaiState "1" means open, and any other value is treated as
// collapsed and opens it.
void EffectBuilder::QuestionPane() {
    if (s_.MondaiState != u"1") {
        Log(u"問題最大化アイコンをクリック"_s);
        Write(K::MondaiState, u"1"_s);
    } else {
        Log(u"問題最小化アイコンをクリック"_s);
        Write(K::MondaiState, u"2"_s);
    }
    // The size is measured before the toggle takes effect: the main pane if the sample has its own
    // place side by side, otherwise the whole window.
    const QSize size = PaneSizes() ? Size(P::MainPnl) : Form();
    Write(K::MovMainWidth, size.width());
    Write(K::MovMainHeight, size.height());
    // Stored sizes are applied only side by side; overlapping, the window keeps its current size
    // although the keys are written.
    ArrangeWith(false, s_.WindowMode == u"1");
}

// One icon has three uses: a sample outside the window is docked back, and a docked one is opened
// or collapsed. Docking back leaves ShiagariState alone, so the sample returns open or collapsed
// as it was.
void EffectBuilder::SamplePane() {
    const bool docked = s_.ShiagariPlacement == u"0";
    if (!docked) {
        Log(u"図・仕上り見本格納アイコンをクリック"_s);
        Write(K::ShiagariPlacement, u"0"_s);
        // Once docked, the pre-fold size refers to the whole window, so the stored main pane size
        // moves to the form keys and the pane keys are emptied.
        Write(K::PreFormWidth, c_.Stored.PreMainWidth);
        Write(K::PreFormHeight, c_.Stored.PreMainHeight);
        ClearPreFoldPanes();
    } else if (s_.ShiagariState != u"1") {
        Log(u"図・仕上り見本最大化アイコンをクリック"_s);
        Write(K::ShiagariState, u"1"_s);
    } else {
        Log(u"図・仕上り見本最小化アイコンをクリック"_s);
        Write(K::ShiagariState, u"2"_s);
    }
    // PaneSizes still sees the old placement, so a sample being docked back is measured as a pane.
    // The width is turned into a window width: with a pane of 392, B() 2, W() 6 and Self() 2, it
    // is 392 + 4 + 6 - 2 = 400.
    if (PaneSizes()) {
        Write(K::MovMainWidth, Size(P::MainPnl).width() + 2 * B() + W() - Self());
        Write(K::MovMainHeight, Size(P::MainPnl).height());
    } else {
        Write(K::MovMainWidth, Form().width());
        Write(K::MovMainHeight, Form().height());
    }
    Add(SaveScroll{ScrollSlot::MovWBScY});
    // Sizes are left alone only when a docked sample is toggled while overlapping. Docking back
    // applies them in both modes.
    ArrangeWith(false, !(s_.WindowMode == u"2" && docked));
    Add(RestoreScroll{ScrollSlot::MovWBScY});
    Call(WindowCall::PlaceOffice);
}

// Gives the sample its place beside the question pane or stacked with it, as the placement says.
// The scroll position is saved before and restored after, because the arrangement between them can
// resize the view.
void EffectBuilder::BesideOrStacked(const QString& placement, const QString& text) {
    Log(text);
    // Leaving the dock, the window width becomes a pane width, the reverse of the sum in
    // SamplePane: 400 + 2 - 4 - 6 = 392 with the same numbers. Later switches between "1" and "2"
    // already start from a pane size.
    if (s_.ShiagariPlacement == u"0") {
        Write(K::MovMainWidth, Form().width() + Self() - 2 * B() - W());
        Write(K::MovMainHeight, Form().height());
    } else {
        Write(K::MovMainWidth, Size(P::MainPnl).width());
        Write(K::MovMainHeight, Size(P::MainPnl).height());
    }
    const bool previewing = s_.PreviewFlg == u"1";
    // A fixed window needs no pre-fold panes. Folded, only the main pane's size across the dock
    // side stays meaningful: width for left dock, height for bottom dock. It is refreshed while
    // previewing and otherwise left as stored, because the folded pane does not show its open
    // size.
    if (s_.FixedFlg == u"1") {
        ClearPreFoldPanes();
    } else if (s_.Position == u"1") {
        Clear(K::PreMainHeight);
        Clear(K::PreSubWidth);
        Clear(K::PreSubHeight);
        if (previewing)
            Write(K::PreMainWidth, Size(P::MainPnl).width());
    } else if (s_.Position == u"2") {
        Clear(K::PreMainWidth);
        Clear(K::PreSubWidth);
        Clear(K::PreSubHeight);
        if (previewing)
            Write(K::PreMainHeight, Size(P::MainPnl).height());
    }
    Add(SaveScroll{ScrollSlot::MovWBScY});
    Write(K::ShiagariPlacement, placement);
    ArrangeWith(false, true);
    Add(RestoreScroll{ScrollSlot::MovWBScY});
    Call(WindowCall::PlaceOffice);
    Call(WindowCall::SetSelfPosition);
}

void EffectBuilder::Detach() {
    Log(u"図・仕上り見本縦表示アイコンをクリック"_s);
    const ArrangementMetrics& m = c_.Metrics;
    // A collapsed sample has no useful size of its own, so the default from the metrics is used.
    const QSize sample = s_.ShiagariState != u"1"
                             ? QSize(m.DPI_SHIAGARI_WIDTH, m.DPI_SHIAGARI_HEIGHT)
                             : Size(P::ShiagariPnl);
    // Centred in a work area of the work area's size, not offset by its origin.
    Write(K::SepSubLeft, RoundHalfToEven((c_.WorkArea.width() - sample.width()) / 2.0));
    // Dividing by 2.0 keeps the half, so an odd gap reaches the rounding whole: a gap of 1621 goes
    // in as 810.5, where integer division would already have cut it to 810.
    Write(K::SepSubTop, RoundHalfToEven((c_.WorkArea.height() - sample.height()) / 2.0));
    Write(K::SepSubWidth, sample.width());
    Write(K::SepSubHeight, sample.height());
    ClearPreFoldPanes();
    // The pane width grows by both borders to become the window's width; the height needs no such
    // change.
    if (PaneSizes()) {
        Write(K::MovMainWidth, Size(P::MainPnl).width() + 2 * B());
        Write(K::MovMainHeight, Size(P::MainPnl).height());
    } else {
        Write(K::MovMainWidth, Form().width());
        Write(K::MovMainHeight, Form().height());
    }
    Write(K::ShiagariPlacement, u"3"_s);
    ArrangeWith(false, true);
    // The separate window's bounds serve this one arrangement. Emptied afterwards, they cannot
    // centre the window again in a later one and undo a move by the user.
    Clear(K::SepSubLeft);
    Clear(K::SepSubTop);
    Clear(K::SepSubWidth);
    Clear(K::SepSubHeight);
    Call(WindowCall::PlaceOffice);
    Call(WindowCall::SetSelfPosition);
    Call(WindowCall::SetDrawZSImage);
}

// Switches between fixed and folded. The scroll position is saved first in both directions, before
// an arrangement can disturb it, and PreviewStart restores it from the same slot.
void EffectBuilder::FoldOrFix() {
    Add(SaveScroll{ScrollSlot::PreWBScY});
    if (s_.FixedFlg != u"1") {
        Log(u"画面を固定するアイコンをクリック"_s);
        Write(K::PreviewFlg, u"0"_s);
        Clear(K::MovSubWidth);
        Clear(K::MovSubHeight);
        Write(K::FixedFlg, u"1"_s);
        ArrangeWith(false, false);
    } else {
        Log(u"画面を折りたたむアイコンをクリック"_s);
        Write(K::PreviewFlg, u"0"_s);
        // Both calls measure the window while it is still open. The sizes must be stored before
        // the folding arrangement, which would leave only folded ones to measure.
        RememberSampleSize();
        RememberPreFoldSizes();
        Write(K::FixedFlg, u"0"_s);
        ArrangeWith(false, true);
    }
    Call(WindowCall::PlaceOffice);
}

// Opens a folded window for as long as the pointer stays on it. FixedFlg remains "0", so
// PreviewFlg alone tells this state from a folded one. A running timer means a preview is already
// open, and another enter event must not start it again.
void EffectBuilder::PreviewStart() {
    if (s_.FixedFlg != u"0" || c_.PreviewTimerActive)
        return;
    Write(K::PreviewFlg, u"1"_s);
    RememberSampleSize();
    ArrangeWith(false, true);
    Call(WindowCall::StartPreviewTimer);
    Call(WindowCall::PlaceOffice);
    Call(WindowCall::BringToFront);
    Add(RestoreScroll{ScrollSlot::PreWBScY});
}

// Runs on the preview timer and folds the window once the pointer has left it.
void EffectBuilder::PreviewEnd() {
    // During a resize the window must not fold under the user's hand; returning before the stop
    // leaves the timer as it is.
    if (c_.ResizeFlg)
        return;
    Call(WindowCall::StopPreviewTimer);
    // The window may have been fixed during the preview. The timer then stays stopped and there is
    // nothing to fold.
    if (s_.FixedFlg == u"1")
        return;
    // With the pointer still inside, the timer starts afresh and the check is made again on its
    // next tick.
    if (PreviewHotArea(s_, a_, W()).contains(c_.Pointer)) {
        Call(WindowCall::StartPreviewTimer);
        return;
    }
    Add(SaveScroll{ScrollSlot::PreWBScY});
    RememberPreFoldSizes();
    ResetPreview(false);
    ArrangeWith(false, true);
    Call(WindowCall::PlaceOffice);
}

// Switches between side by side and overlapping and converts the sizes to the new frame. A
// WindowMode other than "1" counts as overlapping.
void EffectBuilder::ModeSwitch() {
    const bool toSideBySide = s_.WindowMode != u"1";
    // A local copy is needed because the queued write does not change s_. Going side by side, a
    // separate sample window "3" becomes placement "1", and the size sums below must use that new
    // placement.
    QString placement = s_.ShiagariPlacement;
    if (toSideBySide) {
        Log(u"並べて配置アイコンをクリック"_s);
        Add(SetWindowAutoFlg{true});
        Write(K::WindowMode, u"1"_s);
        if (placement == u"3") {
            placement = u"1"_s;
            Write(K::ShiagariPlacement, placement);
        }
        Call(WindowCall::MoveSizeStart);
    } else {
        Log(u"重ねて配置アイコンをクリック"_s);
        Add(SetWindowAutoFlg{false});
        Write(K::WindowMode, u"2"_s);
        Call(WindowCall::MoveSizeStop);
    }
    // With Self() 2 and W() 6, a pane going side by side changes by 4 - 6 = -2 in both directions.
    // A docked window changes by +2 going side by side and by -2 going back.
    const int self = Self();
    if (placement != u"0") {
        const int change = toSideBySide ? 2 * self - W() : W();
        Write(K::MovMainWidth, Size(P::MainPnl).width() + change);
        Write(K::MovMainHeight, Size(P::MainPnl).height() + change);
    } else {
        const int change = toSideBySide ? self : -self;
        Write(K::MovMainWidth, Form().width() + change);
        Write(K::MovMainHeight, Form().height() + change);
    }
    // During a preview the sizes to return to were stored for the old mode, so they are converted
    // as well.
    if (s_.FixedFlg == u"0" && s_.PreviewFlg == u"1") {
        if (placement != u"0") {
            const int change = toSideBySide ? 2 * self - W() : W();
            // A stored 0 means there is no size and must stay 0; adding the change would turn it
            // into a tiny or negative size. With a change of -2, 400 becomes 398 and 0 stays 0.
            const auto adjusted = [change](int size) { return size != 0 ? size + change : 0; };
            Write(K::PreFormWidth, adjusted(c_.Stored.PreMainWidth));
            Write(K::PreFormHeight, adjusted(c_.Stored.PreMainHeight));
        } else {
            const int change = toSideBySide ? self : -self;
            Write(K::PreFormWidth, Form().width() + change);
            Write(K::PreFormHeight, Form().height() + change);
        }
    }
    ArrangeWith(false, true);
    Call(WindowCall::SetSelfPosition);
    Call(WindowCall::SetDrawZSImage);
    Call(WindowCall::PlaceOffice);
}

void EffectBuilder::LoadLayout() {
    const std::vector<KeyWrite> writes = StateWrites(c_.LayoutConditions);
    // Without a saved layout there is nothing to load; the arrangement stays as it is.
    if (std::all_of(writes.begin(), writes.end(),
                    [](const KeyWrite& write) { return write.Value.isEmpty(); }))
        return;
    // One value that is not empty is enough to load, and then the empty ones are written too, so
    // no old state mixes with the loaded one.
    for (const KeyWrite& write : writes)
        Add(write);
    ArrangeWith(true, true);
}

// First arrangement of a test screen. The sizes come from the layout file only if SizeReadFlg is
// set, and the sample image is reloaded after the arrangement so that it meets the final pane
// size.
void EffectBuilder::SetScreenAlignStart() {
    Call(WindowCall::ReselectViewerLists);
    ArrangeWith(c_.SizeReadFlg, true);
    Call(WindowCall::ReloadSampleImage);
    // The pair "18" and "20" is the plain case. WINDOW replaces the first with "17" and PAGE the
    // second with "19", so at most one icon differs.
    if (c_.DisplayMethod == u"WINDOW")
        Add(SetFitIcons{u"17"_s, u"20"_s});
    else if (c_.DisplayMethod == u"PAGE")
        Add(SetFitIcons{u"18"_s, u"19"_s});
    else
        Add(SetFitIcons{u"18"_s, u"20"_s});
}

ControlEffect EffectBuilder::Build(ArrangementAction action) {
    using A = ArrangementAction;
    // There is no default branch, so a compiler that checks enum switches can point out an action
    // without a handler. Such an action would give an effect without steps.
    switch (action) {
        case A::LeftIconImgClick:
            RecommendedArrangement(u"1"_s, u"左"_s);
            break;
        case A::BottomIconImgClick:
            RecommendedArrangement(u"2"_s, u"下"_s);
            break;
        case A::ToiMimMaxImgClick:
            QuestionPane();
            break;
        case A::ShiagariMimMaxImgClick:
            SamplePane();
            break;
        case A::TateImgClick:
            BesideOrStacked(u"1"_s, u"図・仕上り見本縦表示アイコンをクリック"_s);
            break;
        case A::YokoImgClick:
            BesideOrStacked(u"2"_s, u"図・仕上り見本横表示アイコンをクリック"_s);
            break;
        case A::ShiagariOutBtnClick:
            Detach();
            break;
        case A::PrintImgClick:
            FoldOrFix();
            break;
        case A::MidashiTopPnlClick:
            FixByTitle();
            break;
        case A::TitleMouseDown:
            // With WindowAutoFlg set, which ModeSwitch does for side by side, pressing the title
            // does nothing. Otherwise the move starts and a folded window is fixed as well.
            if (!a_.WindowAutoFlg) {
                Call(WindowCall::StartSystemMove);
                FixByTitle();
            }
            break;
        case A::MidashiTopPnlMouseEnter:
            PreviewStart();
            break;
        case A::PreviewTimerTimer:
            PreviewEnd();
            break;
        case A::WindowImgClick:
            ModeSwitch();
            break;
        case A::SaveImgClick:
            Log(u"ウィンドウ配置の保存アイコンをクリック"_s);
            // Saves the state and sizes as they are now; no arrangement follows, since the window
            // does not change.
            Add(WriteLayout{LayoutFileEntries(s_, a_, c_.Separate)});
            break;
        case A::LoadImgClick:
            Log(u"ウィンドウ配置の読込アイコンをクリック"_s);
            LoadLayout();
            break;
        case A::SetScreenAlignStart:
            SetScreenAlignStart();
            break;
    }
    // A member is not moved implicitly on return, so without std::move the list of steps would be
    // copied. The builder is left without a usable effect.
    return std::move(effect_);
}

}  // namespace

// The screen area that keeps a preview open. Docked or overlapping it is the whole window;
// otherwise it is the question part with its splitter, so moving onto the sample lets the preview
// end.
QRect PreviewHotArea(const ArrangementState& s, const Arrangement& a, int frameWidth) {
    if (s.ShiagariPlacement == u"0" || s.WindowMode != u"1")
        return a.FormBounds;
    // The question part of the window and the splitter beside it, on the screen.
    QRect area = a.Panels[P::MainPnl].Bounds.translated(a.FormBounds.topLeft());
    // The area grows towards the splitter. A pane 300 wide in a window at x = 100 spans 100 to
    // 399, as QRect's right edge is inclusive, and a frame width of 6 extends it to 405. Bottom
    // dock grows upwards for placement "1" and downwards for the others.
    const bool left = s.Position == u"1";
    if (left)
        area.setRight(area.right() + frameWidth);
    else if (s.ShiagariPlacement == u"1")
        area.setTop(area.top() - frameWidth);
    else
        area.setBottom(area.bottom() + frameWidth);
    return area;
}

// The builder is a temporary that borrows both arguments for this call only.
ControlEffect ArrangementActionEffect(ArrangementAction action, const ControlContext& context,
                                      const Arrangement& current) {
    return EffectBuilder(context, current).Build(action);
}

}  // namespace kd
