#include "practical/answer_status/answer_status_confirmation.h"

#include "answer_status_test_support.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "platform/fake_program_launcher.h"
#include "support/modal_script.h"
#include "support/office_stand_ins.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The same code is given to the dialog and used to read the exam data back, so the two must agree
// or the checks would look at another part.
const QString kPart = u"2"_s;
const QString kDialog = u"frmKDKD0020"_s;
const QColor kBlack(0, 0, 0);
const QColor kRed(0xFF, 0, 0);

template <typename T>
T* Child(QWidget* dialog, const QString& name) {
    // A missing child is reported as a failure but does not stop the test, and null is returned;
    // callers that use the result at once rely on the name being right.
    T* child = dialog->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

QString Text(QWidget* dialog, const QString& name) {
    auto* label = Child<QLabel>(dialog, name);
    return label ? label->text() : QString();
}

QListWidget* List(QWidget* dialog) {
    return Child<QListWidget>(dialog, u"KaitoFileLBox"_s);
}

// Sets both boxes every time, so passing false also clears a box ticked in an earlier step.
void CheckBoxes(QWidget* dialog, bool closeFile, bool filePrint) {
    Child<QCheckBox>(dialog, u"CloseFileChk"_s)->setChecked(closeFile);
    Child<QCheckBox>(dialog, u"FilePrintChk"_s)->setChecked(filePrint);
}

// Left edge on the dialog.
int LeftOnForm(QWidget* dialog, QWidget* widget) {
    // x() alone would be relative to the parent panel; mapping to the dialog makes positions
    // comparable whichever panel holds the button.
    return widget->mapTo(dialog, QPoint(0, 0)).x();
}

class AnswerStatusTest : public testing::Test {
protected:
    AnswerStatusTest() : dialog_(nullptr, 96) {
        dialog_.BuKbn = kPart;
        dialog_.DebugFlg = false;
    }

    // The script must be filled before this call, since exec() returns only when the dialog
    // closes. Finished() then catches scripted steps that never came up.
    int Run(ModalScript& script) {
        const int result = dialog_.exec();
        EXPECT_TRUE(script.Finished());
        return result;
    }

    PracticalExamFolder exam_;
    OfficeQuitStandIn officeQuit_;
    TfrmKDKD0020 dialog_;
};

TEST_F(AnswerStatusTest, ListsAnswersAndOpenFilesOnly) {
    // Changed 1.9 seconds after the start and still left out, while the next file, at 2 seconds,
    // is listed.
    exam_.Folder.PutAnswerFile(u"A_前回.xlsx"_s, ExamDay(10, 0, 1, 900));
    exam_.Folder.PutAnswerFile(u"B_集計.xlsx"_s, ExamDay(10, 0, 2));
    exam_.Folder.PutAnswerFile(u"sub/編集1.docx"_s, ExamDay(10, 30, 0));
    // Its time is after the start, so its empty content is the one reason for leaving it out.
    exam_.Folder.PutAnswerFile(u"空.docx"_s, ExamDay(10, 30, 0), QByteArray());
    exam_.Folder.PutAnswerFile(u".~lock.gone.xlsx#"_s, ExamDay(10, 30, 0));
    // Holds the file open, which turns its entry red and replaces the time with a request to save
    // and close. The holder has to live until the list has been compared.
    FileHolder holder(exam_.Folder.FilePath(u"実技用/sub/編集1.docx"_s));
    ASSERT_TRUE(holder.Holding());

    dialog_.show();
    // 10:00:01.9 keeps the even second 10:00:00, equal to the start: old. The start files are
    // excluded, the empty and the hidden file never listed.
    const QList<ShownItem> expected = {
        {u"B_集計.xlsx（更新日時：2024/05/10 10:00:02）"_s, kBlack},
        {u"sub/編集1.docx（ファイルを保存して閉じてください）"_s, kRed},
    };
    EXPECT_EQ(ShownItems(List(&dialog_)), expected);
    dialog_.close();
}

TEST_F(AnswerStatusTest, WithoutAnExamStartEveryReadableFileIsListedAndCounts) {
    // With the start cleared there is nothing to compare with, so a file from 09:00 is listed and
    // also counts as an answer; the script has no step for a missing-answer notice.
    exam_.SetExamStart(QString());
    exam_.Folder.PutAnswerFile(u"A_前回.xlsx"_s, ExamDay(9, 0, 0));
    ModalScript script;
    script.Then(kDialog, [](QWidget* dialog) {
        EXPECT_EQ(ShownTexts(List(dialog)),
                  QStringList{u"A_前回.xlsx（更新日時：2024/05/10 09:00:00）"_s});
        CheckBoxes(dialog, true, true);
        ClickButton(dialog, "EndBtn");
    });
    EXPECT_EQ(Run(script), kModalResultOk) << "no notice that answers are missing";
    EXPECT_EQ(officeQuit_.Calls, 1);
}

TEST_F(AnswerStatusTest, NormalModeAsksYesOrNo) {
    ModalScript script;
    script.Then(kDialog, [](QWidget* dialog) {
        EXPECT_EQ(dialog->size(), QSize(923, 536));
        EXPECT_EQ(Text(dialog, u"TitleLbl"_s), u"解答状況の確認"_s);
        EXPECT_EQ(Text(dialog, u"Midashi1Lbl"_s), u"解答状況は以下のとおりでよろしいですか？"_s);
        EXPECT_EQ(Text(dialog, u"MIdashi2Lbl"_s),
                  u"以下の内容を確認・チェック後、[はい]ボタンをクリックしてください。"_s);
        EXPECT_EQ(Child<QCheckBox>(dialog, u"CloseFileChk"_s)->text(),
                  u"　解答したファイルが、以下（「実技用フォルダー」）にすべて表示されている。"_s);
        EXPECT_EQ(
            Child<QCheckBox>(dialog, u"FilePrintChk"_s)->text(),
            u"　以下に表示されているファイルの更新日時が、最後に保存した日時となっている。"_s);
        EXPECT_FALSE(Child<QLabel>(dialog, u"ShikenTimeOverLbl"_s)->isVisible());
        auto* end = Child<TplButton>(dialog, u"EndBtn"_s);
        auto* cancel = Child<TplButton>(dialog, u"CancelBtn"_s);
        EXPECT_EQ(end->CaptionA().Caption(), u"はい"_s);
        EXPECT_TRUE(cancel->isVisible());
        // Buttons are placed from the right edge: 923 − 90 − 10 = 823 for cancel, and another 90 +
        // 10 to the left, at 723, for the end button.
        EXPECT_EQ(LeftOnForm(dialog, cancel), 923 - 90 - 10);
        EXPECT_EQ(LeftOnForm(dialog, end), 923 - 90 - 10 - 10 - 90);
        ClickButton(dialog, "CancelBtn");
    });
    EXPECT_EQ(Run(script), kModalResultCancel);
    // Cancelling must leave the office programs alone.
    EXPECT_EQ(officeQuit_.Calls, 0);
}

TEST_F(AnswerStatusTest, TimeOverModeCanOnlyEndAndRecordsTheTimeOver) {
    exam_.Folder.PutAnswerFile(u"B_集計.xlsx"_s, ExamDay(10, 30, 0));
    // Has to be set before the dialog runs, as the texts and buttons checked in the first step
    // already depend on it.
    dialog_.ShikenTimeOutFlg = true;
    ModalScript script;
    script.Then(kDialog, [](QWidget* dialog) {
        EXPECT_EQ(Text(dialog, u"TitleLbl"_s), u"解答状況の確認（試験時間終了）"_s);
        EXPECT_EQ(Text(dialog, u"Midashi1Lbl"_s),
                  u"試験終了時間になりました。解答状況は以下のとおりです。"_s);
        EXPECT_EQ(Text(dialog, u"MIdashi2Lbl"_s),
                  u"以下の内容を確認・チェック後、［試験終了］ボタンをクリックしてください。"_s);
        auto* link = Child<QLabel>(dialog, u"ShikenTimeOverLbl"_s);
        EXPECT_TRUE(link->isVisible());
        EXPECT_EQ(link->text(), u"試験監督者の指示により、試験時間を延長する場合はこちら"_s);
        EXPECT_TRUE(link->font().underline());
        EXPECT_FALSE(Child<TplButton>(dialog, u"CancelBtn"_s)->isVisible());
        auto* end = Child<TplButton>(dialog, u"EndBtn"_s);
        EXPECT_EQ(end->CaptionA().Caption(), u"試験終了"_s);
        EXPECT_EQ(end->width(), 90);
        // With cancel hidden, the end button takes over its place at 823.
        EXPECT_EQ(LeftOnForm(dialog, end), 923 - 90 - 10);
        CheckBoxes(dialog, true, true);
        ClickButton(dialog, "EndBtn");
    });
    EXPECT_EQ(Run(script), kModalResultOk);
    // Running out of time is recorded as T, while an ordinary end is recorded as E.
    EXPECT_EQ(exam_.PartEnd(kPart), u"T"_s);
}

// Walks one dialog through each refusal in turn: unticked boxes, an open file, no answer saved
// since the start, then the office programs not being closed. Each step repairs just one
// condition, so the next notice to appear proves the order of the checks.
TEST_F(AnswerStatusTest, EndButtonRefusesInOrderUntilAllIsWell) {
    const QString answer = u"B_集計.xlsx"_s;
    // Older than the exam start on purpose: once the file is closed, it still does not count as an
    // answer.
    exam_.Folder.PutAnswerFile(answer, ExamDay(9, 0, 0));
    // Held through a pointer so that a later step can release the file while the dialog is still
    // running.
    auto holder = std::make_unique<FileHolder>(exam_.Folder.FilePath(u"実技用/"_s + answer));
    ASSERT_TRUE(holder->Holding());
    officeQuit_.Result = false;
    const auto closeNotice = [](QWidget* notice) { ClickButton(notice, "CloseBtn"); };

    ModalScript script;
    script.Then(kDialog, [](QWidget* dialog) { ClickButton(dialog, "EndBtn"); })
        .Then(u"frmKDZK0030"_s, closeNotice)
        .Then(kDialog,
              [](QWidget* dialog) {
                  // One ticked box is not enough; the same notice must come again.
                  CheckBoxes(dialog, true, false);
                  ClickButton(dialog, "EndBtn");
              })
        .Then(u"frmKDZK0030"_s, closeNotice)
        .Then(kDialog,
              [](QWidget* dialog) {
                  // The boxes stay ticked from here on, so the later steps just click the end
                  // button.
                  CheckBoxes(dialog, true, true);
                  ClickButton(dialog, "EndBtn");
              })
        .Then(u"frmKDZK0010"_s, closeNotice)
        .Then(kDialog,
              [&](QWidget* dialog) {
                  // Closed, but not saved since the start: no answer file.
                  holder.reset();
                  ClickButton(dialog, "EndBtn");
              })
        .Then(u"frmKDZK0020"_s, [](QWidget* notice) { ClickButton(notice, "CancelBtn"); })
        .Then(kDialog,
              [&](QWidget* dialog) {
                  // Answering no to the missing-answer notice must stop before the office programs
                  // are asked to close.
                  EXPECT_EQ(officeQuit_.Calls, 0);
                  ClickButton(dialog, "EndBtn");
              })
        .Then(u"frmKDZK0020"_s, [](QWidget* notice) { ClickButton(notice, "OkBtn"); })
        .Then(kDialog, [&](QWidget* dialog) {
            // Going on without an answer file was accepted, so closing the office programs was
            // tried; its refusal brings the dialog back with no end recorded.
            EXPECT_EQ(officeQuit_.Calls, 1) << "the office-quit confirmation said no";
            EXPECT_EQ(exam_.PartEnd(kPart), QString());
            officeQuit_.Result = true;
            // A time after the start makes the file count, so the missing-answer notice is not
            // expected again and this click ends the part.
            exam_.Folder.PutAnswerFile(answer, ExamDay(10, 45, 0));
            ClickButton(dialog, "EndBtn");
        });
    EXPECT_EQ(Run(script), kModalResultOk);
    EXPECT_EQ(officeQuit_.Calls, 2);
    EXPECT_EQ(exam_.PartEnd(kPart), u"E"_s);
}

TEST_F(AnswerStatusTest, DebugRunLeavesThePartOpen) {
    exam_.Folder.PutAnswerFile(u"B_集計.xlsx"_s, ExamDay(10, 30, 0));
    // The result is still OK, but no end is written, in contrast to the same steps in the test
    // above.
    dialog_.DebugFlg = true;
    ModalScript script;
    script.Then(kDialog, [](QWidget* dialog) {
        CheckBoxes(dialog, true, true);
        ClickButton(dialog, "EndBtn");
    });
    EXPECT_EQ(Run(script), kModalResultOk);
    EXPECT_EQ(exam_.PartEnd(kPart), QString());
}

// The dialog goes back to the exam when the elapsed time is below base plus extension: 50 < 50 +
// 10 goes back, 70 < 60 does not, and with no extension 50 < 50 does not either. Values may be
// hexadecimal with $ or 0x: $46 is 70, and 0x3C is 60, so 65 < 60 + 10 goes back.
TEST_F(AnswerStatusTest, ExtensionGoesBackOnlyWhenTimeRemains) {
    struct Row {
        const char* name;
        QString all;
        QString now;
        QString minutes;
        bool back;
    };
    const Row rows[] = {
        {"50 of 50 + 10 minutes", u"50"_s, u"50"_s, u"10"_s, true},
        {"70 of 50 + 10 minutes", u"50"_s, u"70"_s, u"10"_s, false},
        {"the same extension again, 50 of 50", u"50"_s, u"50"_s, u"0"_s, false},
        {"elapsed in hexadecimal, 70 of 50 + 10", u"50"_s, u"$46"_s, u"10"_s, false},
        {"base time in hexadecimal, 65 of 60 + 10", u"0x3C"_s, u"65"_s, u"10"_s, true},
    };
    exam_.Folder.PutAnswerFile(u"B_集計.xlsx"_s, ExamDay(10, 30, 0));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The exam folder is shared by the rows, so each one resets all three times; otherwise the
        // extension of the previous row would still be there.
        exam_.SetExamTime(kPart, u"all"_s, row.all);
        exam_.SetExamTime(kPart, u"add"_s, u"0"_s);
        exam_.SetExamTime(kPart, u"now"_s, row.now);
        TfrmKDKD0020 dialog(nullptr, 96);
        dialog.BuKbn = kPart;
        dialog.ShikenTimeOutFlg = true;
        bool stayed = false;
        ModalScript script;
        script
            .Then(kDialog,
                  [](QWidget* dialog) { ClickOn(Child<QLabel>(dialog, u"ShikenTimeOverLbl"_s)); })
            .Then(u"frmKDTP0220"_s, [](QWidget* consent) { ClickButton(consent, "OkBtn"); })
            .Then(u"frmKDTP0200"_s, [&](QWidget* entry) {
                TypeMinutes(entry, row.minutes);
                ClickButton(entry, "OkBtn");
            });
        // Entering zero minutes changes nothing, so no completion message is scripted for it.
        if (row.minutes != u"0")
            script.Then(u"frmKDTP0210"_s, [](QWidget* done) { ClickButton(done, "OkBtn"); });
        // When no time remains the dialog must come up again; ending it there gives OK, while a
        // return to the exam closes it with cancel and leaves stayed false.
        if (!row.back) {
            script.Then(kDialog, [&](QWidget* dialog) {
                stayed = true;
                CheckBoxes(dialog, true, true);
                ClickButton(dialog, "EndBtn");
            });
        }
        EXPECT_EQ(dialog.exec(), row.back ? kModalResultCancel : kModalResultOk);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(stayed, !row.back);
        // The entered minutes are stored even when they are too few to return to the exam.
        EXPECT_EQ(exam_.ExamTime(kPart, u"add"_s), row.minutes);
    }
}

