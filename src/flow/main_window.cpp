/*
 * Runs one part of the exam as a sequence of stages, with the current stage kept in PrintKbn. The
 * first show leads through FormShow to a queued FirstActivation, which checks the part and makes
 * the pages the first frame needs; FinishStartUp makes the others after the first paint.
 * NextBtnClick and BackBtnClick then ask NextStep and BackStep what to do from PrintKbn and the
 * current conditions. StartBtnClick holds the test and, unless a sample result is shown first,
 * goes on to GoToNextPart. An accepted close has to come through CloseProgram, because closeEvent
 * ignores a close until CloseFlg is set.
 */
#include "flow/main_window.h"

#include "clock/time_extension.h"
#include "common/exam_files.h"
#include "common/first_paint.h"
#include "common/image_file.h"
#include "common/ini_file.h"
#include "common/message_box.h"
#include "common/operation_log.h"
#include "common/own_temporaries.h"
#include "common/time_source.h"
#include "common/window_helpers.h"
#include "common/window_stacking.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "flow/exam_end_steps.h"
#include "flow/examinee_page.h"
#include "flow/exit_confirmation.h"
#include "flow/footer_band.h"
#include "flow/linkage_page.h"
#include "flow/main_header.h"
#include "flow/notes_page.h"
#include "flow/page_placement.h"
#include "flow/part_status.h"
#include "flow/part_windows.h"
#include "flow/start_page.h"
#include "package/answer_package.h"
#include "package/answer_package_steps.h"
#include "platform/display_screen.h"
#include "platform/program_launcher.h"
#include "wbui/page_browser.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QShortcut>

namespace kd {
namespace {

const QString kScreen = QStringLiteral("KDBG0010：");
const QString kWriteFailed = QStringLiteral("E11システム情報の書き込みに失敗しました。");
const QString kPartEnded = QStringLiteral("I11試験は終了しています。");
const QString kMissingCopy = QStringLiteral("E11試験EXEが存在しません。");
const QString kInvalidPartCode = QStringLiteral("E11受験プログラムの部番号が正しくありません。");
const QString kNoTestWindow = QStringLiteral("E11試験画面を表示できません。");
const QString kTestKind = QStringLiteral("試験区分：");

// The hint doubles as the accessible name; with an empty hint the caption takes its place, so
// StartBtn is announced as 試験開始 while NextBtn is announced as 次へ instead of ≫.
TplButton* InvisibleButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& hint) {
    auto* button = new TplButton(parent);
    button->setObjectName(name);
    button->CaptionA().SetCaption(caption);
    button->setToolTip(hint);
    button->setAccessibleName(hint.isEmpty() ? caption : hint);
    button->hide();
    return button;
}

// The header's and the examinee page's.
QStringList FirstFramePictures() {
    return MainHeader::PicturePaths() + QStringList{TitleImagePath(TitleImageKind::Exam),
                                                    TitleImagePath(TitleImageKind::GradeInfo)};
}

}  // namespace

