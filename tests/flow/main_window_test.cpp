/*
 * Drives the exam's main window through its start, its refusal to close and its hand-over to the
 * next part, with fakes in place of the real message boxes, screen, clock and program launcher. A
 * test first prepares ini values or files, then shows the window and pumps the event loop. Results
 * are read back from the ini files, the decoded logs, the recorded messages and the window's own
 * fields. Tests that leave the window open set CloseFlg before closing it, since a close request
 * is refused otherwise.
 */
#include "flow/main_window.h"

#include "common/message_box.h"
#include "common/program_folder.h"
#include "common/text_codec.h"
#include "common/time_source.h"
#include "fixtures/exam_folder_fixture.h"
#include "flow/examinee_page.h"
#include "flow/start_page.h"
#include "platform/fake_display_screen.h"
#include "platform/fake_program_launcher.h"
#include "support/modal_script.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kSetup1 = u"system/1/setup.ini"_s;

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { SetProgramFolder(exam_.Path()); }

    QString Log(const QString& relativePath) const {
        return DecodeCp932(exam_.Bytes(relativePath));
    }

    // Shows the window and lets its first activation run.
    void Start(TfrmKDBG0010& window) {
        window.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QStringList MessageTexts() const {
        QStringList texts;
        for (const auto& shown : boxes_.Messages())
            texts << shown.Content.Text;
        return texts;
    }

    TestExamFolder exam_;
    // Members exist before the test body runs, so the presenter is in place before a window can
    // raise its first message.
    RecordingMessagePresenter boxes_;
};

TEST_F(MainWindowTest, OpenPartStartsAndRefusesCloseRequests) {
    // Seeding 1 makes the 0 expected below meaningful: it can only come from the start of the
    // window.
    exam_.SetIni(kSetup1, u"基本情報"_s, u"試験開始"_s, u"1"_s);
    TfrmKDBG0010 window({u"1"_s, false, false});
    Start(window);

    EXPECT_EQ(exam_.Ini(kSetup1, u"基本情報"_s, u"試験開始"_s), u"0"_s);
    EXPECT_TRUE(boxes_.Messages().isEmpty());
    EXPECT_TRUE(Log(u"system/log.txt"_s).contains(u"\tKDBG0010：受験プログラムを開始\r\n"_s));
    EXPECT_TRUE(Log(u"system/1/log.txt"_s).contains(u"\tKDBG0010：受験プログラム表示処理\r\n"_s));
    EXPECT_TRUE(window.TyuiFlg) << "the demo part has notes pages";

    EXPECT_FALSE(window.close()) << "a close request from outside is refused";
    EXPECT_TRUE(window.isVisible());

    window.CloseFlg = true;
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(Log(u"system/1/log.txt"_s).endsWith(u"\tKDBG0010：受験プログラム終了\r\n"_s));
}

TEST_F(MainWindowTest, CoversTheScreenOfTheDisplay) {
    FakeDisplayScreen display(120);
    display.Screen = QRect(0, 0, 1600, 900);
    TfrmKDBG0010 window({u"1"_s, false, false});
    // The window is never shown here, so the constructor alone must have taken the geometry from
    // the display.
    EXPECT_EQ(window.geometry(), QRect(0, 0, 1600, 900));
}

