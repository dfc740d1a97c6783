/*
 * Opens the result page of the sample edition on a temporary exam folder and checks the score
 * grid, the count of right answers, the heading and the next button. The fixture writes an answer
 * key and an answer file, makes the folder the program folder, and only then may a page be opened,
 * since the page takes its content from there. Button presses end in a recorder instead of
 * changing the stage. A derived fixture repeats the setup for an ungrouped exam.
 */
#include "knowledge/sample_result_page.h"

#include "common/program_folder.h"
#include "common/text_codec.h"
#include "controls/tpl_button.h"
#include "fixtures/exam_folder_fixture.h"
#include "knowledge/sample_result_grid.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QStyle>
#include <QTest>

#include <memory>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Notes the calls in their order, so a test can tell a single Next from a doubled one or from a
// call to another action.
class RecordingActions final : public StageActions {
public:
    void NextBtnClick() override { Calls << u"Next"_s; }
    void BackBtnClick() override { Calls << u"Back"_s; }
    void StartBtnClick() override { Calls << u"Start"_s; }

    QStringList Calls;
};

// Returns the plan as a value because the fixture needs it complete in its initializer list, where
// exam_ is built.
ExamFolderPlan SampleSpec(bool ungrouped) {
    ExamFolderPlan plan;
    plan.Sample = true;
    plan.Ungrouped = ungrouped;
    return plan;
}

class SampleResultPageTest : public testing::Test {
protected:
    // exam_ has to exist before SetProgramFolder can take its path, and the files below are
    // written into that same folder.
    explicit SampleResultPageTest(bool ungrouped = false) : exam_(SampleSpec(ungrouped)) {
        SetProgramFolder(exam_.Path());
        // Set explicitly so that the letters expected in the grid don't depend on what the exam
        // folder brings along.
        exam_.SetIni(u"system/1/setup.ini"_s, u"基本情報"_s, u"知識選択肢名称"_s, u"アイウエオ"_s);
        // Two questions of two and one sub-questions, the last one scored as well.
        WriteFile(u"system/seito[1].ini"_s,
                  EncodeCp932(u"[1_1]\r\n正答=01000\r\n[1_2]\r\n正答=11111\r\n"
                              u"[2_1]\r\n正答=00010\r\n"_s));
        // The answers begin at the fifth field: 2, none and 3. Option 2 matches 01000, 11111
        // accepts the missing answer, and 3 misses 00010, which wants option 4. That gives the 2 /
        // 3 expected below.
        WriteFile(u"system/1/a.csv"_s, "2,1,12345,678,2,,3\r\n");
    }

