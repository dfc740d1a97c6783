/*
 * Runs the two closing steps, FinishExam and SubmitAnswerFiles, on a prepared exam folder and
 * checks what is left: messages shown, notices opened, files beside the exam folder and answers
 * inside it. Both steps remove the answers only after package and backup are written. They differ
 * on failure: FinishExam still tries the backup after a failed package and shows its notice
 * regardless, while SubmitAnswerFiles stops at the first failure and shows none. Messages are
 * recorded and notices are answered by a timer, so the steps run through without a user.
 */
#include "package/answer_package_steps.h"

#include "answer_files.h"
#include "common/message_box.h"
#include "common/program_folder.h"
#include "controls/tpl_button.h"
#include "fixtures/exam_folder_fixture.h"
#include "package/closing_notice.h"
#include "package/zip_library.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kPackage1 = u"12345_EL_1_2016_10_A_20240510_101［K7Q4MZ］提出用答案(1).kdz"_s;
const QString kBackup0 = u"バックアップ用_Excel2級_12345_101［K7Q4MZ］.zip"_s;

// Answers every closing notice that opens: keeps its FileName and presses its button.
class NoticeAnswerer {
public:
    // The modal notice keeps the step under test from returning, so the click has to come from a
    // timer that fires in the event loop running meanwhile.
    NoticeAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* notice = qobject_cast<TfrmKDTF0020*>(QApplication::activeModalWidget());
            // The cast gives null when no modal widget is active or when it is of another type;
            // such ticks, and those before the notice is visible, do nothing.
            if (!notice || !notice->isVisible())
                return;
            // Read before the click, because the click may close the notice.
            FileNames.append(notice->FileName);
            QTest::mouseClick(notice->findChild<TplButton*>(u"OkBtn"_s), Qt::LeftButton);
        });
        timer_.start(5);
    }

    QStringList FileNames;

private:
    QTimer timer_;
};

class AnswerPackageStepsTest : public testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(exam_.Path());
        PrepareExamForPackage(exam_.Path());
    }

    bool Exists(const QString& relative) const {
        return QFileInfo::exists(exam_.FilePath(relative));
    }

    // Folders are left out, so the exam folder itself does not appear. Sorting by name puts the
    // package, which begins with a digit, before the backup, which begins with katakana; expected
    // lists follow that order.
    QStringList ParentFiles() const {
        return QDir(exam_.ParentPath()).entryList(QDir::Files, QDir::Name);
    }

    QStringList MessageTexts() const {
        QStringList texts;
        for (const auto& shown : boxes_.Messages())
            texts << shown.Content.Text;
        return texts;
    }

    // Only the package trips over such a leftover file. The backup replaces its own, which is why
    // BreakTheBackup needs a folder instead.
    void BreakThePackage() const {
        PutFile(exam_.FilePath(u"system/temp.zip"_s), "left over, not an archive");
    }

    // A folder in the place of the temporary backup cannot be removed.
    void BreakTheBackup() const {
        ASSERT_TRUE(QDir().mkpath(exam_.FilePath(u"system/bk_temp.zip/x"_s)));
    }

    // The backup's message was shown, only the package was written and the answers stayed.
    void ExpectThePackageAloneAndTheAnswersKept() const {
        // The size check guards the index below. A failed ASSERT leaves only this helper, so the
        // calling test still runs its remaining checks.
        ASSERT_EQ(boxes_.Messages().size(), 1);
        EXPECT_TRUE(
            MessageTexts()[0].startsWith(u"受験者用フォルダーのバックアップに失敗しました。"_s))
            << MessageTexts()[0].toStdString();
        EXPECT_EQ(ParentFiles(), QStringList{kPackage1});
        EXPECT_TRUE(Exists(u"実技用/売上集計.xlsx"_s));
        EXPECT_TRUE(Exists(u"system/1/a.csv"_s));
    }

    // Members are destroyed in reverse order, so the notice timer stops first, while the exam
    // folder still exists.
    ScopedConfigFolder config_;
    TestExamFolder exam_;
    RecordingMessagePresenter boxes_;
    NoticeAnswerer notices_;
};

TEST_F(AnswerPackageStepsTest, LastPartWritesBothCleansUpAndTellsWhere) {
    EXPECT_TRUE(FinishExam(nullptr));

    EXPECT_TRUE(boxes_.Messages().isEmpty()) << MessageTexts().join(u'|').toStdString();
    EXPECT_EQ(ParentFiles(), (QStringList{kPackage1, kBackup0}));
    EXPECT_EQ(notices_.FileNames, QStringList{exam_.ParentPath() + kPackage1});
    EXPECT_FALSE(Exists(u"実技用"_s));
    EXPECT_FALSE(Exists(u"system/1/a.csv"_s));
}