TEST_F(MainWindowTest, StartRemovesWhatACrashInterrupted) {
    // Each name is an ordinary file name plus a dot and six letters or digits, in mixed, upper and
    // lower case, spread over the system folder and a part's folder.
    const QStringList stale = {u"system/shiken.ini.Ab3xYz"_s, u"system/1/setup.ini.ABCDEF"_s,
                               u"system/1/a.csv.a1b2c3"_s};
    for (const QString& path : stale) {
        QFile file(exam_.FilePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TfrmKDBG0010 window({u"1"_s, false, false});
    Start(window);

    for (const QString& path : stale)
        EXPECT_FALSE(QFile::exists(exam_.FilePath(path))) << path.toStdString();
    window.CloseFlg = true;
    window.close();
}

TEST_F(MainWindowTest, FinishedPartIsNotSatAgain) {
    for (const QString& mark : {u"E"_s, u"X"_s}) {
        SCOPED_TRACE(mark.toStdString());
        exam_.SetIni(kSetup1, u"基本情報"_s, u"正常終了"_s, mark);
        // A presenter for each pass keeps the expected count at one; the fixture's boxes_ lives
        // through both passes and would add them up.
        RecordingMessagePresenter boxes;
        TfrmKDBG0010 window({u"1"_s, false, false});
        Start(window);

        ASSERT_EQ(boxes.Messages().size(), 1);
        EXPECT_EQ(boxes.Messages()[0].Content.Title, u"情報"_s);
        EXPECT_EQ(boxes.Messages()[0].Content.Text, u"試験は終了しています。"_s);
        // A start that goes ahead writes 0 here, as the open-part test shows, so 1 means the
        // finished part was turned away before that step.
        EXPECT_EQ(exam_.Ini(kSetup1, u"基本情報"_s, u"試験開始"_s), u"1"_s);
        EXPECT_TRUE(window.CloseFlg);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(MainWindowTest, PartWithoutFolderEndsWithTheWriteError) {
    // With five parts declared, part 4 counts as a real part although it has no folder, so the
    // window tries to write its setup.ini and fails. Part 3 in the next test lies beyond the last
    // part and skips that write.
    exam_.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"部数"_s, u"5"_s);
    TfrmKDBG0010 window({u"4"_s, false, false});
    Start(window);

    ASSERT_EQ(boxes_.Messages().size(), 1);
    const MessageBoxContent& box = boxes_.Messages()[0].Content;
    EXPECT_EQ(box.Title, u"エラー"_s);
    EXPECT_TRUE(box.Text.startsWith(u"システム情報の書き込みに失敗しました。\r\n\r\n"_s));
    EXPECT_GT(box.Text.size(), u"システム情報の書き込みに失敗しました。\r\n\r\n"_s.size())
        << "the error text is the detail";
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(QFile::exists(exam_.FilePath(u"system/4/setup.ini"_s)));
}

TEST_F(MainWindowTest, CopyBeyondTheLastPartCreatesTheAnswerFile) {
    TfrmKDBG0010 window({u"3"_s, false, false});
    Start(window);

    EXPECT_EQ(window.BuKbn, u"99"_s);
    EXPECT_TRUE(boxes_.Messages().isEmpty());
    EXPECT_FALSE(QFile::exists(exam_.FilePath(u"system/3"_s))) << "no status check is made";
    EXPECT_TRUE(window.isVisible());
    window.CloseFlg = true;
    window.close();
}

TEST_F(MainWindowTest, PartCodeThatIsNoNumberEndsInOrder) {
    TfrmKDBG0010 window({u"a"_s, false, false});
    Start(window);

    ASSERT_EQ(boxes_.Messages().size(), 1);
    EXPECT_EQ(boxes_.Messages()[0].Content.Title, u"エラー"_s);
    EXPECT_TRUE(boxes_.Messages()[0].Content.Text.contains(u"a"_s));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, NonNumericFirstBirthYearIsReportedAndThePageStaysUsable) {
    exam_.SetIni(u"system/system.ini"_s, u"生年月日"_s, u"開始"_s, u"abc"_s);
    // The year list runs from the clock's year down to the first birth year. With 'abc' unusable
    // the first year falls back to 1900, giving 2019 - 1900 + 1 = 120 entries with 1900 at index
    // 119.
    FakeTimeSource clock(QDateTime(QDate(2019, 6, 1), QTime(9, 0)));
    TfrmKDBG0010 window({u"1"_s, false, false});
    Start(window);

    EXPECT_EQ(MessageTexts(), QStringList{u"'abc' は有効な整数ではありません。"_s});
    EXPECT_TRUE(Log(u"system/Error.log"_s)
                    .contains(u"\t例外発生：'abc' は有効な整数ではありません。\r\n"_s));
    EXPECT_EQ(window.PrintKbn, 20);
    ASSERT_NE(window.PriFrmKDTP0020, nullptr);
    EXPECT_NE(window.PriFrmKDTP0060, nullptr) << "the stages after the page are set up";
    EXPECT_EQ(window.PriFrmKDTP0020->findChild<QLabel*>(u"TitleLbl"_s)->text(),
              u"試験情報の確認と入力"_s);
    const auto* years = window.PriFrmKDTP0020->findChild<QComboBox*>(u"YearCmb"_s);
    ASSERT_EQ(years->count(), 120) << "2019 down to the default 1900";
    EXPECT_EQ(years->itemText(119), u"1900 年"_s);
    window.CloseFlg = true;
    window.close();
}

class NextPartTest : public MainWindowTest {
protected:
    // Part 2's copy: any file of its name will do, the launcher only notes what it would start.
    void WriteNextCopy() {
        QFile copy(exam_.FilePath(u"[2]実技試験"_s));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    }

    FakeProgramLauncher launcher_;
    FakeTimeSource clock_{QDateTime(QDate(2019, 5, 22), QTime(9, 0))};
};

TEST_F(NextPartTest, StartsTheNextCopyWithNext) {
    WriteNextCopy();
    TfrmKDBG0010 window({u"1"_s, false, false});
    Start(window);
    window.GoToNextPart();

    EXPECT_EQ(
        launcher_.Starts,
        (QList<FakeProgramLauncher::Start>{{exam_.FilePath(u"[2]実技試験"_s), {u"-next"_s}}}));
    EXPECT_EQ(clock_.Pauses(), QList<int>{1000}) << "both copies overlap for a second";
    EXPECT_TRUE(boxes_.Messages().isEmpty());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(NextPartTest, MissingCopyIsReportedAndNothingStarts) {
    TfrmKDBG0010 window({u"1"_s, false, false});
    Start(window);
    window.GoToNextPart();

    ASSERT_EQ(boxes_.Messages().size(), 1);
    EXPECT_EQ(boxes_.Messages()[0].Content.Text, u"試験EXEが存在しません。"_s);
    EXPECT_TRUE(launcher_.Starts.isEmpty());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(NextPartTest, FinishedLaterPartIsSkipped) {
    // The copy is present on purpose: if Starts stays empty, that must come from part 2's end mark
    // and not from a missing file.
    WriteNextCopy();
    exam_.SetIni(u"system/2/setup.ini"_s, u"基本情報"_s, u"正常終了"_s, u"E"_s);
    TfrmKDBG0010 window({u"1"_s, false, false});
    Start(window);
    // No part is left, so the exam ends: its closing notice is answered as soon as it shows.
    QTimer closer;
    // GoToNextPart blocks while the notice is open, so the timer has to be running beforehand and
    // fires from the notice's own event loop. The cast gives null while no dialog is up, and the
    // timer simply tries again 10 ms later.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* notice = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            notice->done(QDialog::Accepted);
    });
    closer.start(10);
    window.GoToNextPart();

    // The closing notice is a dialog of its own and does not pass through the message presenter,
    // so nothing is recorded.
    EXPECT_TRUE(boxes_.Messages().isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(launcher_.Starts.isEmpty());
}

}  // namespace
}  // namespace kd
