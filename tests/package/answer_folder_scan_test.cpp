/*
 * Tests how files in the answer folder are listed, given a state and counted for the package. The
 * first group calls the rules directly with fixed times and states. The second builds a demo exam
 * folder, writes files with chosen save times and scans them by part number. Times matter to the
 * second: they are compared with the exam start after being cut to even seconds, so a file saved
 * just after the start can still be old.
 */
#include "package/answer_folder_scan.h"

#include "answer_files.h"
#include "common/program_folder.h"
#include "fixtures/exam_folder_fixture.h"
#include "support/office_stand_ins.h"

#include <gtest/gtest.h>

#include <QFile>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kExamStart = u"2024/05/10 10:00:00"_s;

// Builds a time in the local zone on the exam day, the same day as kExamStart.
QDateTime At(int hour, int minute, int second, int msec = 0) {
    return QDateTime(QDate(2024, 5, 10), QTime(hour, minute, second, msec));
}

TEST(AnswerFolderScanRulesTest, LastWriteTimeKeepsEvenSecondsOnly) {
    // Odd seconds go down and milliseconds are dropped, never rounded up: 9:05:07.999 gives
    // 09:05:06, and 23:59:59.999 stays on the same day as 23:59:58.
    EXPECT_EQ(FatLastWriteText(At(9, 5, 7, 999)), u"2024/05/10 09:05:06"_s);
    EXPECT_EQ(FatLastWriteText(At(9, 5, 8)), u"2024/05/10 09:05:08"_s);
    EXPECT_EQ(FatLastWriteText(At(23, 59, 59, 999)), u"2024/05/10 23:59:58"_s);
    // The same instant is handed over in UTC, and the text must still come out in local time.
    // Where the local zone is itself UTC, this checks nothing more than the lines above.
    EXPECT_EQ(FatLastWriteText(At(0, 0, 1).toUTC()), u"2024/05/10 00:00:00"_s)
        << "shown in local time";
}

TEST(AnswerFolderScanRulesTest, ClassifiesEachFile) {
    struct Row {
        const char* name;
        bool excluded;
        std::optional<QString> lastWrite;
        QString examStart;
        AnswerFileState expected;
    };
    // Exclusion outranks both a missing time and a new one, and a missing time means open. Only
    // then does the start count: a file must be later than it, so 10:00:00 is old and 10:00:02 is
    // an answer. With an empty start even a file from the year 2000 is an answer.
    const Row rows[] = {
        {"excluded wins over everything", true, std::nullopt, kExamStart,
         AnswerFileState::Excluded},
        {"excluded and new", true, u"2024/05/10 11:00:00"_s, kExamStart, AnswerFileState::Excluded},
        {"time unreadable", false, std::nullopt, kExamStart, AnswerFileState::Open},
        {"equal to the start is old", false, kExamStart, kExamStart, AnswerFileState::Old},
        {"before the start", false, u"2024/05/09 23:59:58"_s, kExamStart, AnswerFileState::Old},
        {"two seconds later", false, u"2024/05/10 10:00:02"_s, kExamStart, AnswerFileState::Answer},
        {"no exam start: nothing is old", false, u"2000/01/01 00:00:00"_s, QString(),
         AnswerFileState::Answer},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ClassifyAnswerFile(row.excluded, row.lastWrite, row.examStart), row.expected);
    }
}

