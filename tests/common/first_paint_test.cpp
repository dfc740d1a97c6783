/*
 * Checks that CallAfterFirstPaint calls its function once, after each given window has been
 * painted or hidden, and not at all when the first window is destroyed before that. The tests show
 * real widgets and let the event loop run, using a paint counter to know when a window has been
 * drawn.
 */
#include "common/first_paint.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <memory>

namespace kd {
namespace {

class Paints : public QObject {
public:
    explicit Paints(QWidget* window) { window->installEventFilter(this); }
    int Count = 0;

protected:
    // Returning false lets the event go on to the window, so counting does not prevent the
    // painting.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++Count;
        return false;
    }
};

TEST(CallAfterFirstPaint, WaitsForEveryWindowAndCallsOnce) {
    QWidget main;
    QWidget page;
    main.resize(200, 100);
    page.resize(100, 50);
    Paints mainPaints(&main);
    int calls = 0;
    CallAfterFirstPaint({&main, &page}, [&] { ++calls; });

    main.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainPaints.Count > 0; }, 5000));
    // Runs calls already queued by the main window's paint, so that a premature one would be
    // counted before the check for 0.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(calls, 0) << "the page is not on the screen yet";

    page.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 5000));
    main.repaint();
    page.repaint();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(calls, 1);
}

TEST(CallAfterFirstPaint, WindowHiddenBeforeItsPaintCountsAsPainted) {
    QWidget main;
    QWidget page;
    main.resize(200, 100);
    page.resize(100, 50);
    main.show();
    page.show();
    int calls = 0;
    CallAfterFirstPaint({&main, &page}, [&] { ++calls; });
    page.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 5000));
}

TEST(CallAfterFirstPaint, NothingIsCalledOnceTheFirstWindowIsGone) {
    auto main = std::make_unique<QWidget>();
    QWidget page;
    page.resize(100, 50);
    Paints pagePaints(&page);
    int calls = 0;
    CallAfterFirstPaint({main.get(), &page}, [&] { ++calls; });
    main.reset();
    page.show();
    // Waiting for the page's paint makes the 0 below meaningful: the remaining window was painted
    // and still nothing was called.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagePaints.Count > 0; }, 5000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace kd