    // Returns void because ASSERT_TRUE needs that; on failure it leaves this helper but not the
    // constructor that called it.
    void WriteFile(const QString& relativePath, const QByteArray& bytes) const {
        QFile file(exam_.FilePath(relativePath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The pixel sizes expected by the tests hold for the 96 passed here. The page refers to
    // actions_, a member of the fixture, and as a local of the test body it is gone before that
    // member.
    std::unique_ptr<TfrmKDMT0020> ShownPage() {
        auto page = std::make_unique<TfrmKDMT0020>(nullptr, actions_, u"1"_s, 96);
        page->ShowPage(255);
        return page;
    }

    // Keeps lines with exactly two tabs and returns the text after the second one. Other lines are
    // skipped, among them the empty piece that split leaves after a closing line break.
    QStringList Logged() const {
        QStringList texts;
        for (const QString& line :
             DecodeCp932(exam_.Bytes(u"system/1/log.txt"_s)).split(u"\r\n"_s)) {
            if (line.count(u'\t') == 2)
                texts << line.section(u'\t', 2);
        }
        return texts;
    }

    // A fatal assertion can't stand in a function that returns a value, so a missing child is
    // reported with EXPECT_NE and its name.
    template <typename T>
    static T* Find(const QWidget& page, const QString& name) {
        T* child = page.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    static QString Text(const QWidget& page, const QString& label) {
        return Find<QLabel>(page, label)->text();
    }

    TestExamFolder exam_;
    RecordingActions actions_;
};

TEST_F(SampleResultPageTest, GridScoresEveryQuestion) {
    const auto page = ShownPage();
    const ResultGrid* grid = Find<ResultGrid>(*page, u"Meisai"_s);
    // One column for the sub-question number and three for each of the two questions make 7. Two
    // heading rows and the larger question's two sub-questions make 4 rows.
    ASSERT_EQ(grid->ColumnCount(), 7);
    ASSERT_EQ(grid->RowCount(), 4);
    const QStringList rows[] = {
        {QString(), u"問題1"_s, u"問題1"_s, u"問題1"_s, u"問題2"_s, u"問題2"_s, u"問題2"_s},
        {QString(), u"正答"_s, u"解答"_s, u"結果"_s, u"正答"_s, u"解答"_s, u"結果"_s},
        {u"1"_s, u"イ"_s, u"イ"_s, u"正解"_s, u"エ"_s, u"ウ"_s, u"不正解"_s},
        {u"2"_s, u"全"_s, QString(), u"正解"_s, QString(), QString(), QString()},
    };
    // Cell takes the column first, whereas the table above is indexed by row first.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 7; ++column) {
            SCOPED_TRACE(u"cell %1, %2"_s.arg(column).arg(row).toStdString());
            EXPECT_EQ(grid->Cell(column, row), rows[row][column]);
        }
    }
    EXPECT_EQ(grid->RowHeight(0), 20) << "grouped: the question names show";
    EXPECT_EQ(grid->ColumnWidth(0), 100);
    EXPECT_EQ(grid->ColumnWidth(1), 99);
    // The scroll bar width depends on the style and has to be asked for; the columns alone take
    // 100 + 6 × 99 = 694 pixels.
    EXPECT_EQ(grid->width(),
              100 + 6 * 99 + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 3);
    EXPECT_EQ(Text(*page, u"SeitoSuLbl"_s), u"2 / 3設問"_s);
}

TEST_F(SampleResultPageTest, HeadingAndNextButton) {
    const auto page = ShownPage();
    EXPECT_EQ(Text(*page, u"IinkaiNameLbl"_s), u"実務技能検定委員会"_s);
    EXPECT_EQ(
        Text(*page, u"BuVersionNameLbl"_s),
        exam_.Ini(u"system/1/setup.ini"_s, u"基本情報"_s, u"部種名称"_s) + u"（2019 パターンA）"_s);
    EXPECT_TRUE(Find<QLabel>(*page, u"ShikenImg"_s)->isVisibleTo(page.get()));
    EXPECT_TRUE(Text(*page, u"ShikenNameLbl"_s).isEmpty()) << "the grade is an image";
    EXPECT_TRUE(page->windowFlags() & Qt::WindowStaysOnTopHint);

    QTest::mouseClick(Find<TplButton>(*page, u"NextBtn"_s), Qt::LeftButton);
    EXPECT_EQ(actions_.Calls, QStringList{u"Next"_s});
    // The filter keeps the entries that carry the page's own identifier, so lines logged by others
    // don't matter. One entry stems from showing the page, the other from the click.
    EXPECT_EQ(Logged().filter(u"KDMT0020"_s),
              (QStringList{u"KDMT0020：サンプル問題結果画面：表示開始"_s,
                           u"KDMT0020：サンプル問題結果画面：次へボタン押下"_s}));
}

// An empty suffix switches the image off. Without an exam image the booklet name is shown even
// though the grade has a suffix; with an exam image and no grade image the grade name follows as
// text.
TEST_F(SampleResultPageTest, ExamNameAsTextWithoutImages) {
    struct Row {
        const char* name;
        QString examImageSuffix;
        QString gradeImageSuffix;
        QString shown;
        bool image;
    };
    const Row rows[] = {
        {"no exam image: the booklet name", QString(), u".png"_s, u"受験のしおり"_s, false},
        {"exam image, grade as text", u".png"_s, QString(),
         exam_.Ini(u"system/system.ini"_s, u"基本情報"_s, u"級名"_s), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        exam_.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"試験画像拡張子"_s,
                     row.examImageSuffix);
        exam_.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"級個人情報画像拡張子"_s,
                     row.gradeImageSuffix);
        // Opened after the suffixes are written, and anew for each row, so that it shows the
        // settings of this row.
        const auto page = ShownPage();
        EXPECT_EQ(Text(*page, u"ShikenNameLbl"_s), row.shown);
        const QLabel* image = Find<QLabel>(*page, u"ShikenImg"_s);
        EXPECT_EQ(image->isVisibleTo(page.get()), row.image);
        if (row.image)
            EXPECT_GT(Find<QLabel>(*page, u"ShikenNameLbl"_s)->x(), image->x() + 12);
    }
}

// TEST_F builds its fixture without arguments, so the ungrouped exam needs a class of its own to
// pass true on.
class UngroupedSampleResultPageTest : public SampleResultPageTest {
protected:
    UngroupedSampleResultPageTest() : SampleResultPageTest(true) {}
};

TEST_F(UngroupedSampleResultPageTest, QuestionNamesRowIsHidden) {
    const auto page = ShownPage();
    const ResultGrid* grid = Find<ResultGrid>(*page, u"Meisai"_s);
    // The row of question names is still there with height 0, so the column headings stay in row 1
    // and the indices match those of a grouped exam.
    EXPECT_EQ(grid->RowHeight(0), 0);
    EXPECT_EQ(grid->RowHeight(1), 20);
    EXPECT_EQ(Text(*page, u"SeitoSuLbl"_s), u"2 / 3設問"_s);
}

TEST_F(SampleResultPageTest, MissingAnswerKeyShowsNoQuestions) {
    // The fixture has already written the key, so it is removed before the page opens. The answers
    // are still there but have nothing to be compared with, and 1 + 3 × 0 columns remain.
    QFile::remove(exam_.FilePath(u"system/seito[1].ini"_s));
    const auto page = ShownPage();
    EXPECT_EQ(Find<ResultGrid>(*page, u"Meisai"_s)->ColumnCount(), 1);
    EXPECT_EQ(Text(*page, u"SeitoSuLbl"_s), u"0 / 0設問"_s);
}

}  // namespace
}  // namespace kd
