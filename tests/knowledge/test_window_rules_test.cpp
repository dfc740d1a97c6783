/*
 * Checks those rules of the test window that need no window: the title, the zoom steps with their
 * log texts and page script, sizes that follow the display resolution, the area of the cover over
 * the page, and the script that writes the folder name into the page. The functions take plain
 * values and return a value. The one state in these tests is the zoom level, which is carried from
 * press to press.
 */
#include "knowledge/test_window_rules.h"

#include "knowledge/question_pane.h"
#include "knowledge/test_title.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(TestWindowTestTitle, NamesTheTestGradePartAndVersion) {
    struct Row {
        const char* name;
        TitleSettings settings;
        QString title;
    };
    // The settings are filled by position, and each flag decides whether the text right before it
    // enters the brackets; with both off the brackets vanish. EL, WD, PP and AD have fixed test
    // names, so EL ignores the exam name 表計算, while XX falls back to it.
    const Row rows[] = {
        {"exam code names the test",
         {u"EL"_s, u"表計算"_s, u"2019"_s, true, u"A"_s, true, u"2級"_s, u"知識試験"_s},
         u"Excel試験 2級 知識試験（2019 A）"_s},
        {"other codes take the exam name",
         {u"XX"_s, u"情報処理"_s, u"2019"_s, false, u"A"_s, true, u"3級"_s, u"知識"_s},
         u"情報処理 3級 知識（A）"_s},
        {"version only",
         {u"WD"_s, QString(), u"2016"_s, true, u"B"_s, false, u"1級"_s, u"知識"_s},
         u"Word試験 1級 知識（2016）"_s},
        {"neither",
         {u"PP"_s, QString(), u"2016"_s, false, u"B"_s, false, u"1級"_s, u"知識"_s},
         u"PowerPoint試験 1級 知識"_s},
        {"access",
         {u"AD"_s, QString(), QString(), false, QString(), false, u"2級"_s, u"知識"_s},
         u"Access試験 2級 知識"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TestTitleText(row.settings), row.title);
    }
    EXPECT_EQ(ApplicationTitleText(u"1"_s, u"知識試験"_s), u"[1]知識試験"_s);
}

TEST(TestWindowZoom, StepsByTenBetweenFiftyAndTwoHundred) {
    int zoom = 100;
    // Five presses lead from 100 to 50; the two further ones show that the lower limit holds.
    const int minusSteps[] = {90, 80, 70, 60, 50, 50, 50};
    for (int expected : minusSteps) {
        zoom = ZoomAfter(ZoomButton::Minus, zoom);
        EXPECT_EQ(zoom, expected);
    }
    zoom = ZoomAfter(ZoomButton::Standard, zoom);
    EXPECT_EQ(zoom, 100);
    // Ten presses would do to get from 100 to 200, so the last two test the upper limit.
    for (int press = 1; press <= 12; ++press)
        zoom = ZoomAfter(ZoomButton::Plus, zoom);
    EXPECT_EQ(zoom, 200);
    EXPECT_EQ(ZoomAfter(ZoomButton::Plus, 190), 200);
    EXPECT_EQ(ZoomLogText(ZoomButton::Minus), u"KDMain：縮小ボタン押下"_s);
    EXPECT_EQ(ZoomLogText(ZoomButton::Plus), u"KDMain：拡大ボタン押下"_s);
    EXPECT_EQ(ZoomLogText(ZoomButton::Standard), u"KDMain：標準ボタン押下"_s);
    // The percentage becomes a factor without trailing zeros. The script asks for document.body
    // first, so it does nothing on a page that has none.
    EXPECT_EQ(ZoomScript(110), u"if(document.body)document.body.style.zoom=1.1;"_s);
    EXPECT_EQ(ZoomScript(100), u"if(document.body)document.body.style.zoom=1;"_s);
}

TEST(TestWindowScaledSizes, FollowTheDisplay) {
    // The height is 5/24 of the DPI for all buttons, and the standard button is wider with 7/24:
    // at 96 DPI that is 20 and 28.
    EXPECT_EQ(ZoomImageSize(ZoomButton::Minus, 96), QSize(20, 20));
    EXPECT_EQ(ZoomImageSize(ZoomButton::Standard, 96), QSize(28, 20));
    // 144 × 5 ÷ 24 = 30, 144 × 7 ÷ 24 = 42; 120 × 7 ÷ 24 = 35.
    EXPECT_EQ(ZoomImageSize(ZoomButton::Plus, 144), QSize(30, 30));
    EXPECT_EQ(ZoomImageSize(ZoomButton::Standard, 120), QSize(35, 25));
    EXPECT_EQ(MondaiMimSize(96), 100);
    EXPECT_EQ(MondaiMimSize(120), 125);
}

TEST(TestWindowOverlay, CoversThePageButLeavesItsScrollBarsFree) {
    struct Row {
        const char* name;
        QRect browser;
        // The first number is the width taken by the right bar, the second the height taken by the
        // bottom bar; 0 means that there is no such bar.
        PageScrollBars bars;
        QRect overlay;
    };
    // The cover keeps the browser's position and gives up space only at the right and the bottom:
    // 980 - 15 = 965 and 600 - 15 = 585. Where the bars exceed the browser, 10 - 17 is held at 0
    // instead of going negative.
    const Row rows[] = {
        {"a page that fits covers everything", {0, 0, 980, 600}, {0, 0}, {0, 0, 980, 600}},
        {"a 1200-pixel body in 980 pixels leaves the bottom bar",
         {0, 0, 980, 600},
         {0, 17},
         {0, 0, 980, 583}},
        {"a long page leaves the right bar", {0, 0, 980, 600}, {17, 0}, {0, 0, 963, 600}},
        {"both bars, the browser placed inside its pane",
         {4, 46, 980, 600},
         {15, 15},
         {4, 46, 965, 585}},
        {"a browser smaller than its bars", {0, 0, 10, 10}, {17, 17}, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(OverlayGeometry(row.browser, row.bars), row.overlay);
    }
}

// Quotes and backslashes are escaped so that the name can't end the string literal early. The
// angle brackets stay as they are, because textContent takes them as text.
TEST(TestWindowFolderName, GoesIntoThePageAsAQuotedLiteral) {
    EXPECT_EQ(FolderNameScript(u"exam\"</span><b>\\"_s),
              u"(function(){var e=document.getElementsByName(\"FOLDER\");"
              u"if(e.length>0)e[0].textContent=\"exam\\\"</span><b>\\\\\";})()"_s);
}

}  // namespace
}  // namespace kd
