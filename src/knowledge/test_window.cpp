#include "knowledge/test_window.h"

#include "clock/clock_display.h"
#include "clock/exam_clock.h"
#include "clock/time_extension.h"
#include "common/exam_files.h"
#include "common/exception_handler.h"
#include "common/message_box.h"
#include "common/operation_log.h"
#include "common/program_folder.h"
#include "common/rounding.h"
#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "controls/transparent_panel.h"
#include "controls/widget_helpers.h"
#include "flow/notes_page_parts.h"
#include "flow/notes_window.h"
#include "flow/part_status.h"
#include "flow/step_header.h"
#include "knowledge/answer_sheet_rows.h"
#include "knowledge/end_summary.h"
#include "platform/display_screen.h"
#include "wbui/wb_container.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWheelEvent>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kNoExamFiles = u"E11試験ファイルが存在しません。"_s;
const QString kUnsupportedPackage = u"E11試験ファイルの内容が解答欄の範囲を超えています。"_s;

// Designed at 96 pixels per inch.
constexpr int kHeaderHeight = 65;
constexpr int kHeaderTopHeight = 24;
constexpr int kPaneTopHeight = 20;
constexpr int kToolRowHeight = 26;
constexpr int kBodyBorder = 5;
constexpr int kSplitterWidth = 5;
constexpr int kSelectPnlWidth = 200;
constexpr QSize kHeaderButtonSize(100, 31);
constexpr QSize kTrackSize(129, 24);
constexpr QSize kNavigationButtonSize(36, 22);
constexpr int kHeaderFont = 14;
constexpr int kPaneFont = 13;
constexpr int kClockFont = 16;
constexpr int kButtonFont = 14;

constexpr quint32 kTitleBlue = 0x2E75B6;
constexpr quint32 kPaneBlue = 0x9DC3E6;
constexpr quint32 kBodyGrey = 0x454545;
constexpr quint32 kEndOrange = 0xFF6600;
constexpr quint32 kSilver = 0xC0C0C0;
constexpr quint32 kDisabledGrey = 0x808080;

QColor PanelColor(quint32 rgb) {
    return QColor(QRgb(0xFF000000u | rgb));
}

QLabel* NewColouredLabel(QWidget* parent, const QString& name, const QString& text, int pixels,
                         const QColor& color) {
    QLabel* label = NewLabel(parent, name, text);
    SetFontPixels(label, pixels);
    SetTextColor(label, color);
    return label;
}

// A blue pane title: "問題", "解答欄" or the question list's.
QLabel* PaneTop(QWidget* pane, QVBoxLayout* layout, const QString& panelName,
                const QString& labelName, const QString& text, int dpi) {
    QWidget* top = NewPanel(pane, panelName, PanelColor(kPaneBlue));
    top->setFixedHeight(ScaleForDpi(kPaneTopHeight, dpi));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(ScaleForDpi(4, dpi), 0, 0, 0);
    QLabel* label = NewColouredLabel(top, labelName, text, ScaleForDpi(kPaneFont, dpi), Qt::white);
    topLayout->addWidget(label);
    layout->addWidget(top);
    return label;
}

TplButton* NewButton(QWidget* parent, const QString& name, const QString& caption,
                     const QString& hint, quint32 rgb, const QSize& size, int dpi) {
    auto* button = new TplButton(parent);
    StylePageButton(button, name, caption, hint, rgb, ScaleForDpi(kButtonFont, dpi));
    button->setAccessibleName(caption);
    button->setFixedSize(ScaleForDpi(size.width(), dpi), ScaleForDpi(size.height(), dpi));
    return button;
}

ListEntry EntryOf(const QModelIndex& index) {
    if (index.parent().isValid())
        return {index.parent().row(), index.row()};
    return {index.row(), -1};
}

// Entries are red until answered; the selection keeps the button-shadow colour, with or without
// the focus.
class QuestionEntryDelegate : public QStyledItemDelegate {
public:
    QuestionEntryDelegate(QObject* parent, std::function<bool(ListEntry)> answered)
        : QStyledItemDelegate(parent), answered_(std::move(answered)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? option.palette.color(QPalette::Dark)
                                                : option.palette.color(QPalette::Base));
        painter->setFont(option.font);
        painter->setPen(answered_(EntryOf(index)) ? QColor(Qt::black) : QColor(0xFF, 0, 0));
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }

