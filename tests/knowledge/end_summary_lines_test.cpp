/*
 * Checks the texts and the geometry of the end summary without opening a window. The line tests go
 * from one line, made of a name and two counts, to whole lists, where a flat answer list is cut
 * into questions by running ordinal. The geometry tests compare the normal and the time-over
 * layout and check that the controls shown in each fit the window body. The fixture holds constant
 * data only, so the tests can run in any order.
 */
#include "knowledge/end_summary_lines.h"
#include "knowledge/end_summary_layout.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(EndSummaryLineTest, CountsArePaddedToTwoCharacters) {
    struct Row {
        const char* name;
        QString questionName;
        int subQuestions;
        int answered;
        QString expected;
    };
    // The name is put in front unchanged and only the counts are padded, so 4 becomes " 4" and 12
    // stays as it is. With nothing answered, 中 and the second count are dropped. A null name
    // leaves a line that starts with the count.
    const Row rows[] = {
        {"all of four answered", u"問題 1 "_s, 4, 4, u"問題 1  4問中全問解答済み　"_s},
        {"three of four", u"問題 2 "_s, 4, 3, u"問題 2  4問中 3問解答済み　"_s},
        {"none of four", u"問題10 "_s, 4, 0, u"問題10  4問　未解答"_s},
        {"ten of twelve, no filling", u"問題 3 "_s, 12, 10, u"問題 3 12問中10問解答済み　"_s},
        {"nine of twelve", u"総合"_s, 12, 9, u"総合12問中 9問解答済み　"_s},
        {"none of twelve", u"問題 4 "_s, 12, 0, u"問題 4 12問　未解答"_s},
        {"ungrouped, six of six", QString(), 6, 6, u" 6問中全問解答済み　"_s},
        {"ungrouped, one of six", QString(), 6, 1, u" 6問中 1問解答済み　"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EndSummaryLine(row.questionName, row.subQuestions, row.answered), row.expected);
    }
}

// Four, four and two sub-questions: ordinals 1..4, 5..8, 9..10.
class EndSummaryLinesTest : public testing::Test {
protected:
    const QList<int> setumonSuList_ = {4, 4, 2};
    QStringList Answers(const QStringList& given) const {
        // Fills up with empty fields to 100 entries, so a test spells out only the leading
        // ordinals.
        QStringList answers = given;
        while (answers.size() < 100)
            answers.append(QString());
        return answers;
    }
};

TEST_F(EndSummaryLinesTest, OnlyOptionNumbersCountAsAnswered) {
    // Question 2: "6" and the empty field do not count; question 3: "0" and "x" do not either.
    const QStringList answers = Answers(
        {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, QString(), u"1"_s, u"0"_s, u"x"_s});
    QuestionNaming naming;
    naming.QuestionPrefixSetting = u"問題"_s;
    EXPECT_EQ(EndSummaryLines(naming, setumonSuList_, answers),
              (QStringList{u"問題 1  4問中全問解答済み　"_s, u"問題 2  4問中 2問解答済み　"_s,
                           u"問題 3  2問　未解答"_s}));
}

TEST_F(EndSummaryLinesTest, NamesFollowTheLayout) {
    const QStringList answers = Answers(
        {u"1"_s, QString(), QString(), QString(), u"2"_s, u"2"_s, u"2"_s, u"2"_s, u"3"_s, u"3"_s});
    struct Row {
        const char* name;
        bool ungrouped;
        QHash<QString, QString> ownNames;
        QStringList expected;
    };
    // The answers give 1 of 4, 4 of 4 and 2 of 2 in both rows. An own name replaces prefix and
    // number together and gets no space of its own: the gap in 総合 4問中 is the padding of the count.
    const Row rows[] = {
        {"grouped, an own name for question 2",
         false,
         {{u"2"_s, u"総合"_s}},
         {u"問題 1  4問中 1問解答済み　"_s, u"総合 4問中全問解答済み　"_s,
          u"問題 3  2問中全問解答済み　"_s}},
        {"ungrouped lines start with the count",
         true,
         {{u"2"_s, u"総合"_s}},
         {u" 4問中 1問解答済み　"_s, u" 4問中全問解答済み　"_s, u" 2問中全問解答済み　"_s}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QuestionNaming naming;
        naming.Ungrouped = row.ungrouped;
        naming.OwnQuestionNames = row.ownNames;
        EXPECT_EQ(EndSummaryLines(naming, setumonSuList_, answers), row.expected);
    }
}

TEST(EndSummaryItemHeightTest, DependsOnTheFont) {
    EXPECT_EQ(EndSummaryItemHeight(u"游ゴシック"_s), 18);
    EXPECT_EQ(EndSummaryItemHeight(u"メイリオ"_s), 20);
}

TEST(EndSummaryGeometryTest, TimeOverWidensTheListAndMovesTheButtonsDown) {
    const EndSummaryLayout normal = EndSummaryGeometry(false);
    const EndSummaryLayout timeOver = EndSummaryGeometry(true);
    EXPECT_EQ(normal.WindowSize, QSize(433, 246));
    EXPECT_EQ(timeOver.WindowSize, QSize(510, 280));
    EXPECT_EQ(timeOver.List.topLeft(), normal.List.topLeft());
    // 77 is the difference of the window widths, 510 - 433, and the 34 below that of the heights,
    // 280 - 246.
    EXPECT_EQ(timeOver.List.width(), normal.List.width() + 77);
    EXPECT_EQ(timeOver.List.height(), normal.List.height());
    EXPECT_EQ(timeOver.EndButton.width(), 100);
    EXPECT_EQ(timeOver.EndButton.right(), timeOver.List.right());
    EXPECT_EQ(timeOver.EndButton.top(), normal.EndButton.top() + 34);
    EXPECT_EQ(timeOver.CancelButton.top(), normal.CancelButton.top() + 34);
}

TEST(EndSummaryGeometryTest, ControlsFitTheBodyWithoutOverlapping) {
    for (bool timeOver : {false, true}) {
        SCOPED_TRACE(timeOver ? "time-over" : "normal");
        const EndSummaryLayout layout = EndSummaryGeometry(timeOver);
        // The body lies inside the 1-pixel frame, below the 38-pixel title bar.
        const QRect body(0, 0, layout.WindowSize.width() - 2, layout.WindowSize.height() - 40);
        // The time-over variant shows the link instead of the cancel button, so the hidden one is
        // left out. The body is 431 by 206 normally and 508 by 240 when time is over.
        QList<QRect> shown = {layout.Message, layout.List, layout.EndButton};
        shown.append(timeOver ? layout.Link : layout.CancelButton);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_TRUE(body.contains(shown[i])) << i;
            // Starting at i + 1 takes each pair once and never compares a rectangle with itself,
            // which would count as an overlap.
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i].intersects(shown[j])) << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace kd
