// The arrangements of the practical test window on a real desktop, driven with the real pointer:
// where the window lies and which part of it exists (its shape), read back from the window system,
// the fold → preview → fold cycle, and dragging its border, its splitters and its title.
#include "practical/practical_window.h"

#include "clock/exam_clock.h"
#include "office_recorder.h"
#include "platform/display_screen.h"
#include "platform/fake_program_launcher.h"
#include "practical/answer_status/answer_status_test_support.h"
#include "practical/practical_window_controls.h"
#include "practical/viewer/icon_button.h"
#include "practical/viewer/sample_window.h"
#include "support/x11_screen.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kWaitMs = 20000;
const QString kSetup = u"system/2/setup.ini"_s;
const QString kScreen = u"画面情報"_s;

QString Describe(const QRegion& region) {
    QStringList rects;
    for (const QRect& r : region)
        rects << u"(%1, %2, %3 x %4)"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return rects.join(u' ');
}

QPoint Centre(const QWidget* widget) {
    return widget->mapToGlobal(widget->rect().center());
}

// Hand-computed figures below hold for the test screen: a 1920 × 1080 work area at (0, 0) at 96
// pixels per inch, so b = 3 and W = 5.
class ArrangementDesktopTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(CurrentDisplayScreen().WorkArea(), QRect(0, 0, 1920, 1080));
        window_ = std::make_unique<TfrmKDMainZ>(u"2"_s);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window_->Clock().ShikenTimer.isActive(); }, kWaitMs));
        ASSERT_TRUE(ArrivesAt(QRect(-3, -3, 365, 1086)));
    }

    // The window's own controls: the separate sample window has some of the same names.
    QWidget* Child(const char* name) const {
        return FindPaneIcon(window_->Controls(), QString::fromLatin1(name));
    }
    QWidget* PanelOf(Panel panel) const { return window_->Controls()[panel]; }

    // The window lies at `bounds` on the screen, and Qt knows it there too.
    bool ArrivesAt(const QRect& bounds) const {
        return QTest::qWaitFor(
            [&] {
                return screen_.Geometry(window_->winId()) == bounds &&
                       window_->geometry() == bounds;
            },
            kWaitMs);
    }
    QRect OnScreen() const { return screen_.Geometry(window_->winId()); }

    // The window manager takes the pointer a moment after the press that hands it the window, and
    // a pointer that got there before it is not seen to move: it keeps moving to `to` until the
    // window lies at `bounds`.
    bool DragWindowTo(QPoint to, const QRect& bounds) const {
        return QTest::qWaitFor(
            [&] {
                screen_.MovePointer(to + QPoint(1, 1));
                screen_.MovePointer(to);
                return OnScreen() == bounds;
            },
            kWaitMs);
    }
    // The left button pressed at `from` and let go at `to` once the window manager has the window
    // at `bounds`.
    void DragWindow(QPoint from, QPoint to, const QRect& bounds) const {
        screen_.MovePointer(from);
        screen_.PressButton();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->ResizeFlg; }, kWaitMs));
        EXPECT_TRUE(DragWindowTo(to, bounds)) << testing::PrintToString(OnScreen());
        screen_.ReleaseButton();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window_->ResizeFlg; }, kWaitMs));
    }

    // Each icon logs its click: the click has been handled once its line is there.
    void ClickOn(const char* name) const {
        const qsizetype lines = LogLines();
        screen_.Click(Centre(Child(name)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return LogLines() > lines; }, kWaitMs)) << name;
    }
    qsizetype LogLines() const { return folder_.Log(u"2"_s).count(u'\n'); }

    QString Screen(const QString& key) const { return folder_.Folder.Ini(kSetup, kScreen, key); }

    PracticalExamFolder folder_;
    FakeProgramLauncher launcher_;
    OfficeRecorder office_;
    X11Screen screen_;
    std::unique_ptr<TfrmKDMainZ> window_;
};

