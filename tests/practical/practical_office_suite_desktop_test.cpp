// The practical test window beside the real office suite on a real window system: the candidate
// opens the demo exam's start file in the suite (a process of its own, as from the file manager),
// the window finds the suite's window, checks its version and places it; what lands where is read
// back from the window system.
#include "practical_office_suite_fixture.h"

#include "practical/viewer/icon_button.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST_F(PracticalOfficeSuiteTest, TheSpreadsheetWindowIsDockedBesideTheWindowAndFollowed) {
    const QRect area = CurrentDisplayScreen().WorkArea();
    ASSERT_EQ(area, QRect(0, 0, 1920, 1080));
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    OpenStartFile();
    ASSERT_NO_FATAL_FAILURE(FindCalc());
    // Left dock: the window 365 wide at x = -3, the suite's window in the rest.
    EXPECT_TRUE(Settled({-3, -3, 365, 1086}, {362, 0, 1558, 1080}))
        << "window " << testing::PrintToString(Window()) << ", suite "
        << testing::PrintToString(Calc());
    EXPECT_TRUE(messages_.Messages().isEmpty()) << "the version is the exam's";

    // The recommended arrangement at the bottom, from its icon: the window 256 high at
    // y = 1080 - 250 - 3, the suite's window above it (only the rows are compared: the window's
    // columns are the sizing code's concern).
    const QWidget* bottomIcon = window_->Controls().BottomIconImg;
    screen_.Click(bottomIcon->mapToGlobal(bottomIcon->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return Calc() == QRect(0, 0, 1920, 827) && Rows(Window()) == Rows({0, 827, 1, 256});
        },
        kSuiteMs))
        << "window " << testing::PrintToString(Window()) << ", suite "
        << testing::PrintToString(Calc());

    // The candidate drags the bottom edge of the suite's window up, the press activating it; the
    // window gives way.
    const QRect before = Calc();
    TypeKeys(
        {u"mousemove"_s, u"960"_s, QString::number(before.bottom() - 1), u"mousedown"_s, u"1"_s});
    TypeKeys({u"mousemove"_s, u"960"_s, u"700"_s});
    TypeKeys({u"mousemove"_s, u"960"_s, u"600"_s});
    TypeKeys({u"mouseup"_s, u"1"_s});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect calc = Calc();
            return calc.height() < 700 && calc.topLeft() == QPoint(0, 0) && calc.width() == 1920 &&
                   Rows(Window()) == Rows({0, calc.height(), 1, 1080 - calc.height()});
        },
        kSuiteMs))
        << "window " << testing::PrintToString(Window()) << ", suite "
        << testing::PrintToString(Calc());
}

TEST_F(PracticalOfficeSuiteTest, AnotherVersionShowsTheNoticeAndTheSuiteQuits) {
    SetVersion(u"0.0"_s);
    ModalScript script;
    script.Then(u"frmKDTP0230"_s, [](QWidget* notice) { ClickButton(notice, "CancelBtn"); });
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    // The window may check and shut the suite down before a test could see the suite's window.
    OpenStartFile();
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.Finished(); }, kSuiteMs));
    EXPECT_TRUE(suite_->WaitForEnd()) << "the suite still runs";
}

// The end of the practical test, with the office end confirmation: the test began at 10:00 that
// day and the answer was saved after it.
class PracticalOfficeSuiteEndTest : public PracticalOfficeSuiteTest {
protected:
    void SetUp() override {
        PracticalOfficeSuiteTest::SetUp();
        folder_.Folder.SetIni(u"system/shiken.ini"_s, u"試験情報"_s, u"試験日"_s, u"20240510"_s);
        folder_.Folder.PutAnswerFile(u"売上集計.xlsx"_s, ExamDay(10, 30, 0));
        InstallOfficeQuitConfirmation(RunOfficeEndConfirmation);
    }
    void TearDown() override {
        PracticalOfficeSuiteTest::TearDown();
        InstallOfficeQuitConfirmation({});
    }

    // The candidate ends the test with the files closed and printed, and lets the office
    // application be shut down; true once both questions were answered.
    bool EndTheTest() {
        ModalScript script;
        script
            .Then(u"frmKDKD0020"_s,
                  [](QWidget* dialog) {
                      for (const char* box : {"CloseFileChk", "FilePrintChk"})
                          dialog->findChild<QAbstractButton*>(QString::fromLatin1(box))
                              ->setChecked(true);
                      ClickButton(dialog, "EndBtn");
                  })
            .Then(u"frmKDZE0010"_s, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); });
        window_->EndBtnClick();
        return script.Finished();
    }
};

TEST_F(PracticalOfficeSuiteEndTest, TheEndClosesTheSuiteWithAChangedDocumentAndNoQuestion) {
    const QByteArray startFile = folder_.Folder.Bytes(kStartFile);
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    OpenStartFile();
    ASSERT_NO_FATAL_FAILURE(FindCalc());
    ASSERT_TRUE(Settled({-3, -3, 365, 1086}, {362, 0, 1558, 1080}));
    ASSERT_TRUE(suite_->TypeUntilModified(calc_)) << "the typing did not reach the sheet";

    EXPECT_TRUE(EndTheTest());
    EXPECT_TRUE(suite_->WaitForEnd()) << "a question about the changes holds the suite";
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(folder_.Folder.Bytes(kStartFile), startFile) << "nothing was saved";
}

TEST_F(PracticalOfficeSuiteEndTest, TheEndShutsDownTheSuiteLeftWithItsStartCentreOnly) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    OpenStartFile();
    ASSERT_NO_FATAL_FAILURE(FindCalc());
    ASSERT_TRUE(Settled({-3, -3, 365, 1086}, {362, 0, 1558, 1080}));

    // The candidate closes the document; the suite goes on with its start centre.
    const QString calcClass = folder_.Folder.Ini(kSystem, kBasic, u"APP検索名"_s);
    DesktopWindows& desktop = CurrentDesktopWindows();
    desktop.BringToFront(calc_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.ForegroundWindow() == calc_; }, kSuiteMs));
    TypeKeys({u"key"_s, u"--window"_s, QString::number(calc_), u"ctrl+w"_s});
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return desktop.FindWindowOfClass(calcClass) == kNoWindow &&
                   desktop.FindTitledWindowOfClass(u"libreoffice-startcenter"_s).value_or(0) != 0;
        },
        kSuiteMs))
        << "no start centre alone";

    EXPECT_TRUE(EndTheTest());
    EXPECT_TRUE(suite_->WaitForEnd()) << "the suite still runs";
}

// The spreadsheet of the start file holds the sales figures, as the suite reads it.
TEST(DemoStartFileTest, IsASpreadsheetOfTheSalesFigures) {
    const PracticalExamFolder folder;
    QTemporaryDir out;
    QProcess convert;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, out.path());
    convert.setProcessEnvironment(environment);
    convert.start(OfficeInstallationFolder() + u"/program/soffice"_s,
                  {u"--headless"_s, u"--norestore"_s, u"--convert-to"_s,
                   u"csv:Text - txt - csv (StarCalc):44,34,76"_s, u"--outdir"_s, out.path(),
                   folder.Folder.FilePath(kStartFile)});
    ASSERT_TRUE(convert.waitForFinished(kSuiteMs));
    QFile csv(out.filePath(u"売上データ.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts),
        (QStringList{u"店舗,4月,5月,6月"_s, u"本店,1250,1320,1410"_s, u"駅前店,980,1040,1105"_s,
                     u"北口店,760,815,790"_s, u"南口店,640,700,735"_s}));
}

}  // namespace
}  // namespace kd