TfrmKDBG0010::TfrmKDBG0010(const StartOptions& options, QWidget* parent) : TfrmKDForm(parent) {
    setObjectName(QStringLiteral("frmKDBG0010"));
    WriteLog(kScreen + QStringLiteral("受験プログラムを開始"), QString());
    // Read on a thread of their own while the window and the first page are made.
    PreloadImageFiles(FirstFramePictures());
    BuKbn = options.BuKbn;
    DebugFlg = options.DebugFlg;
    NextFlg = options.NextFlg;
    // Depends on BuKbn, so it must stay below the copy of the options. CreatePages and Conditions
    // pass it on as one of the stage conditions.
    TyuiFlg = HasNotesPages(BuKbn);

    FillBackground(this, Qt::white);

    header_ = new MainHeader(this);
    header_->ShowIndicator(false);
    connect(header_, &MainHeader::CloseImgClicked, this, &TfrmKDBG0010::CloseImgClick);

    footerPnl_ = new FooterBand(this, ScreenDpi());

    nextBtn_ = InvisibleButton(this, QStringLiteral("NextBtn"), QStringLiteral("≫"),
                               QStringLiteral("次へ"));
    backBtn_ = InvisibleButton(this, QStringLiteral("BackBtn"), QStringLiteral("≪"),
                               QStringLiteral("前へ"));
    startBtn_ =
        InvisibleButton(this, QStringLiteral("StartBtn"), QStringLiteral("試験開始"), QString());
    connect(nextBtn_, &TplButton::OnClick, this, &TfrmKDBG0010::NextBtnClick);
    connect(backBtn_, &TplButton::OnClick, this, &TfrmKDBG0010::BackBtnClick);
    connect(startBtn_, &TplButton::OnClick, this, &TfrmKDBG0010::StartBtnClick);

    // The pages are windows of their own, so the shortcut must work whichever of them is active.
    auto* shortCutSCT = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), this);
    shortCutSCT->setObjectName(QStringLiteral("ShortCutSCT"));
    shortCutSCT->setContext(Qt::ApplicationShortcut);
    connect(shortCutSCT, &QShortcut::activated, this, &TfrmKDBG0010::ShortCutSCTExecute);

    ApplyBaseFont();
    // A resize event ends in PlaceBand, which dereferences header_ and footerPnl_, so both must
    // exist before the window gets its geometry.
    setGeometry(CurrentDisplayScreen().ScreenGeometry());
}

// Out of line, where the deferral is a complete type.
TfrmKDBG0010::~TfrmKDBG0010() = default;

void TfrmKDBG0010::resizeEvent(QResizeEvent* event) {
    TfrmKDForm::resizeEvent(event);
    PlaceBand();
}

void TfrmKDBG0010::PlaceBand() {
    header_->setGeometry(0, 0, width(), header_->BandHeight());
    footerPnl_->PlaceAtBottom();
}

// ShowFlg lets start-up run once. The window is hidden and shown again around the practical test
// and the answer file confirmation, and without the flag each of those shows would start the part
// anew.
void TfrmKDBG0010::showEvent(QShowEvent* event) {
    TfrmKDForm::showEvent(event);
    if (ShowFlg)
        return;
    ShowFlg = true;
    FormShow();
}

// FirstFlg is set here and cleared when FirstActivation ends, on its early returns too, so a
// further call finds nothing to do.
void TfrmKDBG0010::FormShow() {
    WriteLog(kScreen + QStringLiteral("受験プログラム表示処理"), BuKbn);
    SetProgramWindowsTopmost(!DebugFlg);
    FirstFlg = true;
    // The first activation follows the show, once the window is on the screen.
    QMetaObject::invokeMethod(this, &TfrmKDBG0010::FirstActivation, Qt::QueuedConnection);
}

void TfrmKDBG0010::FirstActivation() {
    if (!FirstFlg)
        return;
    // What a crash of an earlier run interrupted; only this copy writes its part folder now.
    RemoveOwnTemporaries({BuKbn});
    switch (SelectPart(BuKbn, ReadPartCount())) {
        case PartSelection::InvalidCode:
            FirstFlg = false;
            ShowCodedMessage(this, nullptr, kInvalidPartCode, QStringLiteral("部番号：") + BuKbn);
            CloseProgram();
            return;
        // BuKbn is replaced by the code constant because CreatePages and Conditions recognise this
        // mode by comparing BuKbn with it. CheckPartStatus is not run in this mode, so no started
        // mark is written.
        case PartSelection::AnswerFileCreation:
            BuKbn = kAnswerFileCreationCode.toString();
            break;
        case PartSelection::CheckStatus:
            // CheckPartStatus has already told the candidate why the part cannot be sat, so only
            // the closing is left to do here.
            if (!CheckPartStatus()) {
                FirstFlg = false;
                CloseProgram();
                return;
            }
            break;
    }

    header_->ShowIndicator(true);
    // Read once and handed to CreatePages, so that the header, the page plan and the linkage page
    // of this start all rest on the same answer.
    const bool linkagePending = LinkagePending();
    if (linkagePending)
        header_->DrawStepHeader(QStringLiteral("0"), PrintKbn);
    header_->DrawHeaderImages();
    PlaceBand();
    // The browser engine is the largest part of the start; the first page does not wait for it.
    engineDeferral_ = std::make_unique<BrowserEngineDeferral>();
    CreatePages(linkagePending);
    if (linkagePending)
        CreateLinkagePage();
    DrawStepHeader();
    FirstFlg = false;
    // The list of windows is taken here, after the pages are made, so that the pages already
    // visible are among those whose first paint is awaited.
    CallAfterFirstPaint(VisibleWindows(), [this] { FinishStartUp(); });
}