TEST_F(ArrangementDesktopTest, EachIconClickedInTurnPutsTheWindowWhereItsArrangementSays) {
    struct Row {
        const char* icon;
        QRect bounds;
        QRegion shape;  // empty: the whole window
        std::optional<Panel> pane = std::nullopt;
        bool paneShown = true;
    };
    const Row rows[] = {
        // Bottom, nothing stored: 2b + 250 high, its top 250 + b above the work area's bottom.
        {"BottomIconImg", {-3, 827, 1926, 256}, {}},
        // The panes keep the window's size (written as 移動後メイン: 1926 × 256).
        {"ToiMimMaxImg", {-3, 827, 1926, 256}, {}, Panel::MondaiNaiyoPnl, false},
        {"ToiMimMaxImg", {-3, 827, 1926, 256}, {}, Panel::MondaiNaiyoPnl, true},
        {"ShiagariMimMaxImg", {-3, 827, 1926, 256}, {}, Panel::ShiagariNaiyoPnl, false},
        {"ShiagariMimMaxImg", {-3, 827, 1926, 256}, {}, Panel::ShiagariNaiyoPnl, true},
        // Beside: the whole work area, the question strip 256 high at 3 + 1080 − 256 with the
        // splitter 5 above it; the sample column 1920 − 1556 − 5 = 359 wide and its splitter.
        {"TateImg", {-3, -3, 1926, 1086}, QRegion(3, 3, 364, 819) + QRegion(3, 822, 1923, 261)},
        // Stacked: the strip 256 high and the sample 365 above it, the top 1083 − 621.
        {"YokoImg", {-3, 462, 1926, 621}, {}},
        // Docked back at the question strip's height.
        {"ShiagariMimMaxImg", {-3, 827, 1926, 256}, {}},
        {"LeftIconImg", {-3, -3, 365, 1086}, {}},
        // Overlapping: 365 − 3 wide, at the work area's height.
        {"WindowImg", {-3, -3, 362, 1086}, {}},
        // The sample goes into its own window; this one keeps its size.
        {"ShiagariOutBtn", {-3, -3, 362, 1086}, {}},
        // Side by side again, the sample beside: the column (362 − 6) + 6 − 5 = 357 wide, then
        // 5 and 365 for the sample.
        {"WindowImg", {-3, -3, 727, 1086}, {}},
        // Below the Office window: the question column 357 wide, the sample strip 365 high at
        // the bottom, its splitter at 1086 − 365 in the sample column.
        {"YokoImg", {-3, -3, 1926, 1086}, QRegion(3, 3, 362, 721) + QRegion(3, 724, 1923, 359)},
        {"TateImg", {-3, -3, 727, 1086}, {}},
        // Folded beside, the border kept: 2b + 26 and the sample column 359 wide as it was.
        {"PrintImg", {-3, -3, 391, 1086}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.icon);
        const bool detach = QString::fromLatin1(row.icon) == u"ShiagariOutBtn"_s;
        const QSize sample = window_->Current.Panels[Panel::ShiagariPnl].Bounds.size();
        ClickOn(row.icon);
        EXPECT_TRUE(ArrivesAt(row.bounds))
            << "on the screen: " << testing::PrintToString(OnScreen());
        const QRegion expected =
            row.shape.isEmpty() ? QRegion(QRect(QPoint(0, 0), row.bounds.size())) : row.shape;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return screen_.Shape(window_->winId()) == expected; }, kWaitMs))
            << "shape: " << Describe(screen_.Shape(window_->winId())).toStdString();
        if (row.pane)
            EXPECT_EQ(window_->Controls()[*row.pane]->isVisible(), row.paneShown);
        if (detach) {
            // Centred in the work area's size at the sample pane's size, 10 larger.
            const QRect separate(qRound((1920 - sample.width()) / 2.0),
                                 qRound((1080 - sample.height()) / 2.0), sample.width() + 10,
                                 sample.height() + 10);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return screen_.Geometry(window_->priKDSM0010Form->winId()) == separate; },
                kWaitMs))
                << testing::PrintToString(screen_.Geometry(window_->priKDSM0010Form->winId()));
        }
    }
    EXPECT_EQ(Screen(u"全体表示フラグ"_s), u"0"_s);
}

TEST_F(ArrangementDesktopTest, FoldedAtTheBottomItOpensUnderThePointerAndFoldsWhenItLeaves) {
    const QRect open(-3, 827, 1926, 256);
    // Folded without a border: a strip 26 high along the bottom of the work area.
    const QRect strip(0, 1054, 1920, 26);
    ClickOn("BottomIconImg");
    ASSERT_TRUE(ArrivesAt(open));
    ClickOn("PrintImg");
    ASSERT_TRUE(ArrivesAt(strip));

    screen_.MovePointer({960, 1066});
    EXPECT_TRUE(ArrivesAt(open)) << "opens at the size it had before folding";
    EXPECT_EQ(Screen(u"プレビュー表示フラグ"_s), u"1"_s);
    screen_.MovePointer({960, 300});
    EXPECT_TRUE(ArrivesAt(strip)) << "folds once the pointer is away";
    EXPECT_EQ(Screen(u"プレビュー表示フラグ"_s), u"0"_s);

    // A splitter dragged during the preview holds it open, however far the pointer goes.
    screen_.MovePointer({960, 1066});
    ASSERT_TRUE(ArrivesAt(open));
    screen_.MovePointer(Centre(PanelOf(Panel::MSSlr)));
    screen_.PressButton();
    screen_.MovePointer({1200, 300});
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->ResizeFlg; }, kWaitMs));
    QSignalSpy ticks(&window_->PreviewTimer, &QTimer::timeout);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 2; }, kWaitMs));
    EXPECT_EQ(OnScreen(), open);
    screen_.ReleaseButton();
    EXPECT_TRUE(ArrivesAt(strip)) << "folds after the splitter is let go";

    // A click on the title fixes the previewed window open.
    screen_.MovePointer({960, 1066});
    ASSERT_TRUE(ArrivesAt(open));
    screen_.Click(Centre(PanelOf(Panel::MidashiTopPnl)));
    screen_.MovePointer({960, 300});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window_->PreviewTimer.isActive(); }, kWaitMs));
    EXPECT_EQ(OnScreen(), open);
    EXPECT_EQ(Screen(u"全体表示フラグ"_s), u"1"_s);
    const QString log = folder_.Log(u"2"_s);
    EXPECT_EQ(log.count(u"KDMainZ：画面を折りたたむアイコンをクリック"_s), 1);
}