TEST_F(AnswerPackageStepsTest, LastPartWithoutPackageStillBacksUpAndKeepsTheAnswers) {
    BreakThePackage();
    EXPECT_FALSE(FinishExam(nullptr));

    ASSERT_EQ(boxes_.Messages().size(), 1);
    EXPECT_TRUE(MessageTexts()[0].startsWith(u"圧縮エラー"_s)) << MessageTexts()[0].toStdString();
    EXPECT_TRUE(MessageTexts()[0].contains(u"temp.zip"_s)) << "the reason is the detail";
    EXPECT_EQ(ParentFiles(), QStringList{kBackup0});
    // A list holding one empty name is not an empty list: the notice did open, once, without a
    // path.
    EXPECT_EQ(notices_.FileNames, QStringList{QString()}) << "the notice has no package to name";
    EXPECT_TRUE(Exists(u"実技用/売上集計.xlsx"_s));
    EXPECT_TRUE(Exists(u"system/1/a.csv"_s));
}

// The package alone is no reason to clean up: without the backup the answers must stay.
TEST_F(AnswerPackageStepsTest, LastPartWithAFailedBackupKeepsTheAnswers) {
    BreakTheBackup();
    EXPECT_FALSE(FinishExam(nullptr));
    ExpectThePackageAloneAndTheAnswersKept();
    EXPECT_EQ(notices_.FileNames, QStringList{exam_.ParentPath() + kPackage1});
}

// The archive library comes with a module of its own: without it the candidate is told, nothing is
// written and the answers stay for the answer-file creation copy.
TEST_F(AnswerPackageStepsTest, LastPartWithoutTheArchiveLibraryWritesNothingAndKeepsTheAnswers) {
    SetZipLibraryModule(exam_.FilePath(u"no-such-folder/libkdexam_archive.so"_s));
    const bool finished = FinishExam(nullptr);
    // Reset before the first ASSERT, which could return early and leave the missing module set for
    // later tests.
    SetZipLibraryModule(QString());

    EXPECT_FALSE(finished);
    // One message for the package and one for the backup: the backup is tried although the package
    // has already failed.
    ASSERT_EQ(boxes_.Messages().size(), 2);
    EXPECT_TRUE(MessageTexts()[0].startsWith(u"圧縮エラー"_s)) << MessageTexts()[0].toStdString();
    EXPECT_TRUE(MessageTexts()[0].contains(u"the archive library cannot be loaded"_s))
        << MessageTexts()[0].toStdString();
    EXPECT_TRUE(MessageTexts()[1].startsWith(u"受験者用フォルダーのバックアップに失敗しました。"_s))
        << MessageTexts()[1].toStdString();
    EXPECT_TRUE(ParentFiles().isEmpty());
    EXPECT_EQ(notices_.FileNames, QStringList{QString()});
    EXPECT_TRUE(Exists(u"実技用/売上集計.xlsx"_s));
    EXPECT_TRUE(Exists(u"system/1/a.csv"_s));
}

TEST_F(AnswerPackageStepsTest, AnswerFileCreationEndsOnlyWhenBothAreWritten) {
    EXPECT_TRUE(SubmitAnswerFiles(nullptr));
    EXPECT_TRUE(boxes_.Messages().isEmpty());
    EXPECT_EQ(ParentFiles(), (QStringList{kPackage1, kBackup0}));
    EXPECT_EQ(notices_.FileNames, QStringList{exam_.ParentPath() + kPackage1});
    EXPECT_FALSE(Exists(u"実技用"_s));
}

TEST_F(AnswerPackageStepsTest, AnswerFileCreationStopsAtAFailedPackage) {
    BreakThePackage();
    EXPECT_FALSE(SubmitAnswerFiles(nullptr));
    EXPECT_EQ(boxes_.Messages().size(), 1);
    EXPECT_TRUE(ParentFiles().isEmpty()) << "no backup without a package";
    EXPECT_TRUE(notices_.FileNames.isEmpty());
    EXPECT_TRUE(Exists(u"実技用/売上集計.xlsx"_s));
}

TEST_F(AnswerPackageStepsTest, FailedBackupKeepsTheAnswers) {
    BreakTheBackup();
    EXPECT_FALSE(SubmitAnswerFiles(nullptr));
    ExpectThePackageAloneAndTheAnswersKept();
    // Unlike FinishExam after the same failure, this step opens no notice, even though the package
    // was written.
    EXPECT_TRUE(notices_.FileNames.isEmpty());
}

}  // namespace
}  // namespace kd