// May be called repeatedly: the exchange empties laterPages_ before the loop, so a second call
// makes no page twice, and resetting an empty engineDeferral_ does nothing. The button handlers
// call it first, since a quick click can come before the first paint and the page to switch to
// might not exist yet.
void TfrmKDBG0010::FinishStartUp() {
    const QList<FirstPage> later = std::exchange(laterPages_, {});
    for (const FirstPage& page : later)
        MakePage(page);
    DropPreloadedImageFiles();
    engineDeferral_.reset();
}

// The sample result page is left out because it is made only after a test, long after the first
// paint.
QList<QWidget*> TfrmKDBG0010::VisibleWindows() {
    QList<QWidget*> windows{this};
    for (StagePage* page : {Page(StagePageId::Linkage), Page(StagePageId::Examinee),
                            Page(StagePageId::Notes), Page(StagePageId::Start)}) {
        if (page && page->IsPageVisible())
            windows << page;
    }
    return windows;
}

// Splits the planned pages into those made now and those kept in laterPages_ for FinishStartUp,
// then sets the first stage. With a linkage pending, CreateLinkagePage runs afterwards and
// replaces that stage with kStageLinkage.
void TfrmKDBG0010::CreatePages(bool linkagePending) {
    const StageConditions conditions{BuKbn == kAnswerFileCreationCode, linkagePending, NextFlg,
                                     TyuiFlg};
    for (const FirstPage& page : FirstPages(conditions)) {
        if (page.AfterFirstFrame)
            laterPages_ << page;
        else
            MakePage(page);
    }
    if (conditions.AnswerFileMode) {
        // Folder windows showing the answer folder would keep its files open.
        CloseFolderWindows();
    }
    const FirstStages first = FirstStage(conditions);
    PrintKbn = first.PrintKbn;
    // Null when no front page is planned or when that page has been put off until after the first
    // frame.
    if (StagePage* front = Page(first.Front))
        BringWindowToFront(front);
}

// The page gets its place before it is shown, so it does not appear elsewhere first. An id without
// a case here makes no page.
void TfrmKDBG0010::MakePage(const FirstPage& plan) {
    StagePage* page = nullptr;
    switch (plan.Page) {
        case StagePageId::Examinee:
            page = PriFrmKDTP0020 = new TfrmKDTP0020(this, *this, BuKbn);
            break;
        case StagePageId::Notes:
            page = PriFrmKDTP0030 = new TfrmKDTP0030(this, *this, BuKbn);
            break;
        case StagePageId::Start:
            page = PriFrmKDTP0060 = new TfrmKDTP0060(this, *this, BuKbn);
            break;
        default:
            return;
    }
    Place(page);
    page->ShowPage(plan.Opacity);
}

void TfrmKDBG0010::CreateLinkagePage() {
    // The close button stays hidden for the whole linkage stage; CrossFadeFromLinkage brings it
    // back. Until then EndRequested is this page's way to end the program, and it does so without
    // the exit confirmation.
    header_->SetCloseButtonVisible(false);
    PriFrmKDRK0010 = new TfrmKDRK0010(this, *this, BuKbn);
    connect(PriFrmKDRK0010, &TfrmKDRK0010::EndRequested, this, &TfrmKDBG0010::CloseProgram);
    PriFrmKDRK0010->setGeometry(PlaceLinkagePage(
        {size(), header_->BandHeight(), header_->IndicatorBottom(), footerPnl_->height()},
        PriFrmKDRK0010->size()));
    PriFrmKDRK0010->ShowPage(255);
    BringWindowToFront(PriFrmKDRK0010);
    PrintKbn = kStageLinkage;
}