private:
    std::function<bool(ListEntry)> answered_;
};

}  // namespace

TfrmKDMainT::TfrmKDMainT(QWidget* owner, const QString& buKbn, std::optional<int> dpi)
    : TfrmKDForm(owner), BuKbn(buKbn) {
    setObjectName(u"frmKDMainT"_s);
    setWindowTitle(u"知識試験"_s);
    WriteLog(u"KDMainT：知識試験：開始"_s, BuKbn);
    DPI = dpi.value_or(ScreenDpi());
    setGeometry(CurrentDisplayScreen().ScreenGeometry());
    MondaiMimSize = kd::MondaiMimSize(DPI);
    DebugFlg = QCoreApplication::arguments().mid(1).contains(u"-debug"_s);

    BuildControls();
    fWBContainer = std::make_unique<TWBContainer>(questionBrowser_);
    fWBContainer->SetShow3DBorder(false);
    connect(questionBrowser_, &QWebEngineView::loadFinished, this, &TfrmKDMainT::DocumentComplete);

    ExamClockActions actions;
    actions.TrackWidth = [this] { return timeProgress1Pnl_->width(); };
    actions.Show = [this](const ClockDisplay& display) {
        ApplyClockDisplay(display, timeProgressLbl_, timeProgress2Pnl_);
    };
    actions.HideWindow = [this] { hide(); };
    actions.EndDialogOpen = [this] { return !priKDMT0010Form.isNull(); };
    actions.CloseWindow = [this] { close(); };
    clock_ = std::make_unique<ExamClock>(ClockWindow::Knowledge, BuKbn, std::move(actions));
    ApplyBaseFont();
}

TfrmKDMainT::~TfrmKDMainT() {
    qApp->removeEventFilter(this);
    // The page goes first, while every control its callbacks reach still exists.
    fWBContainer.reset();
    QWebEngineView* browser = questionBrowser_;
    questionBrowser_ = nullptr;
    delete browser;
}

bool TfrmKDMainT::ShikenTimeOutFlg() const {
    return clock_->ShikenTimeOutFlg;
}

