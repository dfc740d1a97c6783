/*
 * Drives the arrangement's action handlers against an in-memory window and follows it through
 * folding, previewing and fixing. An action builds a context from the stored keys and flags, gets
 * a log line and a list of steps from ArrangementActionEffect, and applies the steps in order. The
 * state is not held separately but read from the stored texts whenever it is needed. Between
 * actions the tests change the scroll offset, the resize flag and the form's bounds by hand.
 */
#include "practical/arrangement/arrangement_controls.h"

#include "arrangement_fixture.h"

#include <gtest/gtest.h>

#include <QHash>

#include <variant>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

using namespace test;
using A = ArrangementAction;

// A window reduced to what the handlers touch: the keys of 画面情報, the arrangement it shows,
// the preview timer, the question page's scroll offset and the log.
class FakeWindow {
public:
    // The start values must be stored before arranging, because the Arrange step reads the state
    // from them.
    FakeWindow() {
        for (const KeyWrite& write : StartValueWrites())
            ini_[write.Key] = write.Value;
        Apply(Arrange{false, true});
    }

    void Do(A action, QPoint pointer = {}) {
        ControlContext context;
        context.State = State();
        context.Stored = StoredSizesFromTexts(Reader());
        context.Metrics = MetricsForDpi(96);
        context.WorkArea = kWorkArea;
        context.PreviewTimerActive = TimerActive;
        context.ResizeFlg = Resizing;
        context.Pointer = pointer;
        const ControlEffect effect = ArrangementActionEffect(action, context, Window);
        if (!effect.LogLine.isEmpty())
            Log.append(effect.LogLine);
        for (const ArrangementStep& step : effect.Steps)
            Apply(step);
    }

    // One 500 ms tick of the preview timer, when it runs.
    void Tick(QPoint pointer) {
        // Once a handler has stopped the timer, further ticks do nothing.
        if (TimerActive)
            Do(A::PreviewTimerTimer, pointer);
    }

    ArrangementState State() const { return StateFromTexts(Reader()); }
    QString Key(ArrangementKey key) const { return ini_.value(key); }

    Arrangement Window;
    bool TimerActive = false;
    bool Resizing = false;
    int PageScroll = 0;
    QStringList Log;

private:
    // The returned reader refers to this window and must not outlive it. A missing key gives null
    // text.
    ArrangementReader Reader() const {
        return [this](ArrangementKey key) { return ini_.value(key); };
    }

    void Apply(const ArrangementStep& step) {
        if (const auto* write = std::get_if<KeyWrite>(&step)) {
            ini_[write->Key] = write->Value;
        } else if (const auto* arrange = std::get_if<Arrange>(&step)) {
            // Reads the keys at this moment, so key writes earlier in the same list of steps
            // already count. Moving an Arrange step ahead of them would lay out the old state.
            ArrangeInput input = Input(State(), kWorkArea, StoredSizesFromTexts(Reader()));
            input.ApplySizes = arrange->ApplySizes;
            // Before the first arrangement there are no panels to carry over, so the design sizes
            // serve as the starting point.
            const Arrangement current =
                Window.Panels == PanelTree{} ? DesignArrangement(input.Metrics) : Window;
            Window = ArrangeWindows(input, current);
        } else if (const auto* call = std::get_if<WindowCall>(&step)) {
            // Timer calls are the ones with an effect here; they set the flag that Tick and the
            // next context read.
            if (*call == WindowCall::StartPreviewTimer)
                TimerActive = true;
            if (*call == WindowCall::StopPreviewTimer)
                TimerActive = false;
        } else if (const auto* save = std::get_if<SaveScroll>(&step)) {
            saved_[save->Slot] = PageScroll;
        } else if (const auto* restore = std::get_if<RestoreScroll>(&step)) {
            // A slot that was never saved restores 0.
            PageScroll = saved_.value(restore->Slot);
        }
    }

    QHash<ArrangementKey, QString> ini_;
    QHash<ScrollSlot, int> saved_;
};

// The window reaches 3 pixels past the work area: 787 + 256 = 1043, against 1014 + 26 = 1040 for
// the strip.
const QRect kBottomWindow(-3, 787, 1926, 256);
const QRect kBottomStrip(0, 1014, 1920, 26);
const QPoint kOnTheWindow(100, 900);
const QPoint kAway(100, 100);