TEST_F(ArrangementDesktopTest, BorderDragSizesTheWindowWithinItsTrackingLimits) {
    // The right edge is the border's 3 pixels at 365 − 3 on the screen.
    office_.Calls.clear();
    DragWindow({360, 500}, {700, 500}, QRect(-3, -3, 365 + 340, 1086));
    EXPECT_TRUE(ArrivesAt(QRect(-3, -3, 365 + 340, 1086)));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return PanelOf(Panel::MainPnl)->width() == 705 - 6; }, kWaitMs))
        << "the panels follow";
    EXPECT_TRUE(office_.Calls.contains(u"PlaceOfficeWindow(0)"_s)) << "the office window follows";

    // At most the work area less the office window's least width: 1920 + 6 − 90.
    DragWindow({700, 500}, {1919, 500}, QRect(-3, -3, 1836, 1086));
    EXPECT_TRUE(ArrivesAt(QRect(-3, -3, 1836, 1086)));
}

TEST_F(ArrangementDesktopTest, SplitterOfTheLeftLShapeMovesTheCutLive) {
    ClickOn("YokoImg");
    const QRegion before = QRegion(3, 3, 362, 721) + QRegion(3, 724, 1923, 359);
    ASSERT_TRUE(ArrivesAt(QRect(-3, -3, 1926, 1086)));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return screen_.Shape(window_->winId()) == before; }, kWaitMs));
    office_.Calls.clear();

    // The splitter right of the 357-wide question column, 100 to the right: while the button is
    // still down, the column is 457 wide and the cut lies at 457 + 5 + 3.
    const QPoint bar = Centre(PanelOf(Panel::MSSlr));
    screen_.MovePointer(bar);
    screen_.PressButton();
    screen_.MovePointer(bar + QPoint(100, 0));
    const QRegion during = QRegion(3, 3, 462, 721) + QRegion(3, 724, 1923, 359);
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen_.Shape(window_->winId()) == during; }, kWaitMs))
        << Describe(screen_.Shape(window_->winId())).toStdString();
    EXPECT_EQ(PanelOf(Panel::MainPnl)->width(), 457);
    EXPECT_TRUE(window_->ResizeFlg);
    EXPECT_TRUE(office_.Calls.contains(u"PlaceOfficeWindow(0)"_s)) << "the office window follows";
    screen_.ReleaseButton();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window_->ResizeFlg; }, kWaitMs));
    EXPECT_EQ(screen_.Shape(window_->winId()), during);
}

// Records the places the window system reports for a window.
class MoveRecorder : public QObject {
public:
    explicit MoveRecorder(QWidget* window) { window->installEventFilter(this); }
    QList<QPoint> Places;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move)
            Places << static_cast<QWidget*>(watched)->geometry().topLeft();
        return false;
    }
};

TEST_F(ArrangementDesktopTest, SideBySideTheWindowReturnsToItsDockOverlappingItStaysWherePut) {
    const auto moveFromOutside = [&](QPoint to) {
        QProcess::execute(u"xdotool"_s, {u"windowmove"_s, QString::number(window_->winId()),
                                         QString::number(to.x()), QString::number(to.y())});
    };
    MoveRecorder moves(window_.get());
    moveFromOutside({200, 300});
    EXPECT_TRUE(QTest::qWaitFor([&] { return moves.Places.contains(QPoint(200, 300)); }, kWaitMs));
    EXPECT_TRUE(ArrivesAt(QRect(-3, -3, 365, 1086))) << "clamped back to the dock";

    ClickOn("WindowImg");
    ASSERT_TRUE(ArrivesAt(QRect(-3, -3, 362, 1086)));
    moveFromOutside({200, 300});
    EXPECT_TRUE(ArrivesAt(QRect(200, 300, 362, 1086)));

    // The title bar drags the overlapping window.
    const QPoint title = Centre(PanelOf(Panel::MidashiTopPnl));
    DragWindow(title, title + QPoint(150, 60), QRect(350, 360, 362, 1086));
    EXPECT_TRUE(ArrivesAt(QRect(350, 360, 362, 1086)));
}

}  // namespace
}  // namespace kd