void TfrmKDMainT::BuildControls() {
    const auto scaled = [this](int designed) { return ScaleForDpi(designed, DPI); };
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    midashiPnl_ = NewPanel(this, u"MidashiPnl"_s, Qt::white);
    midashiPnl_->setFixedHeight(scaled(kHeaderHeight));
    auto* header = new QVBoxLayout(midashiPnl_);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    QWidget* headerTop = NewPanel(midashiPnl_, u"MidashiTopPnl"_s, PanelColor(kTitleBlue));
    headerTop->setFixedHeight(scaled(kHeaderTopHeight));
    auto* headerTopLayout = new QHBoxLayout(headerTop);
    headerTopLayout->setContentsMargins(scaled(8), 0, scaled(8), 0);
    titleLbl_ =
        NewColouredLabel(headerTop, u"TitleLbl"_s, QString(), scaled(kHeaderFont), Qt::white);
    headerTopLayout->addWidget(titleLbl_);
    header->addWidget(headerTop);

    QWidget* headerClient = NewPanel(midashiPnl_, u"MidashiClientPnl"_s, Qt::white);
    auto* client = new QHBoxLayout(headerClient);
    client->setContentsMargins(scaled(8), scaled(4), scaled(8), scaled(4));
    client->setSpacing(scaled(8));
    tyuiBtn_ = NewButton(headerClient, u"TyuiBtn"_s, u"注意事項"_s, u"注意事項を表示"_s, kTitleBlue,
                         kHeaderButtonSize, DPI);
    client->addWidget(tyuiBtn_);
    client->addStretch(1);
    timeProgress1Pnl_ = NewPanel(headerClient, u"TimeProgress1Pnl"_s, kClockTrackColor);
    timeProgress1Pnl_->setFixedSize(scaled(kTrackSize.width()), scaled(kTrackSize.height()));
    timeProgress2Pnl_ = NewPanel(timeProgress1Pnl_, u"TimeProgress2Pnl"_s, kClockTrackColor);
    timeProgress2Pnl_->setGeometry(0, 0, 0, timeProgress1Pnl_->height());
    client->addWidget(timeProgress1Pnl_);
    timeProgressLbl_ = NewColouredLabel(headerClient, u"TimeProgressLbl"_s, QString(),
                                        scaled(kClockFont), Qt::black);
    timeProgressLbl_->setCursor(Qt::PointingHandCursor);
    timeProgressLbl_->installEventFilter(this);
    client->addWidget(timeProgressLbl_);
    endBtn_ = NewButton(headerClient, u"EndBtn"_s, u"試験終了"_s, u"試験の終了"_s, kEndOrange,
                        kHeaderButtonSize, DPI);
    client->addWidget(endBtn_);
    header->addWidget(headerClient);
    root->addWidget(midashiPnl_);

    QWidget* body = NewPanel(this, u"Panel2"_s, PanelColor(kBodyGrey));
    auto* bodyLayout = new QHBoxLayout(body);
    const int border = scaled(kBodyBorder);
    bodyLayout->setContentsMargins(border, border, border, border);
    splitter_ = new QSplitter(Qt::Horizontal, body);
    splitter_->setObjectName(u"Splitter"_s);
    splitter_->setHandleWidth(scaled(kSplitterWidth));
    splitter_->setChildrenCollapsible(false);
    splitter_->setStyleSheet(u"QSplitter::handle{background:#454545;}"_s);
    bodyLayout->addWidget(splitter_);
    root->addWidget(body, 1);

    selectPnl_ = NewPanel(splitter_, u"SelectPnl"_s, Qt::white);
    auto* select = new QVBoxLayout(selectPnl_);
    select->setContentsMargins(0, 0, 0, 0);
    select->setSpacing(0);
    questionLbl_ = PaneTop(selectPnl_, select, u"SelectTopPnl"_s, u"QuestionLbl"_s, QString(), DPI);
    questionTree_ = new QTreeWidget(selectPnl_);
    questionTree_->setObjectName(u"QuestionTree"_s);
    questionTree_->setAccessibleName(u"QuestionTree"_s);
    questionTree_->setHeaderHidden(true);
    questionTree_->setRootIsDecorated(false);
    questionTree_->setItemsExpandable(false);
    questionTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    questionTree_->setItemDelegate(new QuestionEntryDelegate(
        questionTree_,
        [this](ListEntry entry) { return EntryAnswered(list_, entry, Sheet.AnsChoiceList); }));
    // The branch area of a selected entry takes the selection colour too.
    QPalette treePalette = questionTree_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        treePalette.setColor(group, QPalette::Highlight, treePalette.color(QPalette::Dark));
    questionTree_->setPalette(treePalette);
    QFont treeFont = questionTree_->font();
    treeFont.setPixelSize(scaled(kPaneFont));
    questionTree_->setFont(treeFont);
    select->addWidget(questionTree_, 1);

    mainPnl_ = NewPanel(splitter_, u"MainPnl"_s, Qt::white);
    auto* main = new QVBoxLayout(mainPnl_);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    PaneTop(mainPnl_, main, u"MainTopPnl"_s, u"MainTopLbl"_s, u"問題"_s, DPI);
    QWidget* tools = NewPanel(mainPnl_, u"MainMidashiPnl"_s, Qt::white);
    tools->setFixedHeight(scaled(kToolRowHeight));
    auto* toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(scaled(4), 0, scaled(4), 0);
    toolRow->setSpacing(scaled(4));
    const auto zoomImage = [&](const QString& name, const QString& hint) {
        auto* image = new QLabel(tools);
        image->setObjectName(name);
        image->setToolTip(hint);
        image->setAccessibleName(hint);
        image->setCursor(Qt::PointingHandCursor);
        image->installEventFilter(this);
        toolRow->addWidget(image);
        return image;
    };
    mondaiMinusImg_ = zoomImage(u"MondaiMinusImg"_s, u"縮小"_s);
    mondai100Img_ = zoomImage(u"Mondai100Img"_s, u"100%表示"_s);
    mondaiPlusImg_ = zoomImage(u"MondaiPlusImg"_s, u"拡大"_s);
    printCmb_ = new QComboBox(tools);
    printCmb_->setObjectName(u"PrintCmb"_s);
    printCmb_->setToolTip(u"問題表示の切り替え"_s);
    printCmb_->setAccessibleName(u"問題表示の切り替え"_s);
    toolRow->addWidget(printCmb_);
    backBtn_ =
        NewButton(tools, u"BackBtn"_s, u"<"_s, u"前へ"_s, kSilver, kNavigationButtonSize, DPI);
    backBtn_->SetFontColor(Qt::black);
    backBtn_->setAccessibleName(u"前へ"_s);
    nextBtn_ =
        NewButton(tools, u"NextBtn"_s, u">"_s, u"次へ"_s, kSilver, kNavigationButtonSize, DPI);
    nextBtn_->SetFontColor(Qt::black);
    nextBtn_->setAccessibleName(u"次へ"_s);
    toolRow->addWidget(backBtn_);
    toolRow->addWidget(nextBtn_);
    toolRow->addStretch(1);
    main->addWidget(tools);
    browserArea_ = new QWidget(mainPnl_);
    browserArea_->setObjectName(u"QuestionArea"_s);
    browserArea_->installEventFilter(this);
    questionBrowser_ = new QWebEngineView(browserArea_);
    questionBrowser_->setObjectName(u"QuestionBrowser"_s);
    questionBrowser_->setAccessibleName(u"問題"_s);
    nkTransparent_ = new TNkTransparent(browserArea_);
    nkTransparent_->setObjectName(u"NkTransparent"_s);
    nkTransparent_->setAccessibleName(u"NkTransparent"_s);
    nkTransparent_->raise();
    main->addWidget(browserArea_, 1);

    kaitoPnl_ = NewPanel(splitter_, u"KaitoPnl"_s, Qt::white);
    auto* kaito = new QVBoxLayout(kaitoPnl_);
    kaito->setContentsMargins(0, 0, 0, 0);
    kaito->setSpacing(0);
    PaneTop(kaitoPnl_, kaito, u"KaitoTopPnl"_s, u"KaitoTopLbl"_s, u"解答欄"_s, DPI);
    kaitoScrollBox_ = new QScrollArea(kaitoPnl_);
    kaitoScrollBox_->setObjectName(u"KaitoScrollBox"_s);
    kaitoScrollBox_->setAccessibleName(u"解答欄"_s);
    kaitoScrollBox_->setFrameShape(QFrame::NoFrame);
    kaitoScrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaitoScrollBox_->verticalScrollBar()->setSingleStep(32);
    rows_ = new AnswerSheetRows(kaitoScrollBox_, DPI);
    kaitoScrollBox_->setWidget(rows_);
    kaito->addWidget(kaitoScrollBox_, 1);

    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setStretchFactor(2, 0);
    splitter_->handle(1)->setObjectName(u"MMSpr"_s);
    splitter_->handle(2)->setObjectName(u"MKSpr"_s);
    mainPnl_->setMinimumWidth(MondaiMimSize);
    selectPnl_->setMinimumWidth(1);
    kaitoPnl_->setMinimumWidth(1);
    connect(splitter_, &QSplitter::splitterMoved, this, &TfrmKDMainT::UpdateOverlay);

    connect(questionTree_, &QTreeWidget::currentItemChanged, this,
            &TfrmKDMainT::QuestionTreeChange);
    connect(printCmb_, &QComboBox::activated, this, &TfrmKDMainT::PrintCmbChange);
    connect(backBtn_, &TplButton::OnClick, this, &TfrmKDMainT::BackBtnClick);
    connect(nextBtn_, &TplButton::OnClick, this, &TfrmKDMainT::NextBtnClick);
    connect(tyuiBtn_, &TplButton::OnClick, this, &TfrmKDMainT::TyuiBtnClick);
    connect(endBtn_, &TplButton::OnClick, this, [this] { close(); });
    connect(rows_, &AnswerSheetRows::OptionClicked, this, &TfrmKDMainT::OptionClick);
}