TEST(PreviewCycle, FoldPreviewAndFoldAgainWithThePointer) {
    FakeWindow w;
    w.Do(A::BottomIconImgClick);
    EXPECT_EQ(w.Window.FormBounds, kBottomWindow);

    w.PageScroll = 120;
    w.Do(A::PrintImgClick);
    // Both flags at 0 mean folded. A preview is FixedFlg 0 with PreviewFlg 1, and a fixed window
    // is FixedFlg 1 with PreviewFlg 0.
    EXPECT_EQ(w.State().FixedFlg, u"0");
    EXPECT_EQ(w.State().PreviewFlg, u"0");
    EXPECT_EQ(w.Window.FormBounds, kBottomStrip);
    // Clears the offset, so that finding 120 after the preview opens proves it was saved on
    // folding and restored.
    w.PageScroll = 0;

    // The pointer on the strip opens the window at the size it had before folding.
    w.Do(A::MidashiTopPnlMouseEnter);
    EXPECT_EQ(w.State().PreviewFlg, u"1");
    EXPECT_EQ(w.Window.FormBounds, kBottomWindow);
    EXPECT_EQ(w.Window.Panels[Panel::MainPnl].Bounds.width(), 1148);
    EXPECT_TRUE(w.TimerActive);
    EXPECT_EQ(w.PageScroll, 120);

    // y = 900 lies between 787 and 1043, so the pointer is on the window and the preview stays
    // open.
    w.Tick(kOnTheWindow);
    EXPECT_EQ(w.State().PreviewFlg, u"1");
    EXPECT_TRUE(w.TimerActive);

    // Dragging a splitter or the border never folds the window.
    w.Resizing = true;
    w.Tick(kAway);
    EXPECT_EQ(w.State().PreviewFlg, u"1");
    EXPECT_TRUE(w.TimerActive);
    w.Resizing = false;

    // The candidate makes the preview taller; that becomes the next preview's size.
    MoveForm(w.Window, QRect(-3, 643, 1926, 400), MetricsForDpi(96));
    // The taller window spans 643 to 1043, so y = 100 is still outside. Folding stores the height
    // of 400, which the next preview opens with.
    w.Tick(kAway);
    EXPECT_EQ(w.State().PreviewFlg, u"0");
    EXPECT_FALSE(w.TimerActive);
    EXPECT_EQ(w.Window.FormBounds, kBottomStrip);
    EXPECT_EQ(w.Key(ArrangementKey::PreFormHeight), u"400");

    w.Do(A::MidashiTopPnlMouseEnter);
    EXPECT_EQ(w.Window.FormBounds, QRect(-3, 643, 1926, 400));

    // Fixed during the preview: the window stays as it is and the next tick ends the timer.
    w.Do(A::PrintImgClick);
    // The icon toggles: the same click that folded the fixed window now fixes the previewed one.
    EXPECT_EQ(w.State().FixedFlg, u"1");
    EXPECT_EQ(w.State().PreviewFlg, u"0");
    EXPECT_EQ(w.Window.FormBounds, QRect(-3, 643, 1926, 400));
    w.Tick(kAway);
    EXPECT_FALSE(w.TimerActive);
    EXPECT_EQ(w.Window.FormBounds, QRect(-3, 643, 1926, 400));

    // Pointer entries and timer ticks return an empty log line, so the three icon clicks are all
    // that is recorded.
    EXPECT_EQ(w.Log, (QStringList{u"KDMainZ：ウィンドウの推奨配置（下）アイコンをクリック"_s,
                                  u"KDMainZ：画面を折りたたむアイコンをクリック"_s,
                                  u"KDMainZ：画面を固定するアイコンをクリック"_s}));
}

TEST(PreviewCycle, TheTitleFixesAFoldedWindow) {
    FakeWindow w;
    w.Do(A::PrintImgClick);
    // With the start values the window stands on the left, so it folds to a column 26 wide instead
    // of a strip.
    EXPECT_EQ(w.Window.FormBounds, QRect(0, 0, 26, 1040));
    w.Do(A::MidashiTopPnlMouseEnter);
    EXPECT_EQ(w.Window.FormBounds, QRect(-3, -3, 365, 1046));
    w.Do(A::MidashiTopPnlClick);
    EXPECT_EQ(w.State().FixedFlg, u"1");
    EXPECT_EQ(w.Window.FormBounds, QRect(-3, -3, 365, 1046));
    // Here (100, 100) lies inside the window, which spans −3 to 362 across. The tick ends the
    // timer because the window is fixed, not because the pointer left.
    w.Tick(kAway);
    EXPECT_FALSE(w.TimerActive);
    EXPECT_EQ(w.State().FixedFlg, u"1");
}

}  // namespace
}  // namespace kd
