/*
 * Runs the practical test window from construction to its end. ShowModal shows it and waits in its
 * own event loop; the first show reads the exam package, sets up the panes and starts the window
 * hook, and a queued call then starts the clock. The end comes from EndBtn or from the clock, both
 * through ConfirmPracticalEnd, or from EndProgram when the exam pages are not there. Either way
 * Closed ends the wait. ShowFlg, FirstFlg, hookHeld_ and closed_ keep these steps from running
 * twice or too late.
 */
#include "practical/practical_window.h"

#include "clock/exam_clock.h"
#include "clock/test_header.h"
#include "clock/time_extension.h"
#include "common/exam_files.h"
#include "common/message_box.h"
#include "common/operation_log.h"
#include "common/program_folder.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "controls/tpl_label.h"
#include "controls/transparent_panel.h"
#include "controls/widget_helpers.h"
#include "knowledge/question_overlay.h"
#include "platform/desktop_windows.h"
#include "platform/program_launcher.h"
#include "practical/answer_status/answer_status_confirmation.h"
#include "practical/arrangement/arrangement_settings.h"
#include "practical/practical_icons.h"
#include "practical/practical_office.h"
#include "practical/practical_setup.h"
#include "practical/viewer/icon_button.h"
#include "practical/viewer/sample_window.h"
#include "practical/viewer/viewer_pane.h"
#include "wbui/wb_container.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kNoExamFiles = u"E11試験ファイルが存在しません。"_s;

constexpr QColor kFormGrey(0x45, 0x45, 0x45);

}  // namespace

// The DPI is that of the screen unless one is given. The controls are built first, because the
// browser container, the overlay and the clock's actions all refer to them.
TfrmKDMainZ::TfrmKDMainZ(const QString& buKbn, std::optional<int> dpi)
    : TfrmKDForm(nullptr), BuKbn(buKbn), Metrics(MetricsForDpi(dpi.value_or(ScreenDpi()))) {
    setObjectName(u"frmKDMainZ"_s);
    setWindowTitle(u"実技試験"_s);
    FillBackground(this, kFormGrey);
    controls_ = BuildPracticalWindow(this, BuKbn, Metrics.DPI);
    fWBContainer = std::make_unique<TWBContainer>(controls_.QuestionBrowser);
    fWBContainer->SetShow3DBorder(false);
    overlay_ =
        std::make_unique<QuestionOverlay>(controls_.QuestionBrowser, controls_.NkTransparent);
    connect(overlay_.get(), &QuestionOverlay::Placed, this, &TfrmKDMainZ::PageLoaded);
    Current = DesignArrangement(Metrics);
    setGeometry(Current.FormBounds);
    PreviewTimer.setSingleShot(false);
    PreviewTimer.setInterval(kPreviewTimerMs);
    SetUpOffice();

    // The clock knows no widgets: it reaches the window through these functions. They capture
    // this, so they must not be called once the window is gone.
    ExamClockActions actions;
    actions.TrackWidth = [this] { return controls_.Header->ClockTrack()->width(); };
    actions.Show = [this](const ClockDisplay& display) { controls_.Header->ShowClock(display); };
    actions.ConfirmTimeOverEnd = [this] { return ConfirmPracticalEnd(true); };
    actions.CloseWindow = [this] { close(); };
    clock_ = std::make_unique<ExamClock>(ClockWindow::Practical, BuKbn, std::move(actions));
    ConnectControls();
    ApplyBaseFont();
}

TfrmKDMainZ::~TfrmKDMainZ() {
    qApp->removeEventFilter(this);
    // The hook ends before anything is taken apart, so that it has no half-destroyed window to
    // report to.
    HookStop();
    // The page goes first, while every control its callbacks reach still exists.
    fWBContainer.reset();
    PageBrowser* browser = controls_.QuestionBrowser;
    // Cleared before the delete, so that code reached during it finds null and not a browser being
    // destroyed.
    controls_.QuestionBrowser = nullptr;
    delete browser;
}

bool TfrmKDMainZ::ShikenTimeOutFlg() const {
    return clock_->ShikenTimeOutFlg;
}

void TfrmKDMainZ::ConnectControls() {
    const PracticalWindowControls& c = controls_;
    connect(c.QuestionBrowser, &PageBrowser::LoadFinished, this, &TfrmKDMainZ::DocumentComplete);
    // activated comes only from the user's choice, so filling PrintCmb and setting its index in
    // FirstShowing does not run PrintCmbSelect.
    connect(c.PrintCmb, &QComboBox::activated, this, &TfrmKDMainZ::PrintCmbSelect);
    connect(c.BackBtn, &TplButton::OnClick, this, &TfrmKDMainZ::BackBtnClick);
    connect(c.NextBtn, &TplButton::OnClick, this, &TfrmKDMainZ::NextBtnClick);
    connect(c.EndBtn, &TplButton::OnClick, this, &TfrmKDMainZ::EndBtnClick);
    connect(c.Header, &TestHeader::ClockLabelClicked, this, &TfrmKDMainZ::TimeProgressLblClick);
    connect(c.FolderImg, &IconButton::Clicked, this, &TfrmKDMainZ::FolderImgClick);
    connect(c.MondaiMinusImg, &IconButton::Clicked, this, [this] { ZoomClick(ZoomButton::Minus); });
    connect(c.MondaiPlusImg, &IconButton::Clicked, this, [this] { ZoomClick(ZoomButton::Plus); });
    connect(c.Mondai100Img, &IconButton::Clicked, this,
            [this] { ZoomClick(ZoomButton::Standard); });
    ConnectArrangementControls();
    // Installed on the application, so events of all its objects pass through this window's filter
    // until the destructor removes it.
    qApp->installEventFilter(this);
}