bool TfrmKDMainT::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &TfrmKDMainT::Closed, &loop, &QEventLoop::quit);
    show();
    if (!closed_)
        loop.exec();
    return !endProgram_;
}

void TfrmKDMainT::showEvent(QShowEvent* event) {
    TfrmKDForm::showEvent(event);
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

bool TfrmKDMainT::ShowTimeSetup() {
    const auto log = [this](const QString& step) {
        WriteLog(u"KDMainT：知識試験：表示処理"_s + step, BuKbn);
    };
    log(u"１"_s);
    // A package the sheet cannot hold is refused before anything of the test is recorded.
    const QuestionSet questionSet = LoadQuestionSet(BuKbn);
    if (const QString reason = CheckSheetLimits(questionSet); !reason.isEmpty()) {
        WriteLog(u"KDMainT：知識試験："_s + kUnsupportedPackage + reason, BuKbn);
        EndProgram(kUnsupportedPackage, reason);
        return false;
    }
    WritePartInfo(BuKbn, kTestStartedKey, false, u"1"_s);
    const QString partName = ReadPartName(BuKbn);
    QGuiApplication::setApplicationDisplayName(ApplicationTitleText(BuKbn, partName));
    TitleSettings title;
    title.ExamCode = ReadSystemInfo(kExamCodeKey);
    title.ExamName = ReadSystemInfo(kExamNameKey);
    title.VersionName = ReadSystemInfo(kVersionNameKey);
    title.VersionShown = ReadSystemInfo(kVersionShownKey) == u"1";
    title.PatternName = ReadSystemInfo(kPatternNameKey);
    title.PatternShown = ReadSystemInfo(kPatternShownKey) == u"1";
    title.GradeName = ReadSystemInfo(kGradeNameKey);
    title.PartName = partName;
    titleLbl_->setText(TestTitleText(title));
    titleLbl_->setAccessibleName(titleLbl_->text());
    // Load records the exam date first.
    clock_->Load();

    log(u"２"_s);
    const auto enabled = [&](QStringView key) { return ReadPartInfo(BuKbn, key) == u"1"; };
    const QList<DisplayMode> modes = EnabledDisplayModes(
        enabled(kAllModeKey), enabled(kByQuestionModeKey), enabled(kBySubQuestionModeKey));
    printCmb_->clear();
    for (DisplayMode mode : modes)
        printCmb_->addItem(DisplayModeText(mode));
    if (modes.isEmpty()) {
        EndProgram(kNoExamFiles);
        return false;
    }
    printCmb_->setCurrentIndex(0);
    Navigation.Mode = modes.first();
    SetNavigationButtons(Navigation.Mode != DisplayMode::All);
    const QString firstPage = FirstPagePath(Navigation.Mode);
    if (!QFileInfo::exists(PartPagePath(BuKbn, firstPage))) {
        EndProgram(kNoExamFiles);
        return false;
    }

    log(u"３"_s);
    Navigate(firstPage, QString());
    ApplyClockDisplay(LoadedClockDisplay(clock_->ShikenTime), timeProgressLbl_, timeProgress2Pnl_);

    log(u"４"_s);
    const QStringList answers = LoadAnswers(BuKbn);

    log(u"５"_s);
    Navigation.Headings = HeadingState();
    Navigation.Headings.MaxMidashiPrintNo = CountHeadingPages(BuKbn);
    Navigation.Headings.MidashiFlg = Navigation.Headings.MaxMidashiPrintNo > 0;
    Navigation.Headings.MidashiPrintFlg = Navigation.Headings.MidashiFlg;

    log(u"６"_s);
    Sheet = BuildAnswerSheet(questionSet, answers);
    rows_->Build(Sheet);
    list_.Grouped = !questionSet.Naming.Ungrouped;
    list_.SetumonSuList = Sheet.SetumonSuList;
    questionNaming_ = questionSet.Naming;
    BuildQuestionList();
    DrawZoomImages();
    tyuiBtn_->setVisible(HasNotesPages(BuKbn));
    ApplyRowVisibility();
    int kaitoWidth = rows_->ColumnWidth(Sheet.WidestOptionCount);
    layout()->activate();
    if (Sheet.UsedRowCount * rows_->RowHeight() > kaitoScrollBox_->viewport()->height())
        kaitoWidth += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    SelectPnlMimWidth = ScaleForDpi(kSelectPnlWidth, DPI);
    KaitoPnlMimWidth = kaitoWidth;
    selectPnl_->setMinimumWidth(SelectPnlMimWidth);
    kaitoPnl_->setMinimumWidth(KaitoPnlMimWidth);
    const int middle = splitter_->width() - 2 * splitter_->handleWidth();
    splitter_->setSizes({SelectPnlMimWidth,
                         qMax(MondaiMimSize, middle - SelectPnlMimWidth - kaitoWidth), kaitoWidth});
    ScrollSheetToTop();
    ShowFlg = true;

    log(u"７"_s);
    if (!DebugFlg)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    if (!isVisible())
        show();
    if (QWidget* owner = parentWidget())
        owner->hide();
    qApp->installEventFilter(this);
    log(u"完了"_s);
    return true;
}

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
    if (!FirstFlg || closed_)
        return;
    WriteLog(u"KDMainT：知識試験：操作開始"_s, BuKbn);
    FirstFlg = false;
    clock_->Start();
}