void TfrmKDBG0010::Place(StagePage* page) const {
    page->setGeometry(
        PlacePage({size(), header_->BandHeight(), header_->IndicatorBottom(), footerPnl_->height()},
                  page->size()));
}

// The members are QPointers, so a page that was deleted, for example by FreeStagePages, is
// returned as null. Callers must check the result before using it.
StagePage* TfrmKDBG0010::Page(StagePageId id) const {
    switch (id) {
        case StagePageId::None:
            return nullptr;
        case StagePageId::Linkage:
            return PriFrmKDRK0010;
        case StagePageId::Examinee:
            return PriFrmKDTP0020;
        case StagePageId::Notes:
            return PriFrmKDTP0030;
        case StagePageId::Start:
            return PriFrmKDTP0060;
        case StagePageId::SampleResult:
            return PriFrmKDMT0020;
    }
    return nullptr;
}

// LinkagePending is asked again on each call, so a linkage completed since start-up is taken into
// account at the next button click.
StageConditions TfrmKDBG0010::Conditions() const {
    return {BuKbn == kAnswerFileCreationCode, LinkagePending(), NextFlg, TyuiFlg};
}

void TfrmKDBG0010::DrawStepHeader() {
    header_->DrawStepHeader(BuKbn, PrintKbn);
}

void TfrmKDBG0010::NextBtnClick() {
    FinishStartUp();
    const StageStep step = NextStep(PrintKbn, Conditions());
    switch (step.Action) {
        case StageAction::SwitchPage:
            SwitchPage(step);
            return;
        case StageAction::CrossFadeFromLinkage:
            CrossFadeFromLinkage(step);
            return;
        case StageAction::GoToNextPart:
            GoToNextPart();
            return;
        case StageAction::AnswerFileConfirmation:
            RunAnswerFileConfirmation();
            return;
        case StageAction::ShowAnswerFileExamineeAgain:
        case StageAction::None:
            return;
    }
}

void TfrmKDBG0010::BackBtnClick() {
    FinishStartUp();
    const StageStep step = BackStep(PrintKbn, Conditions());
    switch (step.Action) {
        case StageAction::SwitchPage:
            // The time is refreshed while the examinee page is still hidden, before SwitchPage
            // shows it.
            if (step.RefreshExamineeTime && PriFrmKDTP0020)
                PriFrmKDTP0020->PubSetShikenTime();
            SwitchPage(step);
            break;
        case StageAction::ShowAnswerFileExamineeAgain:
            show();
            if (PriFrmKDTP0020)
                PriFrmKDTP0020->ShowPage(255);
            break;
        default:
            return;
    }
    update();
}

// Either page may be null and is then skipped, but the stage still advances. PrintKbn must be set
// before DrawStepHeader, which draws the step from it.
void TfrmKDBG0010::SwitchPage(const StageStep& step) {
    if (StagePage* hidden = Page(step.Hide))
        hidden->ShowPage(0);
    StagePage* shown = Page(step.Show);
    if (shown)
        shown->ShowPage(255);
    PrintKbn = step.PrintKbn;
    if (shown)
        BringWindowToFront(shown);
    DrawStepHeader();
}

void TfrmKDBG0010::CrossFadeFromLinkage(const StageStep& step) {
    const int bar = header_->FirstBarWidth();
    StagePage* next = Page(step.Show);
    // Two steps of 255 each way, the first bar filling half per step.
    if (PriFrmKDRK0010) {
        PriFrmKDRK0010->ShowPage(255);
        Pause(1);
        PriFrmKDRK0010->ShowPage(0);
        Pause(1);
    }
    // With a first bar 101 wide the integer division fills 50 here, once the linkage page has
    // gone; the later call fills the full 101, so the lost half does not remain.
    header_->SetFirstBarFill(bar / 2);
    if (next) {
        next->ShowPage(0);
        Pause(1);
        next->ShowPage(255);
        Pause(1);
    }
    header_->SetFirstBarFill(bar);
    if (next)
        BringWindowToFront(next);
    PrintKbn = step.PrintKbn;
    DrawStepHeader();
    header_->SetCloseButtonVisible(true);
}

