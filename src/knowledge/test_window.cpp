/*
 * Runs the knowledge test in one modal window: a question list, the question page in a browser,
 * and an answer sheet, under a header with the clock. ShowModal shows the window, the first show
 * event runs ShowTimeSetup, and a queued FirstActivation then starts the clock. List, buttons and
 * mode box all end in ShowSelectedPage, which works from the shared Navigation, list_ and Sheet,
 * so these must be filled before the list is built. Closing goes through EndFlow, whose dialog
 * decides whether the test ends or continues; EndProgram is the way out when setup fails.
 */
#include "knowledge/test_window.h"

#include "clock/exam_clock.h"
#include "clock/test_header.h"
#include "clock/time_extension.h"
#include "common/exam_files.h"
#include "common/exception_handler.h"
#include "common/message_box.h"
#include "common/operation_log.h"
#include "common/program_folder.h"
#include "common/rounding.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "controls/transparent_panel.h"
#include "controls/widget_helpers.h"
#include "flow/notes_window.h"
#include "flow/part_status.h"
#include "knowledge/answer_sheet_rows.h"
#include "knowledge/end_summary.h"
#include "knowledge/question_overlay.h"
#include "knowledge/test_title.h"
#include "knowledge/test_window_rules.h"
#include "knowledge/test_window_setup.h"
#include "platform/display_screen.h"
#include "wbui/wb_container.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QWheelEvent>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kNoExamFiles = u"E11試験ファイルが存在しません。"_s;
const QString kUnsupportedPackage = u"E11試験ファイルの内容が解答欄の範囲を超えています。"_s;

// Designed at 96 pixels per inch.
constexpr int kSelectPnlWidth = 200;

constexpr QColor kSilver(0xC0, 0xC0, 0xC0);
constexpr QColor kDisabledGrey(0x80, 0x80, 0x80);

}  // namespace

// The controls come first because the browser container, the overlay and the clock callbacks all
// work on pointers in controls_. The test itself is loaded later, in ShowTimeSetup.
TfrmKDMainT::TfrmKDMainT(QWidget* owner, const QString& buKbn, std::optional<int> dpi)
    : TfrmKDForm(owner), BuKbn(buKbn) {
    setObjectName(u"frmKDMainT"_s);
    setWindowTitle(u"知識試験"_s);
    WriteLog(u"KDMainT：知識試験：開始"_s, BuKbn);
    DPI = dpi.value_or(ScreenDpi());
    setGeometry(CurrentDisplayScreen().ScreenGeometry());
    // The kd:: is needed: inside the class the plain name means the member, which hides the
    // function.
    MondaiMimSize = kd::MondaiMimSize(DPI);
    // mid(1) skips the program path, so a match can come from a real argument alone. EndFlow
    // passes the flag to RecordPartEnd.
    DebugFlg = QCoreApplication::arguments().mid(1).contains(u"-debug"_s);

    BuildControls();
    fWBContainer = std::make_unique<TWBContainer>(controls_.QuestionBrowser);
    fWBContainer->SetShow3DBorder(false);
    overlay_ =
        std::make_unique<QuestionOverlay>(controls_.QuestionBrowser, controls_.NkTransparent);
    // A finished load runs DocumentComplete, which calls the overlay; its Placed is then passed on
    // as PageLoaded.
    connect(overlay_.get(), &QuestionOverlay::Placed, this, &TfrmKDMainT::PageLoaded);
    connect(controls_.QuestionBrowser, &PageBrowser::LoadFinished, this,
            &TfrmKDMainT::DocumentComplete);

    ExamClockActions actions;
    actions.TrackWidth = [this] { return controls_.MidashiPnl->ClockTrack()->width(); };
    actions.Show = [this](const ClockDisplay& display) {
        controls_.MidashiPnl->ShowClock(display);
    };
    actions.HideWindow = [this] { hide(); };
    // The clock asks this while the end dialog of EndFlow may be open; the guarded pointer is null
    // at other times.
    actions.EndDialogOpen = [this] { return !priKDMT0010Form.isNull(); };
    actions.CloseWindow = [this] { close(); };
    clock_ = std::make_unique<ExamClock>(ClockWindow::Knowledge, BuKbn, std::move(actions));
    ApplyBaseFont();
}