TEST_F(AnswerStatusTest, RefreshBlinksForSixTicksThenListsTheFolderAnew) {
    dialog_.show();
    QListWidget* list = List(&dialog_);
    ASSERT_EQ(list->count(), 0);
    QSignalSpy ticks(&dialog_.DrawKaitoFileTimer, &QTimer::timeout);
    // Items after each tick: the dialog's own handler runs first.
    QList<int> counts;
    // Qt calls slots in the order of connection, so this one sees the list after the dialog's own
    // handler has changed it. Connected earlier, it would record the state before each tick.
    QObject::connect(&dialog_.DrawKaitoFileTimer, &QTimer::timeout, &dialog_,
                     [&] { counts.append(list->count()); });

    ClickOn(dialog_.findChild<QLabel*>(u"UpdateSImg"_s));
    EXPECT_EQ(ShownTexts(list), QStringList{u"表示を更新中です．．．"_s});
    EXPECT_EQ(dialog_.DrawKaitoFileTimer.interval(), 300);
    // Saved while the message blinks: the fresh list shows it.
    exam_.Folder.PutAnswerFile(u"B_集計.xlsx"_s, ExamDay(10, 30, 0));

    // Six ticks of 300 ms take about 1.8 seconds; the 10 second limit leaves room for a slow
    // machine and is not part of the expected behaviour.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog_.DrawKaitoFileTimer.isActive(); }, 10000));
    EXPECT_EQ(ticks.count(), 6);
    EXPECT_EQ(dialog_.DrawKaitoCnt, 6);
    // The click shows the message, odd ticks clear it and even ticks bring it back, except that
    // the sixth puts the one saved file there instead.
    EXPECT_EQ(counts, (QList<int>{0, 1, 0, 1, 0, 1})) << "the last one is the fresh list";
    EXPECT_EQ(ShownTexts(list), QStringList{u"B_集計.xlsx（更新日時：2024/05/10 10:30:00）"_s});
    dialog_.close();
}