// Confirming and then failing to submit asks for confirmation again; only a successful submission
// closes the program. Declining leaves the loop, and the ShowAnswerFileExamineeAgain case of
// BackBtnClick shows the window and the page that were hidden here.
void TfrmKDBG0010::RunAnswerFileConfirmation() {
    hide();
    if (PriFrmKDTP0020)
        PriFrmKDTP0020->ShowPage(0);
    while (ConfirmAnswerFiles(this)) {
        if (SubmitAnswerFiles(this)) {
            CloseProgram();
            return;
        }
    }
    // The candidate went back: the examinee page again.
    BackBtnClick();
}

// PrintKbn leaves kStageStart before the test runs, so a second start request that arrives during
// the test is dropped by the first check.
void TfrmKDBG0010::StartBtnClick() {
    if (PrintKbn != kStageStart)
        return;
    FinishStartUp();
    FreeStagePages();
    const QString kind = ReadExamKind(BuKbn);
    const bool knowledge = kind == u"1";
    PrintKbn = kStageTest;
    TestOutcome outcome = TestOutcome::Held;
    // For the practical test this window is hidden and gives up its topmost state so that it does
    // not cover what the test opens. The topmost state is restored on the exception path as well,
    // before the exception travels on.
    if (!knowledge) {
        hide();
        SetTopmost(false);
        try {
            outcome = RunPracticalTest(this, BuKbn);
        } catch (...) {
            SetTopmost(true);
            throw;
        }
        SetTopmost(true);
    } else {
        try {
            outcome = RunKnowledgeTest(this, BuKbn);
        } catch (...) {
            show();
            throw;
        }
        show();
    }
    switch (outcome) {
        case TestOutcome::Held:
            break;
        // The practical branch has left the window hidden, so it is shown again before it becomes
        // the parent of the message.
        case TestOutcome::NoWindow:
            show();
            WriteLog(kScreen + kNoTestWindow + kTestKind + kind, BuKbn);
            ShowCodedMessage(this, nullptr, kNoTestWindow, kTestKind + kind);
            [[fallthrough]];
        case TestOutcome::Refused:
            // The part was not sat: nothing is handed on and nothing is packaged.
            CloseProgram();
            return;
    }
    // After a knowledge test in the sample edition the program stays on the result stage.
    // GoToNextPart is then not called from here but has to come from a later click on the next
    // button.
    if (knowledge && IsSampleEdition()) {
        PrintKbn = kStageSampleResult;
        DrawStepHeader();
        PriFrmKDMT0020 = CreateSampleResultPage(this, *this, BuKbn);
        if (PriFrmKDMT0020) {
            Place(PriFrmKDMT0020);
            PriFrmKDMT0020->ShowPage(255);
        }
    }
    if (PrintKbn != kStageSampleResult)
        GoToNextPart();
}

// Deleting a null pointer does nothing, so pages that were never made need no check. The QPointers
// turn null by themselves, and Page then reports these pages as absent.
void TfrmKDBG0010::FreeStagePages() {
    delete PriFrmKDTP0020;
    delete PriFrmKDTP0030;
    delete PriFrmKDTP0060;
}

// In debug mode FormShow did not make the windows topmost, so there is no state to lift or restore
// around the test.
void TfrmKDBG0010::SetTopmost(bool topmost) {
    if (!DebugFlg)
        SetProgramWindowsTopmost(topmost);
}