void TfrmKDMainT::BuildQuestionList() {
    questionTree_->clear();
    const QSignalBlocker quiet(questionTree_);
    if (list_.Grouped) {
        for (int n = 1; n <= list_.SetumonSuList.size(); ++n) {
            auto* question =
                new QTreeWidgetItem(questionTree_, {ListQuestionName(questionNaming_, n)});
            question->setData(0, Qt::UserRole, n);
            for (int m = 1; m <= list_.SetumonSuList[n - 1]; ++m) {
                auto* sub =
                    new QTreeWidgetItem(question, {ListSubQuestionName(questionNaming_, n, m)});
                sub->setData(0, Qt::UserRole, m);
            }
        }
        questionTree_->expandAll();
    } else {
        for (int m = 1; m <= list_.TopCount(); ++m) {
            auto* sub =
                new QTreeWidgetItem(questionTree_, {ListSubQuestionName(questionNaming_, 1, m)});
            sub->setData(0, Qt::UserRole, m);
        }
    }
    const QString prefix = ReadPartInfo(BuKbn, kSubQuestionDisplayNameKey);
    questionLbl_->setText((prefix.isEmpty() ? (list_.Grouped ? u"問題"_s : u"設問"_s) : prefix) +
                          u"選択"_s);
    questionLbl_->setAccessibleName(questionLbl_->text());
    if (questionTree_->isVisible())
        questionTree_->setFocus();
    if (questionTree_->topLevelItemCount() > 0) {
        questionTree_->setCurrentItem(questionTree_->topLevelItem(0));
        QuestionTreeChange();
    }
}