TEST_F(AnswerStatusTest, LinkImagesAreSizedFromTheDisplay) {
    struct Row {
        int dpi;
        QSize size;
    };
    // round(d × 0.4375) × round(d × 0.25), halves to even: 52.5 → 52.
    const Row rows[] = {{96, {42, 24}}, {120, {52, 30}}, {144, {63, 36}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dpi);
        // The size is set from the dpi given to the constructor, so each row needs its own dialog.
        TfrmKDKD0020 dialog(nullptr, row.dpi);
        dialog.BuKbn = kPart;
        dialog.show();
        for (const QString& name : {u"ZitugiSImg"_s, u"UpdateSImg"_s}) {
            auto* image = Child<QLabel>(&dialog, name);
            EXPECT_EQ(image->size(), row.size);
            EXPECT_FALSE(image->pixmap().isNull());
            EXPECT_EQ(image->cursor().shape(), Qt::PointingHandCursor);
        }
        dialog.close();
    }
    // The fixture's dialog already exists but has not been shown, so the empty pixmap also proves
    // that the image is read after construction. A missing image must not keep the dialog from
    // showing.
    ASSERT_TRUE(QFile::remove(exam_.Folder.FilePath(u"system/Image/UpdateFile.png"_s)));
    dialog_.show();
    EXPECT_TRUE(Child<QLabel>(&dialog_, u"UpdateSImg"_s)->pixmap().isNull());
    dialog_.close();
}

TEST_F(AnswerStatusTest, FolderLinkShowsTheAnswerFolderWhenItExists) {
    FakeProgramLauncher launcher;
    const QString folder = exam_.Folder.FilePath(u"実技用"_s);
    // The first click meets a missing folder and must do nothing; after the folder is created
    // again the same link opens it, which makes exactly one entry in the launcher's list.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    dialog_.show();
    auto* link = Child<QLabel>(&dialog_, u"ZitugiSImg"_s);
    ClickOn(link);

    ASSERT_TRUE(QDir().mkpath(folder));
    ClickOn(link);
    EXPECT_EQ(launcher.OpenedFolders, QStringList{folder}) << "once, for the folder that exists";
    dialog_.close();
}

}  // namespace
}  // namespace kd
