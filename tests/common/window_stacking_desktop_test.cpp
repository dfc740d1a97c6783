// The program's windows under a real window manager: owned windows above their owners, boxes above
// the window they belong to, and the whole program above other programs only while it is topmost.
#include "common/base_form.h"
#include "common/exception_handler.h"
#include "common/message_box.h"
#include "common/window_stacking.h"
#include "support/x11_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kWaitMs = 10000;

// winId() makes Qt create the native window if the widget has none yet.
XWindowId Id(const QWidget& window) {
    return XWindowId(window.winId());
}

QPoint Centre(const QWidget& window) {
    return window.frameGeometry().center();
}

// A full-screen window of the program with a smaller page of its own in the middle.
class OwnedWindows : public testing::Test {
protected:
    // The page gets main_ as its owner and is centred on it: (1920 − 800) / 2 = 560 and (1080 −
    // 600) / 2 = 240. The window manager restacks in its own time, so the constructor waits for
    // the order before a test starts.
    OwnedWindows() : page_(&main_, Qt::Window) {
        main_.setGeometry(0, 0, 1920, 1080);
        page_.setGeometry(560, 240, 800, 600);
        main_.show();
        page_.show();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return screen_.IsAbove(Id(page_), Id(main_)); }, kWaitMs));
    }

    X11Screen screen_;
    // Declared before page_, which is its child, so that page_ is destroyed first and leaves its
    // parent. In the other order main_ would delete page_, which is a member and not on the heap.
    TfrmKDForm main_;
    TfrmKDForm page_;
};

TEST_F(OwnedWindows, PageStaysAboveItsOwnerWhenTheOwnerIsActivated) {
    screen_.Activate(Id(main_));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main_; }, kWaitMs));
    EXPECT_TRUE(screen_.IsAbove(Id(page_), Id(main_)));
    EXPECT_EQ(screen_.WindowAt(Centre(page_)), Id(page_));
}

TEST_F(OwnedWindows, BoxesOpenAboveTheWindowTheyBelongTo) {
    struct Row {
        const char* name;
        std::function<void()> show;
    };
    // The second row names no owner: its box belongs to the active window, which is why page_ is
    // activated and waited for before each row.
    const Row rows[] = {
        {"coded message over its owner",
         [&] { ShowCodedMessage(&page_, nullptr, u"E11試験ファイルが存在しません。"_s); }},
        {"error handler's box over the active window",
         [] { HandleException(u"'abc' は有効な整数ではありません。"_s); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        screen_.Activate(Id(page_));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeWindow() == &page_; }, kWaitMs));
        bool shown = false;
        // The box runs a modal loop, and row.show() returns only when it closes. The timer is
        // therefore set first and fires inside that loop, where it checks the box and clicks its
        // first button to end it.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box != nullptr && box->objectName() == u"MessageBox"_s);
            shown = QTest::qWaitFor(
                [&] {
                    return screen_.IsAbove(Id(*box), Id(page_)) &&
                           screen_.WindowAt(Centre(*box)) == Id(*box);
                },
                kWaitMs);
            static_cast<QMessageBox*>(box)->buttons().first()->click();
        });
        row.show();
        EXPECT_TRUE(shown) << "the box is above its window and shows at its centre";
    }
}

// Another program's window on the same screen.
class OtherProgram {
public:
    // The window of 400 × 100 at (760, 490) has its centre at (960, 540), the point that the test
    // probes. A window not listed in ours is taken for the other program's; after a timeout
    // Window() stays 0, which the caller has to check.
    explicit OtherProgram(const X11Screen& screen, const QList<XWindowId>& ours) {
        process_.start(u"xmessage"_s, {u"-geometry"_s, u"400x100+760+490"_s, u"other program"_s});
        QTest::qWaitFor(
            [&] {
                for (XWindowId window : screen.Stacking()) {
                    if (!ours.contains(window))
                        window_ = window;
                }
                return window_ != 0;
            },
            kWaitMs);
    }
    // Waiting after kill() lets the process end before process_ is destroyed.
    ~OtherProgram() {
        process_.kill();
        process_.waitForFinished();
    }
    XWindowId Window() const { return window_; }

private:
    QProcess process_;
    XWindowId window_ = 0;
};

TEST(ProgramWindowsTopmost, OtherProgramsGoAboveOnlyWhileItIsOff) {
    X11Screen screen;
    TfrmKDForm main;
    main.setGeometry(0, 0, 1920, 1080);
    main.show();
    // Once main is the sole window on the screen, the next new one must be the other program's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.Stacking().size() == 1; }, kWaitMs));
    const OtherProgram other(screen, {Id(main)});
    ASSERT_NE(other.Window(), 0u);

    struct Row {
        const char* name;
        bool topmost;
        bool otherAbove;
    };
    // The rows run in order on the same windows, so the last one proves that topmost can be
    // switched back on.
    const Row rows[] = {
        {"topmost", true, false},
        {"practical test: off", false, true},
        {"back on", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetProgramWindowsTopmost(row.topmost);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return screen.HasState(Id(main), u"_NET_WM_STATE_ABOVE"_s) == row.topmost; },
            kWaitMs));
        // Activating asks the window manager to bring the other window forward; while topmost is
        // on, main has to stay above it all the same.
        screen.Activate(other.Window());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return screen.IsAbove(other.Window(), Id(main)) == row.otherAbove &&
                       (screen.WindowAt({960, 540}) == other.Window()) == row.otherAbove;
            },
            kWaitMs));
    }
    // QWidget::setWindowFlags hides a window, so a main that is still visible shows that the state
    // was switched in place.
    EXPECT_TRUE(main.isVisible()) << "the window was not recreated";
}

}  // namespace
}  // namespace kd