TfrmKDMainT::~TfrmKDMainT() {
    // ShowTimeSetup put the filter on the application object, so it is taken off before the
    // controls it compares against go away. If setup never got that far, the call does nothing.
    qApp->removeEventFilter(this);
    // The page goes first, while every control its callbacks reach still exists.
    fWBContainer.reset();
    // The member is cleared before the delete, so that a resize arriving meanwhile finds null in
    // eventFilter and leaves the browser alone.
    PageBrowser* browser = controls_.QuestionBrowser;
    controls_.QuestionBrowser = nullptr;
    delete browser;
}

bool TfrmKDMainT::ShikenTimeOutFlg() const {
    return clock_->ShikenTimeOutFlg;
}

void TfrmKDMainT::BuildControls() {
    // The callback reads list_ and Sheet at the time it is called, so it may be handed over now
    // although both are still unfilled.
    controls_ = BuildKnowledgeWindow(this, DPI, [this](ListEntry entry) {
        return EntryAnswered(list_, entry, Sheet.AnsChoiceList);
    });
    // The three images are plain labels whose presses reach ZoomClick through eventFilter;
    // QuestionArea is watched for its resizes.
    for (QObject* watched : {static_cast<QObject*>(controls_.MondaiMinusImg),
                             static_cast<QObject*>(controls_.Mondai100Img),
                             static_cast<QObject*>(controls_.MondaiPlusImg),
                             static_cast<QObject*>(controls_.QuestionArea)}) {
        watched->installEventFilter(this);
    }
    connect(controls_.Splitter, &QSplitter::splitterMoved, this, &TfrmKDMainT::UpdateOverlay);
    connect(controls_.QuestionTree, &QTreeWidget::currentItemChanged, this,
            &TfrmKDMainT::QuestionTreeChange);
    connect(controls_.PrintCmb, &QComboBox::activated, this, &TfrmKDMainT::PrintCmbChange);
    connect(controls_.BackBtn, &TplButton::OnClick, this, &TfrmKDMainT::BackBtnClick);
    connect(controls_.NextBtn, &TplButton::OnClick, this, &TfrmKDMainT::NextBtnClick);
    connect(controls_.MidashiPnl->NotesButton(), &TplButton::OnClick, this,
            &TfrmKDMainT::TyuiBtnClick);
    connect(controls_.MidashiPnl->EndButton(), &TplButton::OnClick, this, [this] { close(); });
    connect(controls_.MidashiPnl, &TestHeader::ClockLabelClicked, this,
            &TfrmKDMainT::TimeProgressLblClick);
    connect(controls_.Rows, &AnswerSheetRows::OptionClicked, this, &TfrmKDMainT::OptionClick);
}

// Blocks until Closed is emitted. The result is false when EndProgram stopped the test during
// setup, otherwise true.
bool TfrmKDMainT::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &TfrmKDMainT::Closed, &loop, &QEventLoop::quit);
    show();
    // If Closed was emitted before the loop runs, its quit is lost and exec would wait forever;
    // closed_ records that case.
    if (!closed_)
        loop.exec();
    return !endProgram_;
}

void TfrmKDMainT::showEvent(QShowEvent* event) {
    TfrmKDForm::showEvent(event);
    // The window can be hidden and shown again during a test, for example after time over. Setup
    // must not run a second time then, nor after a refusal.
    if (ShowFlg || endProgram_)
        return;
    FormShow();
}

void TfrmKDMainT::FormShow() {
    if (!ShowTimeSetup())
        return;
    // The first activation follows the show, once the window is on the screen.
    QMetaObject::invokeMethod(this, &TfrmKDMainT::FirstActivation, Qt::QueuedConnection);
}