bool TfrmKDMainZ::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // Connected before the show, since quit must already be in place when the loop starts.
    connect(this, &TfrmKDMainZ::Closed, &loop, &QEventLoop::quit);
    show();
    // If the window was closed during show(), Closed has already been sent and a loop started now
    // would wait for ever.
    if (!closed_)
        loop.exec();
    return !endProgram_;
}

void TfrmKDMainZ::showEvent(QShowEvent* event) {
    TfrmKDForm::showEvent(event);
    // The window is hidden and shown again around a time-over confirmation; the set-up must not
    // run a second time then.
    if (ShowFlg || endProgram_)
        return;
    FormShow();
}

void TfrmKDMainZ::FormShow() {
    if (!FirstShowing())
        return;
    // The first activation follows the show, once the window is on the screen.
    QMetaObject::invokeMethod(this, &TfrmKDMainZ::FirstActivation, Qt::QueuedConnection);
}

// Returns false when the test cannot be held; EndProgram has then queued the end of the window,
// and neither the hook nor the clock is started.
bool TfrmKDMainZ::FirstShowing() {
    WritePartInfo(BuKbn, kTestStartedKey, false, u"1"_s);
    const PracticalSetup setup = LoadPracticalSetup(BuKbn);
    QGuiApplication::setApplicationDisplayName(ApplicationTitleText(BuKbn, setup.PartName));
    controls_.Header->SetTitle(TestTitleText(setup.Title));
    // Load records the exam date first and shows " 0/<limit>分" with an empty bar.
    clock_->Load();

    controls_.PrintCmb->clear();
    for (DisplayMode mode : setup.Modes.Modes)
        controls_.PrintCmb->addItem(DisplayModeText(mode));
    if (setup.Modes.Modes.isEmpty() || !setup.FirstPageExists) {
        EndProgram(kNoExamFiles);
        return false;
    }
    // The last entry is the selected mode, because PracticalDisplayModes selects the last one
    // enabled.
    controls_.PrintCmb->setCurrentIndex(controls_.PrintCmb->count() - 1);
    Pages.Mode = setup.Modes.Selected;
    SetNavigationButtons(Pages.Mode != DisplayMode::All);

    Pages.Headings = HeadingState();
    Pages.Headings.MaxMidashiPrintNo = setup.HeadingPageCount;
    Pages.Headings.MidashiFlg = setup.HeadingPageCount > 0;
    // With at least one heading page the test opens on a heading, otherwise on the question
    // numbers the state starts with.
    Pages.Headings.MidashiPrintFlg = Pages.Headings.MidashiFlg;
    ShowQuestionPage();
    OpenAnswerFolder();
    CreateSampleWindow();
    WriteArrangementKeys(BuKbn, StartValueWrites());
    SetumonSuList = setup.SetumonSuList;
    InitPanes(setup.SampleCaption);

    // Set only after all panes have their content; from here on showEvent leaves the set-up alone.
    ShowFlg = true;
    ArrangeWindows(false, true);
    if (TimeControlOn())
        clock_->ShikenTimeOutFlg = true;
    HookStart();
    return true;
}

void TfrmKDMainZ::EndProgram(const QString& message) {
    kd::ShowCodedMessage(this, nullptr, message);
    endProgram_ = true;
    // The window ends without the end confirmation once its show is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            hide();
            closed_ = true;
            Q_EMIT Closed();
        },
        Qt::QueuedConnection);
}

void TfrmKDMainZ::OpenAnswerFolder() {
    const QString folder = ProgramPath(kAnswerFolder.toString());
    QDir().mkpath(folder);
    // A file manager that cannot be started is not reported.
    CurrentProgramLauncher().OpenFolder(folder);
}

void TfrmKDMainZ::CreateSampleWindow() {
    priKDSM0010Form = new TfrmKDSM0010(this, this, BuKbn, Metrics.DPI);
    priKDSM0010Form->hide();
    priKDSM0010Form->PutSetZuShiagariFileCmb();
    priKDSM0010Form->InitialDisplay();
}

void TfrmKDMainZ::InitPanes(const QString& sampleCaption) {
    for (const QString& id : InitialPaneIcons())
        SetIcon(id);
    controls_.ShiagariTitleLbl->setText(sampleCaption);
    controls_.ShiagariTitleLbl->setAccessibleName(sampleCaption);
    controls_.Viewer->ResetAtTestStart();
}

