// The demo exam's practical test window and the real office suite on a real window system, for
// the tests that read back from the window system what lands where.
#pragma once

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

#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;

inline const QString kPart = u"2"_s;
inline const QString kSystem = u"system/system.ini"_s;
inline const QString kBasic = u"基本情報"_s;
inline const QString kStartFile = u"実技用/売上データ.xlsx"_s;
// The suite starts, loads and is reached in a few seconds; a fresh profile takes longer.
inline constexpr int kSuiteMs = 60000;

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

}  // namespace kd