// Loads the part and fills every control, in an order that matters. On false, EndProgram has
// already reported the reason and queued the end of the window, so the caller must do nothing
// more.
bool TfrmKDMainT::ShowTimeSetup() {
    const auto log = [this](const QString& step) {
        WriteLog(u"KDMainT：知識試験：表示処理"_s + step, BuKbn);
    };
    log(u"１"_s);
    const TestWindowSetup setup = LoadTestWindowSetup(BuKbn);
    // A package the sheet cannot hold is refused before anything of the test is recorded.
    if (const QString reason = CheckSheetLimits(setup.Questions); !reason.isEmpty()) {
        WriteLog(u"KDMainT：知識試験："_s + kUnsupportedPackage + reason, BuKbn);
        EndProgram(kUnsupportedPackage, reason);
        return false;
    }
    WritePartInfo(BuKbn, kTestStartedKey, false, u"1"_s);
    QGuiApplication::setApplicationDisplayName(ApplicationTitleText(BuKbn, setup.PartName));
    controls_.MidashiPnl->SetTitle(TestTitleText(setup.Title));
    // Load records the exam date first.
    clock_->Load();

    log(u"２"_s);
    controls_.PrintCmb->clear();
    for (DisplayMode mode : setup.Modes)
        controls_.PrintCmb->addItem(DisplayModeText(mode));
    // Checked before setup.Modes.first(), which needs a list that is not empty.
    if (setup.Modes.isEmpty()) {
        EndProgram(kNoExamFiles);
        return false;
    }
    // Setting the index in code does not emit activated, so PrintCmbChange does not run and the
    // mode and buttons are set by hand.
    controls_.PrintCmb->setCurrentIndex(0);
    Navigation.Mode = setup.Modes.first();
    SetNavigationButtons(Navigation.Mode != DisplayMode::All);
    if (!setup.FirstPageExists) {
        EndProgram(kNoExamFiles);
        return false;
    }

    log(u"３"_s);
    Navigate(FirstPagePath(Navigation.Mode), QString());
    controls_.MidashiPnl->ShowClock(LoadedClockDisplay(clock_->ShikenTime));

    log(u"４"_s);
    const QStringList answers = LoadAnswers(BuKbn);

    log(u"５"_s);
    // Heading state has to stand before BuildQuestionList, whose first selection already passes
    // Navigation to ShowPage. Two heading pages give a maximum of 2 and both flags true; none
    // gives 0 and both false.
    Navigation.Headings = HeadingState();
    Navigation.Headings.MaxMidashiPrintNo = setup.HeadingPageCount;
    Navigation.Headings.MidashiFlg = Navigation.Headings.MaxMidashiPrintNo > 0;
    Navigation.Headings.MidashiPrintFlg = Navigation.Headings.MidashiFlg;

    log(u"６"_s);
    // Sheet feeds both the rows and list_, so it is built before either.
    Sheet = BuildAnswerSheet(setup.Questions, answers);
    controls_.Rows->Build(Sheet);
    list_.Grouped = !setup.Questions.Naming.Ungrouped;
    list_.SetumonSuList = Sheet.SetumonSuList;
    questionNaming_ = setup.Questions.Naming;
    BuildQuestionList();
    DrawZoomImages();
    controls_.MidashiPnl->NotesButton()->setVisible(setup.HasNotes);
    ApplyRowVisibility();
    int kaitoWidth = controls_.Rows->ColumnWidth(Sheet.WidestOptionCount);
    // The layout is brought up to date first, since the viewport height compared below would
    // otherwise be that of an earlier layout. When the used rows are taller than the viewport, the
    // pane is widened by the scroll bar, so that the bar takes no room from the options.
    layout()->activate();
    if (Sheet.UsedRowCount * controls_.Rows->RowHeight() >
        controls_.KaitoScrollBox->viewport()->height())
        kaitoWidth += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    SelectPnlMimWidth = ScaleForDpi(kSelectPnlWidth, DPI);
    KaitoPnlMimWidth = kaitoWidth;
    controls_.SelectPnl->setMinimumWidth(SelectPnlMimWidth);
    controls_.KaitoPnl->setMinimumWidth(KaitoPnlMimWidth);
    // Three panes have two handles between them. With a splitter 1900 wide, handles of 5, a list
    // of 200 and a sheet of 300, the question pane gets 1890 - 200 - 300 = 1390, or MondaiMimSize
    // if that is larger.
    const int middle = controls_.Splitter->width() - 2 * controls_.Splitter->handleWidth();
    controls_.Splitter->setSizes({SelectPnlMimWidth,
                                  qMax(MondaiMimSize, middle - SelectPnlMimWidth - kaitoWidth),
                                  kaitoWidth});
    ScrollSheetToTop();
    // Set before the show() below, because showEvent would otherwise start the setup again.
    ShowFlg = true;

    log(u"７"_s);
    if (!isVisible())
        show();
    // The owner is hidden once this window is up; the refusals above return earlier and leave it
    // visible.
    if (QWidget* owner = parentWidget())
        owner->hide();
    // From here on the filter sees events of the whole application, ahead of the filters on single
    // objects. A zoom press consumed there does not arrive a second time through the label's own
    // filter.
    qApp->installEventFilter(this);
    log(u"完了"_s);
    return true;
}