TEST(AnswerFolderScanRulesTest, PackageCountsOpenFilesAndNewFilesAfterAStart) {
    struct Row {
        const char* name;
        AnswerFileState state;
        QString examStart;
        bool counts;
    };
    // An open file counts whether or not the exam has started. A file in state Answer also needs a
    // start, because without one every readable file that is not excluded gets that state.
    const Row rows[] = {
        {"open", AnswerFileState::Open, kExamStart, true},
        {"open without a start", AnswerFileState::Open, QString(), true},
        {"answer", AnswerFileState::Answer, kExamStart, true},
        {"readable without a start", AnswerFileState::Answer, QString(), false},
        {"old", AnswerFileState::Old, kExamStart, false},
        {"excluded", AnswerFileState::Excluded, kExamStart, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScannedAnswerFile file;
        file.State = row.state;
        EXPECT_EQ(CountsForPackage(file, row.examStart), row.counts);
    }
}

// The demo exam: part 1 knowledge, part 2 practical; its answer folder holds two start files that
// part 2's update_check.ini excludes (売上データ.xlsx and 資料\店舗一覧.txt).
const ScannedAnswerFile* Find(const QList<ScannedAnswerFile>& files, const QString& displayName) {
    // Returns a pointer into the caller's list, so the list must outlive it and stay unchanged.
    // The result is null when no name matches, which is why callers assert before dereferencing.
    for (const ScannedAnswerFile& file : files) {
        if (file.DisplayName == displayName)
            return &file;
    }
    return nullptr;
}

class AnswerFolderScanTest : public testing::Test {
protected:
    // The scan functions receive only a part number, so the program folder must point at this
    // test's exam folder before they are called.
    void SetUp() override { SetProgramFolder(exam_.Path()); }

    QString Answer(const QString& relative) const {
        return exam_.FilePath(u"実技用/"_s + relative);
    }

    void SetExamStart(const QString& text) const {
        exam_.SetIni(u"system/shiken.ini"_s, u"試験情報"_s, u"試験時間"_s, text);
    }

    TestExamFolder exam_;
};

TEST_F(AnswerFolderScanTest, ListsSortedFilesWithTheirStates) {
    SetExamStart(kExamStart);
    // 10:00:01.900 is cut to 10:00:00, which equals the start, so this file is old; the next one,
    // at 10:00:02, is the earliest that can be an answer.
    PutFile(Answer(u"b_集計.xlsx"_s), "x", At(10, 0, 1, 900));
    PutFile(Answer(u"A_新規.xlsx"_s), "x", At(10, 0, 2));
    PutFile(Answer(u"sub/c.docx"_s), "x", At(11, 30, 0));
    PutFile(Answer(u"empty.xlsx"_s), QByteArray(), At(11, 0, 0));
    PutFile(Answer(u".~lock.gone.xlsx#"_s), "x", At(11, 0, 0));

    const QList<ScannedAnswerFile> files = ScanAnswerFolder(u"2"_s);

    struct Expected {
        QString displayName;
        AnswerFileState state;
        QString lastWrite;
    };
    // An empty lastWrite here means the time is not checked, since the excluded files come from
    // the fixture and not from this test.
    const Expected expected[] = {
        {u"A_新規.xlsx"_s, AnswerFileState::Answer, u"2024/05/10 10:00:02"_s},
        {u"b_集計.xlsx"_s, AnswerFileState::Old, u"2024/05/10 10:00:00"_s},
        {u"sub/c.docx"_s, AnswerFileState::Answer, u"2024/05/10 11:30:00"_s},
        {u"売上データ.xlsx"_s, AnswerFileState::Excluded, QString()},
        {u"資料/店舗一覧.txt"_s, AnswerFileState::Excluded, QString()},
    };
    // This must stop the test on failure, because the indexing at the end relies on there being at
    // least three entries.
    ASSERT_EQ(files.size(), std::size(expected)) << "no empty or hidden file";
    for (const Expected& row : expected) {
        SCOPED_TRACE(row.displayName.toStdString());
        const ScannedAnswerFile* file = Find(files, row.displayName);
        ASSERT_TRUE(file);
        // Path is the full path, while DisplayName is relative to the answer folder and uses
        // forward slashes.
        EXPECT_EQ(file->Path, Answer(row.displayName));
        EXPECT_EQ(file->State, row.state);
        if (!row.lastWrite.isEmpty())
            EXPECT_EQ(file->LastWrite, row.lastWrite);
    }
    // The order of Japanese names depends on the user's locale; these three do not.
    EXPECT_EQ(files[0].DisplayName, u"A_新規.xlsx"_s);
    EXPECT_EQ(files[1].DisplayName, u"b_集計.xlsx"_s);
    EXPECT_EQ(files[2].DisplayName, u"sub/c.docx"_s);
}

TEST_F(AnswerFolderScanTest, ExclusionMatchesLetterCaseExactly) {
    SetExamStart(kExamStart);
    // Only the extension's case changes, so the file no longer matches its entry in the exclusion
    // list. The other start file stays excluded but is still listed, which makes two files.
    ASSERT_TRUE(QFile::rename(Answer(u"売上データ.xlsx"_s), Answer(u"売上データ.XLSX"_s)));
    // Rewriting the file gives it a save time after the start, so its state does not depend on the
    // time the fixture left on it.
    PutFile(Answer(u"売上データ.XLSX"_s), "x", At(11, 0, 0));

    const QList<ScannedAnswerFile> files = ScanAnswerFolder(u"2"_s);
    ASSERT_EQ(files.size(), 2);
    ASSERT_TRUE(Find(files, u"売上データ.XLSX"_s));
    EXPECT_EQ(Find(files, u"売上データ.XLSX"_s)->State, AnswerFileState::Answer);
}

TEST_F(AnswerFolderScanTest, FileHeldByAnotherProcessIsOpen) {
    SetExamStart(kExamStart);
    const QString path = Answer(u"売上集計.xlsx"_s);
    PutFile(path, "x", At(11, 0, 0));
    FileHolder holder(path);
    ASSERT_TRUE(holder.Holding());

    const QList<ScannedAnswerFile> held = ScanAnswerFolder(u"2"_s);
    const ScannedAnswerFile* file = Find(held, u"売上集計.xlsx"_s);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->State, AnswerFileState::Open);
    // No time is reported while the file is held, even though it was saved with a known one.
    EXPECT_TRUE(file->LastWrite.isEmpty());
    EXPECT_TRUE(HasAnswerFiles(u"2"_s)) << "an open file counts for the package";

    holder.Release();
    const QList<ScannedAnswerFile> released = ScanAnswerFolder(u"2"_s);
    // The earlier pointer refers to the list taken while the file was held, so the file is looked
    // up again in the new scan.
    file = Find(released, u"売上集計.xlsx"_s);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->State, AnswerFileState::Answer);
    EXPECT_EQ(file->LastWrite, u"2024/05/10 11:00:00"_s);
}