void TfrmKDMainT::DrawZoomImages() {
    const auto draw = [this](QLabel* image, const QString& file, ZoomButton button) {
        const QSize size = ZoomImageSize(button, DPI);
        QPixmap pixmap(ProgramPath(ImagePath(file)));
        if (!pixmap.isNull())
            pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image->setPixmap(pixmap);
        image->setFixedSize(size);
    };
    draw(mondaiMinusImg_, u"minus.png"_s, ZoomButton::Minus);
    draw(mondaiPlusImg_, u"plus.png"_s, ZoomButton::Plus);
    draw(mondai100Img_, u"percent100.png"_s, ZoomButton::Standard);
}

void TfrmKDMainT::ApplyRowVisibility() {
    rows_->ShowRows(VisibleRows(Sheet.SetumonSuList, Navigation.Mode, Navigation.SelectToiNo,
                                Navigation.SelectSetuNo));
}

ListEntry TfrmKDMainT::SelectedEntry() const {
    const QTreeWidgetItem* item = questionTree_->currentItem();
    if (!item)
        return {};
    if (const QTreeWidgetItem* parent = item->parent())
        return {questionTree_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(parent)),
                parent->indexOfChild(const_cast<QTreeWidgetItem*>(item))};
    return {questionTree_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)), -1};
}