// Reports why the test cannot be held and ends the window. It uses hide() instead of close(), so
// closeEvent is not involved, and endProgram_ makes ShowModal return false.
void TfrmKDMainT::EndProgram(const QString& message, const QString& detail) {
    ShowCodedMessage(this, nullptr, message, detail);
    endProgram_ = true;
    // The window ends without the end flow once its show is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            hide();
            closed_ = true;
            Q_EMIT Closed();
        },
        Qt::QueuedConnection);
}

void TfrmKDMainT::FirstActivation() {
    // FirstFlg lets the clock be started once; closed_ covers a window that ended while this call
    // was still queued.
    if (!FirstFlg || closed_)
        return;
    WriteLog(u"KDMainT：知識試験：操作開始"_s, BuKbn);
    FirstFlg = false;
    clock_->Start();
}

// Fills the tree from list_. Grouped, counts {2, 3} give two top items with two and three
// children; ungrouped, the sub-questions themselves are the top items and are named as belonging
// to question 1.
void TfrmKDMainT::BuildQuestionList() {
    controls_.QuestionTree->clear();
    // Signals stay blocked to the end of the method, so selecting the first item does not trigger
    // QuestionTreeChange. It is called directly below, once, after the list is complete.
    const QSignalBlocker quiet(controls_.QuestionTree);
    if (list_.Grouped) {
        for (int n = 1; n <= list_.SetumonSuList.size(); ++n) {
            auto* question =
                new QTreeWidgetItem(controls_.QuestionTree, {ListQuestionName(questionNaming_, n)});
            question->setData(0, Qt::UserRole, n);
            for (int m = 1; m <= list_.SetumonSuList[n - 1]; ++m) {
                auto* sub =
                    new QTreeWidgetItem(question, {ListSubQuestionName(questionNaming_, n, m)});
                sub->setData(0, Qt::UserRole, m);
            }
        }
        controls_.QuestionTree->expandAll();
    } else {
        for (int m = 1; m <= list_.TopCount(); ++m) {
            auto* sub = new QTreeWidgetItem(controls_.QuestionTree,
                                            {ListSubQuestionName(questionNaming_, 1, m)});
            sub->setData(0, Qt::UserRole, m);
        }
    }
    SetLabelText(controls_.QuestionLbl,
                 QuestionListCaption(questionNaming_.SubQuestionPrefixSetting, list_.Grouped));
    if (controls_.QuestionTree->isVisible())
        controls_.QuestionTree->setFocus();
    if (controls_.QuestionTree->topLevelItemCount() > 0) {
        controls_.QuestionTree->setCurrentItem(controls_.QuestionTree->topLevelItem(0));
        QuestionTreeChange();
    }
}

void TfrmKDMainT::DrawZoomImages() {
    const auto draw = [this](QLabel* image, ZoomButton button) {
        const QSize size = ZoomImageSize(button, DPI);
        QPixmap pixmap(ProgramPath(ImagePath(ZoomImageFile(button))));
        // An image that cannot be loaded leaves the label blank, but the fixed size below still
        // keeps its place and its clickable area.
        if (!pixmap.isNull())
            pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image->setPixmap(pixmap);
        image->setFixedSize(size);
    };
    draw(controls_.MondaiMinusImg, ZoomButton::Minus);
    draw(controls_.MondaiPlusImg, ZoomButton::Plus);
    draw(controls_.Mondai100Img, ZoomButton::Standard);
}

void TfrmKDMainT::ApplyRowVisibility() {
    controls_.Rows->ShowRows(VisibleRows(Sheet.SetumonSuList, Navigation.Mode,
                                         Navigation.SelectToiNo, Navigation.SelectSetuNo));
}