TEST_F(AnswerFolderScanTest, DocumentTheOfficeSuiteHasOpenIsOpenAndItsLockFileIsNoAnswer) {
    SetExamStart(kExamStart);
    PutFile(Answer(u"売上集計.xlsx"_s), "x", At(11, 0, 0));
    // The lock file is as new as the document and not empty, so neither its age nor its size would
    // explain its absence from the list.
    PutFile(Answer(u".~lock.売上集計.xlsx#"_s), ",user,host,10.05.2024 11:00;", At(11, 0, 0));
    OfficeSuiteProcess suite;
    ASSERT_TRUE(suite.Running());

    const QList<ScannedAnswerFile> files = ScanAnswerFolder(u"2"_s);
    ASSERT_EQ(files.size(), 3) << "the document and the two excluded start files";
    const ScannedAnswerFile* document = Find(files, u"売上集計.xlsx"_s);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->State, AnswerFileState::Open);
    EXPECT_TRUE(HasAnswerFiles(u"2"_s)) << "an open file counts for the package";
}

TEST_F(AnswerFolderScanTest, HasAnswerFilesFollowsThePackageRule) {
    struct Row {
        const char* name;
        QString examStart;
        QDateTime lastWrite;
        bool expected;
    };
    const Row rows[] = {
        {"saved after the start", kExamStart, At(10, 30, 0), true},
        {"not saved since the start", kExamStart, At(10, 0, 1), false},
        {"test never started", QString(), At(10, 30, 0), false},
    };
    // All rows share one exam folder, and each overwrites the same start time and the same file.
    // In the second row 10:00:01 is cut to 10:00:00, equal to the start, so it does not count. The
    // third has a new enough file but an empty start.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetExamStart(row.examStart);
        PutFile(Answer(u"売上集計.xlsx"_s), "x", row.lastWrite);
        EXPECT_EQ(HasAnswerFiles(u"2"_s), row.expected);
    }
}

TEST_F(AnswerFolderScanTest, OnlyExcludedFilesAreNoAnswers) {
    // With a start this far back, age cannot be what keeps the start files from counting;
    // exclusion is the only reason left. Part 1 looks at the same files without a list, and they
    // count.
    SetExamStart(u"2000/01/01 00:00:00"_s);
    EXPECT_FALSE(HasAnswerFiles(u"2"_s)) << "the start files are excluded";
    EXPECT_TRUE(HasAnswerFiles(u"1"_s)) << "part 1 has no exclusion list";
}

TEST_F(AnswerFolderScanTest, MissingAnswerFolderGivesNoFiles) {
    // The folder itself is removed, not just emptied, so the scan has to cope with a path that
    // does not exist.
    ASSERT_TRUE(QDir(exam_.FilePath(u"実技用"_s)).removeRecursively());
    EXPECT_TRUE(ScanAnswerFolder(u"2"_s).isEmpty());
    EXPECT_FALSE(HasAnswerFiles(u"2"_s));
}

}  // namespace
}  // namespace kd