QTreeWidgetItem* TfrmKDMainT::Item(ListEntry entry) const {
    QTreeWidgetItem* top = questionTree_->topLevelItem(entry.Top);
    if (!top || entry.Child < 0)
        return top;
    return top->child(entry.Child);
}

void TfrmKDMainT::QuestionTreeChange() {
    if (!questionTree_->currentItem())
        return;
    ShowSelectedPage();
    SheetScroll();
}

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
    kaitoScrollBox_->verticalScrollBar()->setValue(SheetScrollRow(list_, SelectedEntry()) *
                                                   rows_->RowHeight());
}

void TfrmKDMainT::ScrollSheetToTop() {
    kaitoScrollBox_->verticalScrollBar()->setValue(0);
}

void TfrmKDMainT::Select(ListEntry entry, bool handleAnew) {
    QTreeWidgetItem* item = Item(entry);
    if (!item)
        return;
    if (questionTree_->currentItem() == item) {
        if (handleAnew)
            QuestionTreeChange();
        return;
    }
    questionTree_->setCurrentItem(item);
}

void TfrmKDMainT::SetNavigationButtons(bool enabled) {
    for (TplButton* button : {backBtn_, nextBtn_}) {
        button->setEnabled(enabled);
        button->SetColor(PanelColor(enabled ? kSilver : kDisabledGrey));
    }
}