// An entry holds zero-based positions, with Child -1 for a top item: the third sub-question of the
// second question is {1, 2}. With nothing selected, a default entry is returned. The casts are
// there because the index functions take non-const pointers; the items are not changed.
ListEntry TfrmKDMainT::SelectedEntry() const {
    const QTreeWidgetItem* item = controls_.QuestionTree->currentItem();
    if (!item)
        return {};
    if (const QTreeWidgetItem* parent = item->parent())
        return {controls_.QuestionTree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(parent)),
                parent->indexOfChild(const_cast<QTreeWidgetItem*>(item))};
    return {controls_.QuestionTree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)), -1};
}

// The reverse of SelectedEntry. Positions outside the tree give null, which Select relies on to
// ignore them.
QTreeWidgetItem* TfrmKDMainT::Item(ListEntry entry) const {
    QTreeWidgetItem* top = controls_.QuestionTree->topLevelItem(entry.Top);
    if (!top || entry.Child < 0)
        return top;
    return top->child(entry.Child);
}

void TfrmKDMainT::QuestionTreeChange() {
    if (!controls_.QuestionTree->currentItem())
        return;
    // This order is needed: ShowSelectedPage puts the sheet back to the top, which would undo the
    // position SheetScroll sets.
    ShowSelectedPage();
    SheetScroll();
}

// ShowPage decides from the selection and Navigation what has to change; the page is loaded and
// the rows are filtered just when the request says so.
void TfrmKDMainT::ShowSelectedPage() {
    const PageRequest request = ShowPage(list_, SelectedEntry(), Navigation);
    if (request.Navigate)
        Navigate(request.Page, request.Fragment);
    if (request.RowVisibility)
        ApplyRowVisibility();
    ScrollSheetToTop();
}

void TfrmKDMainT::SheetScroll() {
    if (Navigation.Mode != DisplayMode::All)
        return;
    // The target row is turned into pixels: row 12 with rows 30 high scrolls to 360.
    controls_.KaitoScrollBox->verticalScrollBar()->setValue(SheetScrollRow(list_, SelectedEntry()) *
                                                            controls_.Rows->RowHeight());
}

void TfrmKDMainT::ScrollSheetToTop() {
    controls_.KaitoScrollBox->verticalScrollBar()->setValue(0);
}

// Making the current item current again emits no signal, so handleAnew runs the handler by hand
// for callers that need the page shown anyway. For a different item the signal does that work.
void TfrmKDMainT::Select(ListEntry entry, bool handleAnew) {
    QTreeWidgetItem* item = Item(entry);
    if (!item)
        return;
    if (controls_.QuestionTree->currentItem() == item) {
        if (handleAnew)
            QuestionTreeChange();
        return;
    }
    controls_.QuestionTree->setCurrentItem(item);
}

void TfrmKDMainT::SetNavigationButtons(bool enabled) {
    for (TplButton* button : {controls_.BackBtn, controls_.NextBtn}) {
        button->setEnabled(enabled);
        button->SetColor(enabled ? kSilver : kDisabledGrey);
    }
}

void TfrmKDMainT::PrintCmbChange() {
    const std::optional<DisplayMode> mode = DisplayModeFromText(controls_.PrintCmb->currentText());
    if (!mode)
        return;
    // ChangeMode gets Navigation before anything is displayed, because the page, the visible rows
    // and the scroll position below all depend on it.
    const ModeChange change = ChangeMode(*mode, Navigation);
    ScrollSheetToTop();
    WriteLog(change.LogText, BuKbn);
    if (*mode == DisplayMode::All) {
        // All mode starts over at the first entry, even if that is already selected; the other
        // modes keep the selection and show its page.
        Select({0, -1}, true);
        ApplyRowVisibility();
    } else {
        ShowSelectedPage();
    }
    SetNavigationButtons(change.ButtonsEnabled);
}

void TfrmKDMainT::BackBtnClick() {
    NavigationButtonClick(NavigationButton::Back);
}

void TfrmKDMainT::NextBtnClick() {
    NavigationButtonClick(NavigationButton::Next);
}

void TfrmKDMainT::NavigationButtonClick(NavigationButton button) {
    controls_.QuestionTree->setFocus();
    const NavigationStep step =
        NavigationButtonStep(list_, Navigation.Mode, SelectedEntry(), Navigation.Headings, button);
    if (!step.LogText.isEmpty())
        WriteLog(step.LogText, BuKbn);
    // Stored before the switch, since ShowSelectedPage passes Navigation, headings included, to
    // ShowPage.
    Navigation.Headings = step.Headings;
    switch (step.What) {
        case NavigationStep::Kind::Nothing:
            break;
        case NavigationStep::Kind::Select:
            Select(step.Entry, false);
            break;
        // Forced, because the first entry may already be the current one and would then show
        // nothing new.
        case NavigationStep::Kind::SelectFirstAnew:
            Select({0, -1}, true);
            break;
        case NavigationStep::Kind::ShowPage:
            ShowSelectedPage();
            break;
    }
}