void TfrmKDMainZ::FirstActivation() {
    // The window may have been closed between the show and this queued call; the start is then
    // neither logged nor timed.
    if (!FirstFlg || closed_)
        return;
    WriteLog(u"KDMainZ：実技試験を開始"_s, BuKbn);
    FirstFlg = false;
    clock_->Start();
}

void TfrmKDMainZ::HookStart() {
    const PracticalOffice& office = InstalledPracticalOffice();
    const QString officeClass = ReadSystemInfo(kOfficeWindowClassKey);
    // An office window that is already open is restored here if it is visible; 0 means there is
    // none.
    if (const quint64 officeWindow = officeCheck_->FindOfficeWindow()) {
        DesktopWindows& desktop = CurrentDesktopWindows();
        if (desktop.IsWindowVisible(officeWindow))
            desktop.RestoreWindow(officeWindow);
    }
    // The hook is started once and held until HookStop, however often this is called.
    if (hookHeld_)
        return;
    office.StartCBTHook(this, officeClass);
    office.DllMoveSizeStart();
    hookHeld_ = true;
}

void TfrmKDMainZ::HookStop() {
    // The destructor calls this even when the set-up failed before HookStart, so not holding the
    // hook is a normal case.
    if (!hookHeld_)
        return;
    InstalledPracticalOffice().StopCBTHook();
    hookHeld_ = false;
}

void TfrmKDMainZ::PlaceOfficeWindow(quint64 officeWindow) {
    InstalledPracticalOffice().PlaceOfficeWindow(this, officeWindow);
}

void TfrmKDMainZ::TimeProgressLblClick() {
    if (RunTimeExtension(this, BuKbn))
        clock_->ReloadLimit();
}

void TfrmKDMainZ::FolderImgClick() {
    WriteLog(u"KDMainZ：実技用フォルダーを表示アイコンをクリック"_s, BuKbn);
    const QString folder = ProgramPath(kAnswerFolder.toString());
    // Unlike OpenAnswerFolder this does not create the folder; if it has been removed, the click
    // does nothing more than log.
    if (QDir(folder).exists())
        CurrentProgramLauncher().OpenFolder(folder);
}

void TfrmKDMainZ::EndBtnClick() {
    controls_.NoVisibledBtn->setFocus();
    WriteLog(u"KDMainZ：試験終了ボタンをクリック"_s, BuKbn);
    const bool armed = clock_->ShikenTimeOutFlg;
    // The flag is off while the confirmation is open and gets its earlier value back only if the
    // test goes on.
    clock_->ShikenTimeOutFlg = false;
    if (ConfirmPracticalEnd(false)) {
        close();
        return;
    }
    clock_->ShikenTimeOutFlg = armed;
}

// Returns true when the end is confirmed, and the caller then closes the window. On any other
// result it puts the window and the office window back for the test to go on.
bool TfrmKDMainZ::ConfirmPracticalEnd(bool timeOut) {
    const QString mode = ReadArrangementText(BuKbn, ArrangementKey::WindowMode);
    if (timeOut)
        hide();
    // One confirmation at a time: a call made while one is open refuses the end.
    if (priKDKD0020Form)
        return false;
    const PracticalOffice& office = InstalledPracticalOffice();
    // Moves and sizes of the office window are not reported while the confirmation is open; in
    // mode "1" they start again below.
    office.DllMoveSizeStop();
    int result = kModalResultCancel;
    {
        TfrmKDKD0020 confirmation(nullptr);
        priKDKD0020Form = &confirmation;
        confirmation.ShikenTimeOutFlg = timeOut;
        confirmation.BuKbn = BuKbn;
        result = confirmation.exec();
        // The dialog lives only in this block, so the pointer is cleared before it is destroyed.
        priKDKD0020Form = nullptr;
    }
    if (result == kModalResultOk)
        return true;
    if (timeOut)
        clock_->ResumeAfterTimeOver();
    if (mode == u"1") {
        office.DllMoveSizeStart();
        // 0 lets the function find the office window itself, as it may have changed during the
        // confirmation.
        PlaceOfficeWindow(0);
    }
    if (timeOut)
        show();
    return false;
}

void TfrmKDMainZ::closeEvent(QCloseEvent* event) {
    // Closing is always allowed; the answer status confirmation has recorded the end.
    event->accept();
    // Stopped before Closed is sent, so the timer does not fire for a window that is about to be
    // deleted.
    clock_->ShikenTimer.stop();
    closed_ = true;
    Q_EMIT Closed();
}

TestOutcome RunPracticalTestWindow(QWidget*, const QString& buKbn) {
    // Guarded: a window that went with the application is not freed twice.
    QPointer<TfrmKDMainZ> window = new TfrmKDMainZ(buKbn);
    const bool goesOn = window->ShowModal();
    delete window;
    // Held also covers a test that was started and then ended normally; Refused comes only from
    // EndProgram.
    return goesOn ? TestOutcome::Held : TestOutcome::Refused;
}

}  // namespace kd