void TfrmKDMainT::PrintCmbChange() {
    const std::optional<DisplayMode> mode = DisplayModeFromText(printCmb_->currentText());
    if (!mode)
        return;
    const ModeChange change = ChangeMode(*mode, Navigation);
    ScrollSheetToTop();
    WriteLog(change.LogText, BuKbn);
    if (*mode == DisplayMode::All) {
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
    questionTree_->setFocus();
    const NavigationStep step =
        NavigationButtonStep(list_, Navigation.Mode, SelectedEntry(), Navigation.Headings, button);
    if (!step.LogText.isEmpty())
        WriteLog(step.LogText, BuKbn);
    Navigation.Headings = step.Headings;
    switch (step.What) {
        case NavigationStep::Kind::Nothing:
            break;
        case NavigationStep::Kind::Select:
            Select(step.Entry, false);
            break;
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
    if (!questionBrowser_)
        return;
    QWebEnginePage* page = questionBrowser_->page();
    page->runJavaScript(ZoomScript(ZoomRitu));
    page->runJavaScript(FolderNameScript(QDir(ProgramFolder()).dirName()));
    UpdateOverlay();
}

void TfrmKDMainT::ZoomClick(ZoomButton button) {
    WriteLog(ZoomLogText(button), BuKbn);
    ZoomRitu = ZoomAfter(button, ZoomRitu);
    ApplyZoom();
}

void TfrmKDMainT::ApplyZoom() {
    questionBrowser_->page()->runJavaScript(ZoomScript(ZoomRitu));
    UpdateOverlay();
    questionBrowser_->setFocus();
}

void TfrmKDMainT::UpdateOverlay() {
    if (!questionBrowser_)
        return;
    nkTransparent_->setGeometry(OverlayGeometry(questionBrowser_->geometry(), bars_));
    nkTransparent_->raise();
    QPointer<TfrmKDMainT> guard(this);
    questionBrowser_->page()->runJavaScript(ScrollBarsScript(), [guard](const QVariant& result) {
        if (!guard || !guard->questionBrowser_)
            return;
        const QVariantList sizes = result.toList();
        guard->bars_ = sizes.size() == 2 ? PageScrollBars{sizes[0].toInt(), sizes[1].toInt()}
                                         : PageScrollBars{};
        guard->nkTransparent_->setGeometry(
            OverlayGeometry(guard->questionBrowser_->geometry(), guard->bars_));
        Q_EMIT guard->PageLoaded();
    });
}

void TfrmKDMainT::TyuiBtnClick() {
    WriteLog(u"KDMainT：知識試験：注意事項ボタンクリック"_s, BuKbn);
    ShowNotesWindow(this, BuKbn, &priKDBG0020Form);
}

void TfrmKDMainT::TimeProgressLblClick() {
    if (RunTimeExtension(this, BuKbn))
        clock_->ReloadLimit();
}

void TfrmKDMainT::OptionClick(int row, int option) {
    if (!clock_->ShikenTimer.isActive()) {
        // Nothing is recorded, so the buttons keep showing what is.
        rows_->ShowChosen(row, Sheet);
        return;
    }
    WriteLog(u"KDMainT：知識試験：設問ラジオボタン押下"_s, BuKbn);
    QString failure;
    try {
        RecordAnswer(BuKbn, Sheet, row, option);
    } catch (const AnswerFileError& error) {
        failure = error.Text();
    }
    questionTree_->viewport()->update();
    // The answer stays in the sheet and is written again with the next click.
    if (!failure.isEmpty())
        HandleException(failure);
}

void TfrmKDMainT::closeEvent(QCloseEvent* event) {
    if (inEndFlow_) {
        event->ignore();
        return;
    }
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
    closed_ = true;
    Q_EMIT Closed();
}

bool TfrmKDMainT::EndFlow() {
    WriteLog(u"KDMainT：知識試験：終了処理１"_s, BuKbn);
    priKDMT0010Form = new TfrmKDMT0010(this);
    WriteLog(u"KDMainT：知識試験：終了処理２"_s, BuKbn);
    const bool timeOut = clock_->ShikenTimeOutFlg;
    priKDMT0010Form->BuKbn = BuKbn;
    priKDMT0010Form->ShikenTimeOutFlg = timeOut;
    priKDMT0010Form->SetAnswerSheet(Sheet);
    const int result = priKDMT0010Form->exec();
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
        if (timeOut && clock_->ResumeAfterTimeOver())
            show();
    }
    delete priKDMT0010Form;
    priKDMT0010Form = nullptr;
    if (clock_->ShikenTimeOutFlg) {
        clock_->ShikenTimeOutFlg = false;
        if (!ends)
            clock_->ShikenTimer.start();
    }
    return ends;
}

bool TfrmKDMainT::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                break;
            if (watched == nkTransparent_) {
                // The page takes the keyboard, the press itself goes on.
                questionBrowser_->setFocus(Qt::MouseFocusReason);
                break;
            }
            if (watched == mondaiMinusImg_)
                ZoomClick(ZoomButton::Minus);
            else if (watched == mondaiPlusImg_)
                ZoomClick(ZoomButton::Plus);
            else if (watched == mondai100Img_)
                ZoomClick(ZoomButton::Standard);
            else if (watched == timeProgressLbl_)
                TimeProgressLblClick();
            else
                break;
            return true;
        }
        case QEvent::Wheel: {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget || widget->window() != this)
                break;
            if (watched == nkTransparent_) {
                const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
                const int notches = qMax(1, qAbs(delta) / QWheelEvent::DefaultDeltasPerStep);
                questionBrowser_->page()->runJavaScript(
                    ScrollLinesScript(delta > 0 ? -notches : notches));
            }
            return true;
        }
        case QEvent::Resize:
            if (watched != browserArea_ || !questionBrowser_)
                break;
            questionBrowser_->setGeometry(browserArea_->rect());
            if (ShowFlg)
                UpdateOverlay();
            break;
        default:
            break;
    }
    return TfrmKDForm::eventFilter(watched, event);
}

bool RunKnowledgeTestWindow(QWidget* owner, const QString& buKbn) {
    // Guarded: a window that went with its owner is not freed twice.
    QPointer<TfrmKDMainT> window = new TfrmKDMainT(owner, buKbn);
    const bool goesOn = window->ShowModal();
    delete window;
    return goesOn;
}

}  // namespace kd
