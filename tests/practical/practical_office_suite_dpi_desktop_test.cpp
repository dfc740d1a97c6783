// The office suite's window beside the practical test window on a screen of 120 dots per inch,
// where the window's pixels are 1.25 of the screen's: the window system places the suite's window
// in the screen's pixels.
#include "practical_office_suite_fixture.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST_F(PracticalOfficeSuiteTest, TheSpreadsheetWindowIsDockedInTheScreensPixels) {
    ASSERT_EQ(CurrentDisplayScreen().WorkArea(), QRect(0, 0, 1536, 864)) << "1920 × 1080 / 1.25";
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    OpenStartFile();
    ASSERT_NO_FATAL_FAILURE(FindCalc());
    // The window at x = -3, 365 wide, is at -4 … 451 on the screen; the suite's window takes
    // 362 × 1.25 = 452.5 (452, to even) … 1920.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return Calc() == QRect(452, 0, 1468, 1080) && Window().x() + Window().width() == 452;
        },
        kSuiteMs))
        << "window " << testing::PrintToString(Window()) << ", suite "
        << testing::PrintToString(Calc());

    // The candidate narrows the suite's window from its left edge: the window widens to it.
    const QRect before = Calc();
    TypeKeys({u"mousemove"_s, QString::number(before.x()), u"500"_s, u"mousedown"_s, u"1"_s});
    TypeKeys({u"mousemove"_s, u"700"_s, u"500"_s});
    TypeKeys({u"mousemove"_s, u"800"_s, u"500"_s});
    TypeKeys({u"mouseup"_s, u"1"_s});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect calc = Calc();
            return calc.x() > 700 && calc.right() == 1919 &&
                   std::abs(Window().x() + Window().width() - calc.x()) <= 1;
        },
        kSuiteMs))
        << "window " << testing::PrintToString(Window()) << ", suite "
        << testing::PrintToString(Calc());
}

}  // namespace
}  // namespace kd
