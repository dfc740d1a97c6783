// The practical test window beside the real office suite on a real window system: the candidate
// opens the demo exam's start file in the suite (a process of its own, as from the file manager),
// the window finds the suite's window, checks its version and places it; what lands where is read
// back from the window system.
#include "practical/practical_window.h"

#include "clock/exam_clock.h"
#include "common/message_box.h"
#include "office_suite/office_suite_run.h"
#include "platform/desktop_windows.h"
#include "platform/display_screen.h"
#include "platform/fake_program_launcher.h"
#include "platform/linux/libreoffice_binding.h"
#include "platform/linux/office_installation.h"
#include "practical/answer_status/answer_status_test_support.h"
#include "practical/answer_status/office_quit.h"
#include "practical/arrangement/arrangement_fixture.h"
#include "practical/office/office_end_confirmation.h"
#include "support/modal_script.h"
#include "support/x11_screen.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kPart = u"2"_s;
const QString kSystem = u"system/system.ini"_s;
const QString kBasic = u"基本情報"_s;
const QString kStartFile = u"実技用/売上データ.xlsx"_s;
// The suite starts, loads and is reached in a few seconds; a fresh profile takes longer.
constexpr int kSuiteMs = 60000;

// The demo exam for the installed suite's version (a test may give it another), its start file
// opened in the suite by the candidate, and the practical test window of its part 2 on the
// screen; the binding reaches the suite on the pipe of this run.
class PracticalOfficeSuiteTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(CurrentDisplayScreen().WorkArea().isEmpty()) << "a desktop test";
        SetVersion(InstalledOfficeVersion());
    }

    void TearDown() override {
        window_.reset();
        SetOfficeBinding(previousBinding_);
    }

    void SetVersion(const QString& version) const {
        folder_.Folder.SetIni(kSystem, kBasic, u"APPVERチェック文字"_s, version);
    }

    void OpenWindow() {
        window_ = std::make_unique<TfrmKDMainZ>(kPart);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return window_->Clock().ShikenTimer.isActive(); }, kSuiteMs));
    }

    // The candidate opens the start file.
    void OpenStartFile() {
        suite_ = std::make_unique<OfficeSuiteRun>(folder_.Folder.FilePath(kStartFile));
        binding_ = std::make_unique<LibreOfficeBinding>(suite_->PipeName());
        previousBinding_ = SetOfficeBinding(binding_.get());
    }

    // The suite's window of the spreadsheet.
    void FindCalc() {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                calc_ = CurrentDesktopWindows()
                            .FindTitledWindowOfClass(
                                folder_.Folder.Ini(kSystem, kBasic, u"APP検索名"_s))
                            .value_or(0);
                return calc_ != 0;
            },
            kSuiteMs))
            << "no spreadsheet window";
    }

    QRect Calc() const { return CurrentDesktopWindows().WindowRect(calc_); }
    // The rows of the screen a rectangle covers: its top and height.
    static std::pair<int, int> Rows(const QRect& rect) { return {rect.y(), rect.height()}; }
    QRect Window() const { return screen_.Geometry(window_->winId()); }

    // Both where they belong, as the window system shows them.
    bool Settled(const QRect& window, const QRect& calc, int milliseconds = kSuiteMs) const {
        return QTest::qWaitFor([&] { return Window() == window && Calc() == calc; }, milliseconds);
    }

    PracticalExamFolder folder_;
    FakeProgramLauncher launcher_;
    RecordingMessagePresenter messages_;
    X11Screen screen_;
    std::unique_ptr<TfrmKDMainZ> window_;
    std::unique_ptr<OfficeSuiteRun> suite_;
    std::unique_ptr<LibreOfficeBinding> binding_;
    OfficeBinding* previousBinding_ = nullptr;
    quint64 calc_ = 0;
};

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

    // The recommended arrangement at the bottom: the window 256 high at y = 1080 - 250 - 3 (the
    // window manager keeps a window wider than the screen at x = 0 rather than -3, which moves
    // nothing of the suite's window).
    window_->RunArrangementAction(ArrangementAction::BottomIconImgClick);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return Calc() == QRect(0, 0, 1920, 827) && Rows(Window()) == Rows({0, 827, 1, 256});
        },
        kSuiteMs))
        << "window " << testing::PrintToString(Window()) << ", suite "
        << testing::PrintToString(Calc());

    // The candidate drags the bottom edge of the suite's window up; the window gives way.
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

TEST_F(PracticalOfficeSuiteTest, TheEndClosesTheSuiteWithAChangedDocumentAndNoQuestion) {
    // The test began at 10:00 that day; the answer was saved after it.
    folder_.Folder.SetIni(u"system/shiken.ini"_s, u"試験情報"_s, u"試験日"_s, u"20240510"_s);
    folder_.Folder.PutAnswerFile(u"売上集計.xlsx"_s, ExamDay(10, 30, 0));
    const QByteArray startFile = folder_.Folder.Bytes(kStartFile);
    InstallOfficeQuitConfirmation(RunOfficeEndConfirmation);
    const auto uninstalled = qScopeGuard([] { InstallOfficeQuitConfirmation({}); });
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    OpenStartFile();
    ASSERT_NO_FATAL_FAILURE(FindCalc());
    ASSERT_TRUE(Settled({-3, -3, 365, 1086}, {362, 0, 1558, 1080}));
    ASSERT_TRUE(suite_->TypeUntilModified(calc_)) << "the typing did not reach the sheet";

    ModalScript script;
    script
        .Then(
            u"frmKDKD0020"_s,
            [](QWidget* dialog) {
                for (const char* box : {"CloseFileChk", "FilePrintChk"})
                    dialog->findChild<QAbstractButton*>(QString::fromLatin1(box))->setChecked(true);
                ClickButton(dialog, "EndBtn");
            })
        .Then(u"frmKDZE0010"_s, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); });
    window_->EndBtnClick();
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(suite_->WaitForEnd()) << "a question about the changes holds the suite";
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(folder_.Folder.Bytes(kStartFile), startFile) << "nothing was saved";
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