void TfrmKDMainT::Navigate(const QString& relativePath, const QString& fragment) {
    fWBContainer->Navigate(PartPagePath(BuKbn, relativePath), fragment);
}

void TfrmKDMainT::DocumentComplete() {
    // Each finished load passes the current zoom on, so a zoom chosen on an earlier page is
    // available for the new one.
    overlay_->PageLoaded(ZoomRitu);
}

void TfrmKDMainT::ZoomClick(ZoomButton button) {
    WriteLog(ZoomLogText(button), BuKbn);
    ZoomRitu = ZoomAfter(button, ZoomRitu);
    ApplyZoom();
}

// The zoom script changes the page, so the overlay has to be placed again afterwards.
void TfrmKDMainT::ApplyZoom() {
    controls_.QuestionBrowser->RunJavaScript(ZoomScript(ZoomRitu));
    UpdateOverlay();
    controls_.QuestionBrowser->setFocus();
}

void TfrmKDMainT::UpdateOverlay() {
    overlay_->Place();
}

void TfrmKDMainT::TyuiBtnClick() {
    WriteLog(u"KDMainT：知識試験：注意事項ボタンクリック"_s, BuKbn);
    // The address of the member is passed so that closeEvent can find the notes window and close
    // it while it is open.
    ShowNotesWindow(this, BuKbn, &priKDBG0020Form);
}

void TfrmKDMainT::TimeProgressLblClick() {
    if (RunTimeExtension(this, BuKbn))
        clock_->ReloadLimit();
}

// Answers are taken only while ShikenTimer is active. A click goes to RecordAnswer with Sheet, and
// a failed write is kept as text until the list has been refreshed.
void TfrmKDMainT::OptionClick(int row, int option) {
    if (!clock_->ShikenTimer.isActive()) {
        // Nothing is recorded, so the buttons keep showing what is.
        controls_.Rows->ShowChosen(row, Sheet);
        return;
    }
    WriteLog(u"KDMainT：知識試験：設問ラジオボタン押下"_s, BuKbn);
    QString failure;
    try {
        RecordAnswer(BuKbn, Sheet, row, option);
    } catch (const AnswerFileError& error) {
        failure = error.Text();
    }
    // The list asks the callback from BuildControls which entries are answered, so a repaint is
    // enough to update its marks, also after a failed write.
    controls_.QuestionTree->viewport()->update();
    // The answer stays in the sheet and is written again with the next click.
    if (!failure.isEmpty())
        HandleException(failure);
}

void TfrmKDMainT::closeEvent(QCloseEvent* event) {
    // The end dialog runs its own event loop, in which another close can arrive, for instance from
    // the clock. It is ignored, otherwise a second dialog would open over the first.
    if (inEndFlow_) {
        event->ignore();
        return;
    }
    // The end flow is for a test that was set up completely; a window whose setup did not finish
    // closes without asking.
    if (ShowFlg && !endProgram_) {
        inEndFlow_ = true;
        const bool ends = EndFlow();
        inEndFlow_ = false;
        if (!ends) {
            event->ignore();
            return;
        }
    }
    event->accept();
    clock_->ShikenTimer.stop();
    // Time over while the notes were open: they go with the test, whose end then goes on at once.
    if (priKDBG0020Form)
        priKDBG0020Form->close();
    closed_ = true;
    Q_EMIT Closed();
}

