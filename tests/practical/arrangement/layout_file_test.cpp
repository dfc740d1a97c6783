/*
 * Checks the entries that describe an arrangement in a layout file: window, title and main pane,
 * then the sub pane and sample sizes, then the state texts. Entries are flattened to
 * section/key=value lines, so content and order are compared together. The sub and sample sizes
 * come from the docked panes or from the separate window, depending on the state.
 */
#include "practical/arrangement/layout_file.h"

#include "arrangement_fixture.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

using namespace test;

// toStdString gives UTF-8, so the Japanese names compare as bytes with the literals below.
std::vector<std::string> Lines(const std::vector<LayoutEntry>& entries) {
    std::vector<std::string> lines;
    for (const LayoutEntry& e : entries)
        lines.push_back((e.Section + u'/' + e.Key + u'=' + e.Value).toStdString());
    return lines;
}

const std::vector<std::string> kWindowTitleMain = {
    "サイズ/SelfLeft=-3", "サイズ/SelfTop=787", "サイズ/SelfWidth=1926", "サイズ/SelfHeight=256",
    "サイズ/TitleLeft=0", "サイズ/TitleTop=0",  "サイズ/TitleWidth=365", "サイズ/TitleHeight=250",
    "サイズ/MainLeft=3",  "サイズ/MainTop=3",   "サイズ/MainWidth=1148", "サイズ/MainHeight=250"};

// Takes the list by value, so the shared constant stays unchanged.
std::vector<std::string> With(std::vector<std::string> lines,
                              std::initializer_list<std::string> more) {
    lines.insert(lines.end(), more);
    return lines;
}

TEST(LayoutFile, WritesTheWindowThePanesAndTheStateInFileOrder) {
    // These numbers differ from those of the docked panes, so a value shows which source it came
    // from.
    const SeparateWindowSize separate{QRect(100, 200, 375, 375), QSize(359, 300)};
    {
        SCOPED_TRACE("side by side: SubPnl and the sample pane (762 × 243 inside its frame)");
        const Arrangement a = ArrangedThrough({"2110101"});
        // SubLeft is 3 + 1148 + 5 = 1156. The sample loses a right strip of 5 (767 − 5 = 762) and
        // strips of 2 and 5 above and below (250 − 7 = 243). The seven digits of the state come
        // back as the 条件 values in the same order.
        EXPECT_EQ(Lines(LayoutFileEntries(St("2110101"), a, separate)),
                  With(kWindowTitleMain,
                       {"サイズ/SubLeft=1156", "サイズ/SubTop=3", "サイズ/SubWidth=767",
                        "サイズ/SubHeight=250", "サイズ/ZSWidth=762", "サイズ/ZSHeight=243",
                        "条件/位置=2", "条件/問題状況=1", "条件/仕上り見本状況=1",
                        "条件/仕上り見本縦横=0", "条件/全体表示フラグ=1",
                        "条件/プレビュー表示フラグ=0", "条件/ウィンドウを並べて配置=1"}));
    }
    {
        SCOPED_TRACE("overlapping with the separate window: its bounds and sample area");
        const Arrangement a = ArrangedThrough({"2113102"});
        const std::vector<std::string> lines = Lines(LayoutFileEntries(St("2113102"), a, separate));
        // Twelve window, title and main lines come first, so 12 to 17 are the sub and sample
        // sizes, and 21 is the fourth state text.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 12, lines.begin() + 18),
                  (std::vector<std::string>{"サイズ/SubLeft=100", "サイズ/SubTop=200",
                                            "サイズ/SubWidth=375", "サイズ/SubHeight=375",
                                            "サイズ/ZSWidth=359", "サイズ/ZSHeight=300"}));
        EXPECT_EQ(lines[21], "条件/仕上り見本縦横=3");
    }
    {
        SCOPED_TRACE("overlapping, docked: the panes of the window");
        const Arrangement a = ArrangedThrough({"2110102"});
        // Overlapping mode alone does not select the separate window: its left would be 100.
        EXPECT_EQ(Lines(LayoutFileEntries(St("2110102"), a, separate))[12], "サイズ/SubLeft=1156");
    }
}

}  // namespace
}  // namespace kd