void TfrmKDBG0010::CloseImgClick() {
    WriteLog(kScreen + QStringLiteral("受験プログラムを終了ボタンを押下"), BuKbn);
    TfrmKDED0010 confirmation(this);
    if (confirmation.exec() != kModalResultOk)
        return;
    // The examinee page's last input is saved only while that stage is current, and only once the
    // candidate has confirmed the exit. It must happen before CloseProgram, which hides the pages.
    if (PrintKbn == kStageExaminee && PriFrmKDTP0020)
        PriFrmKDTP0020->PubSetLastInputIni();
    CloseProgram();
}

// A time extension can be entered only on the start screen, before the test begins. The displayed
// time is redrawn only when RunTimeExtension returns true.
void TfrmKDBG0010::ShortCutSCTExecute() {
    if (PrintKbn != kStageStart)
        return;
    if (RunTimeExtension(this, BuKbn) && PriFrmKDTP0060)
        PriFrmKDTP0060->DrawShikenTime();
}

// Writing the started mark first also proves that the part information can be written: a failure
// is reported and stops the part before any page is made.
bool TfrmKDBG0010::CheckPartStatus() {
    try {
        WritePartInfo(BuKbn, kTestStartedKey, true, QStringLiteral("0"));
    } catch (const IniWriteError& error) {
        WriteLog(kScreen + kWriteFailed + error.Text(), BuKbn);
        ShowCodedMessage(this, nullptr, kWriteFailed, error.Text());
        return false;
    }
    switch (ReadPartStatus(BuKbn)) {
        case PartStatus::Open:
            return true;
        case PartStatus::Finished:
            WritePartInfo(BuKbn, kTestStartedKey, false, QStringLiteral("1"));
            ShowCodedMessage(this, nullptr, kPartEnded, QString());
            return false;
        // Returns true even when the notice asked to end, so FirstActivation carries on and makes
        // the pages; the queued close runs after it.
        case PartStatus::TimeOver:
            if (ShowTimeOverNotice(this, BuKbn)) {
                // The notice asked to end: the program closes once this activation is over.
                QMetaObject::invokeMethod(this, &TfrmKDBG0010::CloseProgram, Qt::QueuedConnection);
            }
            return true;
    }
    return true;
}

// A BuKbn without a part number counts as 0 in the search. Whether the next copy was started, its
// program was missing or the exam was finished, this copy closes at the end.
void TfrmKDBG0010::GoToNextPart() {
    const std::optional<int> next = FindNextPart(PartNumber(BuKbn).value_or(0), ReadPartCount());
    if (!next) {
        if (PriFrmKDMT0020)
            PriFrmKDMT0020->ShowPage(0);
        FinishExam(this);
    } else {
        const QString program = PartExecutablePath(*next);
        // An empty path and a path that is not a regular file are both reported as a missing
        // program.
        if (!program.isEmpty() && QFileInfo(program).isFile()) {
            CurrentProgramLauncher().StartDetached(program, {QStringLiteral("-next")});
            // Both copies overlap for a moment so the screen never shows the desktop.
            Pause(1000);
        } else {
            ShowCodedMessage(this, nullptr, kMissingCopy, QString());
        }
    }
    CloseProgram();
}

// The flag must be set before close(), which delivers the close event at once. Qt sends that event
// to a hidden window too, so this also works while the answer file confirmation has the window
// hidden.
void TfrmKDBG0010::CloseProgram() {
    CloseFlg = true;
    close();
}

// Closing by other means, such as a system key or the window manager, is ignored because CloseFlg
// is still false. The pages are windows of their own and are hidden explicitly before ProgramEnded
// is emitted.
void TfrmKDBG0010::closeEvent(QCloseEvent* event) {
    if (!CloseFlg) {
        event->ignore();
        return;
    }
    WriteLog(kScreen + QStringLiteral("受験プログラム終了"), BuKbn);
    for (StagePage* page :
         {Page(StagePageId::Linkage), Page(StagePageId::Examinee), Page(StagePageId::Notes),
          Page(StagePageId::Start), Page(StagePageId::SampleResult)}) {
        if (page)
            page->hide();
    }
    event->accept();
    Q_EMIT ProgramEnded();
}

}  // namespace kd
