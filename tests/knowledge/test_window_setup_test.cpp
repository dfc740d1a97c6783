/*
 * Loads the settings of the test window from a temporary exam folder and compares them with what
 * that folder holds. A test creates the folder, makes it the program folder, changes ini values or
 * removes pages, and then calls LoadTestWindowSetup with the part number. The caption test needs
 * no folder.
 */
#include "knowledge/test_window_setup.h"

#include "common/program_folder.h"
#include "fixtures/exam_folder_fixture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kSetup = u"system/1/setup.ini"_s;

// The demo exam's part 1: three questions of three sub-questions, three heading pages, notes, all
// three display modes.
TEST(TestWindowSetupTest, ReadsWhatTheWindowShows) {
    TestExamFolder exam;
    SetProgramFolder(exam.Path());
    exam.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"試験コード"_s, u"EL"_s);
    exam.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"級名"_s, u"3級"_s);

    const TestWindowSetup setup = LoadTestWindowSetup(u"1"_s);
    EXPECT_EQ(setup.Questions.SetumonSuList, (QList<int>{3, 3, 3}));
    // The expected name is read back from the ini file, so the test doesn't depend on the wording
    // in the exam folder.
    EXPECT_EQ(setup.PartName, exam.Ini(kSetup, u"基本情報"_s, u"部種名称"_s));
    EXPECT_EQ(setup.Title.ExamCode, u"EL"_s);
    EXPECT_EQ(setup.Title.GradeName, u"3級"_s);
    EXPECT_EQ(setup.Title.PartName, setup.PartName);
    // The order counts as well, because the first mode in the list decides which page the window
    // opens with.
    EXPECT_EQ(setup.Modes, (QList<DisplayMode>{DisplayMode::All, DisplayMode::ByQuestion,
                                               DisplayMode::BySubQuestion}));
    EXPECT_TRUE(setup.FirstPageExists);
    EXPECT_EQ(setup.HeadingPageCount, 3);
    EXPECT_TRUE(setup.HasNotes);
}

// Only the start page of the first enabled mode is looked for. By sub-question that is
// setsumon/1-1, so removing mondai/1 does no harm there, but the same removal gives false once 全体
// is on.
TEST(TestWindowSetupTest, FirstPageIsThatOfTheFirstMode) {
    struct Row {
        const char* name;
        QString all;
        QString bySubQuestion;
        QString removed;
        bool exists;
    };
    const Row rows[] = {
        {"only by sub-question, its page there", u"0"_s, u"1"_s, u"html/q/mondai/1/index.html"_s,
         true},
        {"only by sub-question, its page missing", u"0"_s, u"1"_s,
         u"html/q/setsumon/1-1/index.html"_s, false},
        {"all questions start on the first question's page", u"1"_s, u"1"_s,
         u"html/q/mondai/1/index.html"_s, false},
        {"no mode", u"0"_s, u"0"_s, QString(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new folder per row, since a page removed for one row would be missing in the next.
        TestExamFolder exam;
        SetProgramFolder(exam.Path());
        exam.SetIni(kSetup, u"基本情報"_s, u"全体"_s, row.all);
        // Held off throughout, so that the first mode depends on the two values of the row.
        exam.SetIni(kSetup, u"基本情報"_s, u"問題別"_s, u"0"_s);
        exam.SetIni(kSetup, u"基本情報"_s, u"設問別"_s, row.bySubQuestion);
        if (!row.removed.isEmpty())
            ASSERT_TRUE(QFile::remove(exam.FilePath(u"system/1/"_s + row.removed)));
        EXPECT_EQ(LoadTestWindowSetup(u"1"_s).FirstPageExists, row.exists);
    }
}

TEST(TestWindowSetupTest, QuestionListCaption) {
    // With an empty prefix the flag picks one of two default words; a given prefix takes the place
    // of that word in front of 選択.
    EXPECT_EQ(QuestionListCaption(QString(), true), u"問題選択"_s);
    EXPECT_EQ(QuestionListCaption(QString(), false), u"設問選択"_s);
    EXPECT_EQ(QuestionListCaption(u"小問"_s, true), u"小問選択"_s);
}

}  // namespace
}  // namespace kd