// Runs the end dialog and returns whether the test is over. OK records the end, Yes goes back to
// the question chosen in the dialog, and any other result continues where the user was.
bool TfrmKDMainT::EndFlow() {
    WriteLog(u"KDMainT：知識試験：終了処理１"_s, BuKbn);
    priKDMT0010Form = new TfrmKDMT0010(this);
    WriteLog(u"KDMainT：知識試験：終了処理２"_s, BuKbn);
    // Keeps the state from when the dialog opens, used for the dialog, the record and the resume.
    // The member is read again further down, because it may change while the dialog is open.
    const bool timeOut = clock_->ShikenTimeOutFlg;
    priKDMT0010Form->BuKbn = BuKbn;
    priKDMT0010Form->ShikenTimeOutFlg = timeOut;
    priKDMT0010Form->SetAnswerSheet(Sheet);
    const int result = priKDMT0010Form->exec();
    // The guarded pointer is null if the dialog was destroyed while it ran. The index is then -1,
    // for which Select finds no item and does nothing.
    const int clickIndex = priKDMT0010Form ? priKDMT0010Form->ClickIndex : -1;
    bool ends = false;
    if (result == kModalResultOk) {
        WriteLog(u"KDMainT：知識試験：終了処理３"_s, BuKbn);
        RecordPartEnd(BuKbn, timeOut, DebugFlg);
        ends = true;
    } else if (result == kModalResultYes) {
        WriteLog(u"KDMainT：知識試験：終了キャンセル＞画面スクロール処理"_s, BuKbn);
        if (list_.Grouped)
            Select({clickIndex, -1}, false);
    } else {
        WriteLog(u"KDMainT：知識試験：終了キャンセル"_s, BuKbn);
        // After time over the clock may have hidden the window, so it is shown again if the clock
        // agrees to resume.
        if (timeOut && clock_->ResumeAfterTimeOver())
            show();
    }
    delete priKDMT0010Form;
    priKDMT0010Form = nullptr;
    // Clears a time over from before or during the dialog; if the test goes on, the timer has to
    // be started again.
    if (clock_->ShikenTimeOutFlg) {
        clock_->ShikenTimeOutFlg = false;
        if (!ends)
            clock_->ShikenTimer.start();
    }
    return ends;
}

// Handles events for the watched controls and, after setup, for the whole application. Returning
// true swallows an event; break lets it continue to its target.
bool TfrmKDMainT::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                break;
            if (watched == controls_.NkTransparent) {
                // The page takes the keyboard, the press itself goes on.
                controls_.QuestionBrowser->setFocus(Qt::MouseFocusReason);
                break;
            }
            if (watched == controls_.MondaiMinusImg)
                ZoomClick(ZoomButton::Minus);
            else if (watched == controls_.MondaiPlusImg)
                ZoomClick(ZoomButton::Plus);
            else if (watched == controls_.Mondai100Img)
                ZoomClick(ZoomButton::Standard);
            else
                break;
            return true;
        }
        case QEvent::Wheel: {
            const auto* widget = qobject_cast<QWidget*>(watched);
            // Wheel events of other windows, such as the notes or the end dialog, pass through.
            // Within this window they are all swallowed, so the wheel cannot change the mode box;
            // over NkTransparent they scroll the page.
            if (!widget || widget->window() != this)
                break;
            if (watched == controls_.NkTransparent) {
                const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
                // One notch is 120 units. A delta of -240 scrolls 2 down, while 40 from a fine
                // wheel divides to 0, is raised to 1 and scrolls 1 up.
                const int notches = qMax(1, qAbs(delta) / QWheelEvent::DefaultDeltasPerStep);
                controls_.QuestionBrowser->RunJavaScript(
                    ScrollLinesScript(delta > 0 ? -notches : notches));
            }
            return true;
        }
        case QEvent::Resize:
            if (watched != controls_.QuestionArea || !controls_.QuestionBrowser)
                break;
            // The browser is fitted to its area by hand. The overlay follows once setup is
            // complete.
            controls_.QuestionBrowser->setGeometry(controls_.QuestionArea->rect());
            if (ShowFlg)
                UpdateOverlay();
            break;
        default:
            break;
    }
    return TfrmKDForm::eventFilter(watched, event);
}

// Holds the test from start to end and frees the window. Refused means that EndProgram stopped the
// setup. An owner hidden by ShowTimeSetup is not shown again here.
TestOutcome RunKnowledgeTestWindow(QWidget* owner, const QString& buKbn) {
    // Guarded: a window that went with its owner is not freed twice.
    QPointer<TfrmKDMainT> window = new TfrmKDMainT(owner, buKbn);
    const bool goesOn = window->ShowModal();
    delete window;
    return goesOn ? TestOutcome::Held : TestOutcome::Refused;
}

}  // namespace kd
