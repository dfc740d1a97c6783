/*
 * Checks the header strip of the two test windows, first as plain arithmetic and then as widgets.
 * LayOutTestHeader turns a set of sizes into rectangles without any widget, so its rows can be
 * worked out by hand. The TestHeader cases build the strip from a parent, a look and a DPI value
 * and read back names, fonts, texts and positions. PracticalLook supplies the look without a notes
 * button; the other look keeps its defaults apart from two names.
 */
#include "clock/test_header.h"
#include "clock/test_header_layout.h"

#include "controls/tpl_button.h"
#include "controls/tpl_label.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(TestHeaderLayoutTest, TitleLeftNotesLeftClockAndEndRight) {
    struct Row {
        const char* name;
        TestHeaderSizes sizes;
        TestHeaderGeometry expected;
    };
    // The knowledge window at 96 DPI: a 65-pixel header with a 24-pixel title bar; the band's row
    // is 41 − 2 × 4 = 33 high, so a 31-pixel button sits 1 pixel below its top.
    TestHeaderSizes knowledge;
    knowledge.Strip = {1920, 65};
    knowledge.TitleBarHeight = 24;
    knowledge.Margin = 8;
    knowledge.Padding = 4;
    knowledge.Spacing = 8;
    knowledge.Title = {300, 19};
    knowledge.NotesButton = {100, 31};
    knowledge.Track = {129, 24};
    knowledge.ClockLabelWidth = 60;
    knowledge.EndButton = {100, 31};
    // Copied once knowledge is complete, so the rows differ only in the strip's size and the
    // missing notes button.
    TestHeaderSizes practical = knowledge;
    practical.Strip = {364, 80};
    // A default QSize is invalid (−1 × −1) and stands for no button; the layout answers with a
    // default QRect, the {} in the expected row.
    practical.NotesButton = QSize();
    // The right-hand parts are placed from the right edge: the end button starts at 1920 − 8 − 100
    // = 1812, the label at 1812 − 8 − 60 = 1744, the track at 1744 − 8 − 129 = 1607. Halves are
    // dropped when centring, as for the title at (24 − 19) / 2 = 2. Parts in the band count y from
    // the band's top, not from the strip's.
    const Row rows[] = {
        {"knowledge window",
         knowledge,
         {{0, 0, 1920, 24},
          {8, 2, 300, 19},
          {0, 24, 1920, 41},
          {8, 5, 100, 31},
          {1607, 8, 129, 24},
          {1744, 4, 60, 33},
          {1812, 5, 100, 31}}},
        // The row is 56 − 8 = 48 high.
        {"no notes button, a taller band",
         practical,
         {{0, 0, 364, 24},
          {8, 2, 300, 19},
          {0, 24, 364, 56},
          {},
          {51, 16, 129, 24},
          {188, 4, 60, 48},
          {256, 12, 100, 31}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TestHeaderGeometry geometry = LayOutTestHeader(row.sizes);
        EXPECT_EQ(geometry.TitleBar, row.expected.TitleBar);
        EXPECT_EQ(geometry.Title, row.expected.Title);
        EXPECT_EQ(geometry.Band, row.expected.Band);
        EXPECT_EQ(geometry.NotesButton, row.expected.NotesButton);
        EXPECT_EQ(geometry.Track, row.expected.Track);
        EXPECT_EQ(geometry.ClockLabel, row.expected.ClockLabel);
        EXPECT_EQ(geometry.EndButton, row.expected.EndButton);
    }
}

TestHeaderLook PracticalLook() {
    TestHeaderLook look;
    look.StripName = u"TitlePnl"_s;
    look.BandName = u"MidashiPnl"_s;
    look.TitlePixels = 12;
    look.ClockPixels = 17;
    look.ButtonPixels = 15;
    look.FontFamily = u"メイリオ"_s;
    look.NotesButton = false;
    return look;
}

TEST(TestHeaderTest, FitsBothTestWindows) {
    // Declared before the headers so that it is destroyed after them; a parent that went first
    // would delete children that live on the stack.
    QWidget window;
    TestHeaderLook knowledgeLook;
    knowledgeLook.StripName = u"MidashiPnl"_s;
    knowledgeLook.BandName = u"MidashiClientPnl"_s;
    TestHeader knowledge(&window, knowledgeLook, 120);
    TestHeader practical(&window, PracticalLook(), 96);

    // 65 × 120 / 96 = 81.25, which comes out as 81.
    EXPECT_EQ(knowledge.height(), 81) << "65 at 96 DPI";
    ASSERT_NE(knowledge.NotesButton(), nullptr);
    EXPECT_EQ(knowledge.NotesButton()->CaptionA().Caption(), u"注意事項"_s);
    EXPECT_EQ(knowledge.findChild<QWidget*>(u"MidashiClientPnl"_s), knowledge.Band());

    EXPECT_EQ(practical.objectName(), u"TitlePnl"_s);
    EXPECT_EQ(practical.NotesButton(), nullptr);
    EXPECT_EQ(practical.findChild<QWidget*>(u"MidashiPnl"_s), practical.Band());
    EXPECT_EQ(practical.TitleLabel()->font().family(), u"メイリオ"_s);
    EXPECT_EQ(practical.ClockLabel()->font().pixelSize(), 17);
    EXPECT_EQ(practical.EndButton()->CaptionA().Caption(), u"試験終了"_s);
    EXPECT_EQ(practical.EndButton()->toolTip(), u"試験の終了"_s);
}

TEST(TestHeaderTest, ShowsTheClockAndReportsAClickOnIt) {
    QWidget window;
    TestHeader header(&window, PracticalLook(), 96);
    header.resize(364, 65);
    header.ShowClock({u" 5/50分"_s, 12, ClockColor::Green});
    EXPECT_EQ(header.ClockLabel()->text(), u" 5/50分"_s);
    EXPECT_EQ(header.ClockFill()->width(), 12);
    // QRect::right() is x + width − 1, so 1 is added back before the spacing of 8.
    EXPECT_EQ(header.ClockLabel()->geometry().right() + 1 + 8, header.EndButton()->x())
        << "the label moves with its text, next to the end button";

    // Connected before the click, since a spy counts only what is emitted after its construction.
    const QSignalSpy clicks(&header, &TestHeader::ClockLabelClicked);
    QTest::mouseClick(header.ClockLabel(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(TestHeaderTest, AWindowThatPlacesThePartsItselfKeepsThem) {
    QWidget window;
    TestHeader header(&window, PracticalLook(), 96);
    header.SetPlacesParts(false);
    // The layout rows above put a title at x = 8, so 12 shows whether the resize or the new title
    // moved the label back.
    header.TitleLabel()->setGeometry(12, 2, 100, 16);
    header.resize(500, 65);
    header.SetTitle(u"Excel試験 2級 実技試験"_s);
    EXPECT_EQ(header.TitleLabel()->pos(), QPoint(12, 2));
}

}  // namespace
}  // namespace kd
