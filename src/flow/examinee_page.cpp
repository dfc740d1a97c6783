/*
 * The page that shows the exam's details and part times and takes the examinee's venue code,
 * number, name, birth date and sex. The constructor builds the controls from a 96 dpi design
 * scaled to dpi_; FormShow then fills the date lists, loads the stored input and places what
 * depends on the texts. The next button, or Enter in an input control, checks the input, saves it
 * and only then hands over to Actions. YearCD, MonthCD and DayCD hold the values behind the
 * entries of their combo boxes, so list and values have to be filled together.
 */
#include "flow/examinee_page.h"

#include "common/exam_files.h"
#include "common/exception_handler.h"
#include "common/ini_file.h"
#include "common/message_box.h"
#include "common/operation_log.h"
#include "common/rounding.h"
#include "common/time_source.h"
#include "common/white_key.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "flow/examinee_info.h"
#include "flow/page_placement.h"

#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QColor kHeadingFill(0xB4, 0xC7, 0xE7);
const QColor kCellFrame(0xDA, 0xE3, 0xF3);
const QColor kTitleLine(0xC0, 0xC0, 0xC0);
const QColor kNextBtnColor(0x2F, 0x55, 0x98);

// Designed at 96 pixels per inch.
constexpr int kLeft = 20;
constexpr int kBlockWidth = 766;
constexpr int kHeadingWidth = 180;
constexpr int kValueLeft = 178;  // the frames of heading and value cells coincide
// 766 - 178 = 588, which takes the value cell to the right edge of the block.
constexpr int kValueWidth = kBlockWidth - kValueLeft;
constexpr int kCellFrameWidth = 2;
constexpr int kCellPadding = 12;
constexpr int kExamBlockTop = 96;
constexpr int kExamBlockHeight = 94;
constexpr int kTimeBlockHeight = 56;
constexpr int kInputBlockGap = 10;
constexpr int kInputRowsTop = 34;
constexpr int kInputRowStep = 38;
// Two more than the row step, the width of a cell frame, so neighbouring rows overlap in one
// shared frame line.
constexpr int kInputRowHeight = 40;
// 34 + 4 * 38 + 40 = 226: the fifth and last row starts four steps below the first.
constexpr int kInputBlockHeight = kInputRowsTop + 4 * kInputRowStep + kInputRowHeight;
constexpr int kTitleTop = 8;
constexpr int kTitleLineTop = 16;
constexpr int kMidashi1Top = 6;
constexpr int kMidashi2Top = 28;
constexpr int kLabel4Top = 62;
constexpr int kImageTop = 2;
constexpr int kKyuImageGap = 5;

// Font pixel sizes.
constexpr int kTitleFont = 29;
constexpr int kHeadlineFont = 21;
constexpr int kTextFont = 16;
constexpr int kCommitteeFont = 13;
constexpr int kNextBtnFont = 20;

const QString kPageFont = u"メイリオ"_s;

// A cell of the data tables: a frame around a filled inside, with its caption centred.
class CellLabel : public QLabel {
public:
    CellLabel(const QString& caption, const QColor& fill, int frameWidth, QWidget* parent)
        : QLabel(parent), fill_(fill), frameWidth_(frameWidth) {
        setTextFormat(Qt::PlainText);
        setText(caption);
        setAlignment(Qt::AlignCenter);
        // Keeps the caption inside the frame, as QLabel lays its text out within the contents
        // margins.
        setContentsMargins(frameWidth, frameWidth, frameWidth, frameWidth);
        setAccessibleName(caption);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            // The inner block ends this painter before QLabel::paintEvent opens its own; Qt allows
            // one active painter on a widget at a time.
            QPainter painter(this);
            // Fills the whole cell with the frame colour; the smaller fill on top of it leaves a
            // border of frameWidth_ visible.
            painter.fillRect(rect(), kCellFrame);
            painter.fillRect(
                rect().marginsRemoved(QMargins(frameWidth_, frameWidth_, frameWidth_, frameWidth_)),
                fill_);
        }
        QLabel::paintEvent(event);
    }

private:
    QColor fill_;
    int frameWidth_;
};

// Gives -1 both for no value and for a value that is not in the list. QComboBox takes -1 as no
// selection, so a stored year outside the offered range shows as unselected.
int IndexOf(const QStringList& values, const std::optional<QString>& value) {
    return value ? int(values.indexOf(*value)) : -1;
}

// The reverse of IndexOf. The range test covers the -1 of an unselected list and also an index
// that has no value behind it.
std::optional<QString> SelectedValue(const QComboBox* list, const QStringList& values) {
    const int index = list->currentIndex();
    if (index < 0 || index >= values.size())
        return std::nullopt;
    return values.at(index);
}

// Labels take their size from their text.

// The image with white made transparent, scaled to size and drawn at (0, top) of a canvas that is
// extraWidth wider than the image.
QPixmap TitlePixmap(const QImage& image, QSize size, int top, int extraWidth) {
    // A 100 x 20 image with top 2 and extraWidth 5 gets a canvas of 105 x 22.
    QPixmap canvas(size.width() + extraWidth, top + size.height());
    // A new pixmap has undefined contents, so the strips beside and above the image must be
    // cleared as well.
    canvas.fill(Qt::transparent);
    // The temporary painter is gone at the end of the statement, before the canvas is returned.
    // Ignoring the aspect ratio does not distort the image, because FittedImageSize has already
    // kept the proportions up to rounding.
    QPainter(&canvas).drawImage(
        QRect(QPoint(0, top), size),
        WhiteTransparent(image).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return canvas;
}

}  // namespace

// A given dpi takes the place of the display's. It is set in the initializer list because the
// Build methods scale every position and size by it.
TfrmKDTP0020::TfrmKDTP0020(QWidget* owner, StageActions& actions, const QString& buKbn,
                           std::optional<int> dpi)
    : StagePage(owner, actions, buKbn), dpi_(dpi.value_or(ScreenDpi())) {
    setObjectName(u"frmKDTP0020"_s);
    // Every text of the page is designed in it, so its controls are made and sized in it.
    QFont pageFont = font();
    pageFont.setFamily(kPageFont);
    setFont(pageFont);
    resize(Scaled(kExamineePageSize.width()), Scaled(kExamineePageSize.height()));
    BuildTitleRow();
    BuildExamBlock();
    BuildTimeBlock();
    BuildInputBlock();
    BuildNextBtn();
    ApplyBaseFont();
}

int TfrmKDTP0020::Scaled(int designed) const {
    return ScaleForDpi(designed, dpi_);
}

// Each number is scaled on its own, so at a fractional factor Scaled(x) + Scaled(width) may differ
// by a pixel from Scaled(x + width).
QRect TfrmKDTP0020::ScaledRect(int x, int y, int width, int height) const {
    return QRect(Scaled(x), Scaled(y), Scaled(width), Scaled(height));
}

// The title and the two instruction lines are created empty. LoadInput gives them their texts for
// the current mode, and PlaceTitleRow then positions everything to the right of the title.
void TfrmKDTP0020::BuildTitleRow() {
    titleLbl_ = NewSizedLabel(this, u"TitleLbl"_s, Scaled(kTitleFont));
    titleLbl_->move(Scaled(kLeft), Scaled(kTitleTop));
    titleLinePnl_ = new QWidget(this);
    titleLinePnl_->setObjectName(u"TitleLinePnl"_s);
    titleLinePnl_->setAccessibleName(u"TitleLinePnl"_s);
    FillBackground(titleLinePnl_, kTitleLine);
    // The x of 0 is provisional: PlaceTitleRow moves the line behind the title and keeps this y.
    titleLinePnl_->setGeometry(ScaledRect(0, kTitleLineTop, 2, 26));
    midashiTitle1Lbl_ = NewSizedLabel(this, u"MidashiTitle1Lbl"_s, Scaled(kTextFont));
    midashiTitle2Lbl_ = NewSizedLabel(this, u"MidashiTitle2Lbl"_s, Scaled(kTextFont));
    NewSizedLabel(this, u"Label4"_s, Scaled(kHeadlineFont), u"１．試験情報"_s)
        ->move(Scaled(kLeft), Scaled(kLabel4Top));
}

// Adds a heading cell and a value cell to the block and returns the value cell, which callers use
// as the parent of their controls. Positions inside it therefore count from the cell's own corner.
// Both cells belong to the block through Qt's parent ownership.
QWidget* TfrmKDTP0020::AddHeadingRow(QWidget* block, const QString& name, const QString& caption,
                                     int top, int height) {
    const int frame = Scaled(kCellFrameWidth);
    auto* heading = new CellLabel(caption, kHeadingFill, frame, block);
    heading->setObjectName(name + u"TitleLbl"_s);
    heading->setGeometry(ScaledRect(0, top, kHeadingWidth, height));
    SetFontPixels(heading, Scaled(kTextFont));
    auto* cell = new CellLabel(QString(), Qt::white, frame, block);
    cell->setObjectName(name + u"Pnl"_s);
    // Replaces the empty accessible name that the CellLabel constructor took from the empty
    // caption.
    cell->setAccessibleName(caption);
    cell->setGeometry(ScaledRect(kValueLeft, top, kValueWidth, height));
    return cell;
}

// Creates a text label and an image label for the exam name and likewise for the grade. The image
// labels start hidden; DrawExamInfo decides which of each pair carries the content.
void TfrmKDTP0020::BuildExamBlock() {
    examBlockPnl_ = new QWidget(this);
    examBlockPnl_->setObjectName(u"ExamBlockPnl"_s);
    examBlockPnl_->setAccessibleName(u"試験情報"_s);
    examBlockPnl_->setGeometry(ScaledRect(kLeft, kExamBlockTop, kBlockWidth, kExamBlockHeight));
    QWidget* cell =
        AddHeadingRow(examBlockPnl_, u"ShikenInfo"_s, u"試験情報"_s, 0, kExamBlockHeight);

    iinkaiNameLbl_ = NewSizedLabel(cell, u"IinkaiNameLbl"_s, Scaled(kCommitteeFont));
    iinkaiNameLbl_->move(Scaled(kCellPadding), Scaled(6));
    shikenNameLbl_ = NewSizedLabel(cell, u"ShikenNameLbl"_s, Scaled(kHeadlineFont));
    shikenNameLbl_->move(Scaled(kCellPadding), Scaled(26));
    shikenImg_ = NewSizedLabel(cell, u"ShikenImg"_s, Scaled(kTextFont));
    shikenImg_->move(Scaled(kCellPadding), Scaled(29));
    shikenImg_->hide();
    kyuImg_ = NewSizedLabel(cell, u"KyuImg"_s, Scaled(kTextFont));
    kyuImg_->move(Scaled(kCellPadding), Scaled(61));
    kyuImg_->hide();
    kyuVersionNameLbl_ = NewSizedLabel(cell, u"KyuVersionNameLbl"_s, Scaled(kHeadlineFont));
    kyuVersionNameLbl_->move(Scaled(kCellPadding), Scaled(58));
}

void TfrmKDTP0020::BuildTimeBlock() {
    timeBlockPnl_ = new QWidget(this);
    timeBlockPnl_->setObjectName(u"TimeBlockPnl"_s);
    timeBlockPnl_->setAccessibleName(u"試験時間"_s);
    // Its top frame is the exam block's bottom frame.
    timeBlockPnl_->setGeometry(ScaledRect(kLeft, kExamBlockTop + kExamBlockHeight - kCellFrameWidth,
                                          kBlockWidth, kTimeBlockHeight));
    QWidget* cell =
        AddHeadingRow(timeBlockPnl_, u"ShikenTime"_s, u"試験時間"_s, 0, kTimeBlockHeight);
    buNameTimeLbl_ = NewSizedLabel(cell, u"BuNameTimeLbl"_s, Scaled(kTextFont));
    // Placed as for one line; ShowPartTimes corrects the top once the number of parts is known.
    buNameTimeLbl_->move(Scaled(kCellPadding), Scaled(PartTimesTop(1)));
}

void TfrmKDTP0020::BuildInputBlock() {
    inputBlockPnl_ = new QWidget(this);
    inputBlockPnl_->setObjectName(u"InputBlockPnl"_s);
    inputBlockPnl_->setAccessibleName(u"受験者情報"_s);
    // The y of 0 is provisional, since the block's place depends on whether the time block is
    // shown; LoadInput moves it.
    inputBlockPnl_->setGeometry(ScaledRect(kLeft, 0, kBlockWidth, kInputBlockHeight));
    NewSizedLabel(inputBlockPnl_, u"Label5"_s, Scaled(kHeadlineFont),
                  u"２．受験者情報（すべて必須入力）"_s);

    const auto row = [&](int number, const QString& name, const QString& caption) {
        return AddHeadingRow(inputBlockPnl_, name, caption, kInputRowsTop + number * kInputRowStep,
                             kInputRowHeight);
    };
    const auto edit = [&](QWidget* cell, const QString& name, const QString& accessibleName,
                          int left, int width, bool japaneseInput) {
        auto* field = new QLineEdit(cell);
        field->setObjectName(name);
        field->setAccessibleName(accessibleName);
        field->setGeometry(ScaledRect(left, 6, width, 28));
        SetFontPixels(field, Scaled(kTextFont));
        // The input method stays on for the two name fields, which need Japanese text, and is off
        // for the code and number fields, whose text must convert to a number.
        field->setAttribute(Qt::WA_InputMethodEnabled, japaneseInput);
        field->setInputMethodHints(japaneseInput ? Qt::ImhNone : Qt::ImhPreferLatin);
        // Routes the control's key presses through eventFilter, which makes Enter work as the next
        // button. A new input control needs this too.
        field->installEventFilter(this);
        return field;
    };
    const auto list = [&](QWidget* cell, const QString& name, const QString& accessibleName,
                          int left, int width) {
        auto* box = new QComboBox(cell);
        box->setObjectName(name);
        box->setAccessibleName(accessibleName);
        box->setGeometry(ScaledRect(left, 6, width, 28));
        SetFontPixels(box, Scaled(kTextFont));
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->installEventFilter(this);
        return box;
    };
    const auto radio = [&](QWidget* cell, const QString& name, const QString& caption, int left) {
        auto* button = new QRadioButton(caption, cell);
        button->setObjectName(name);
        button->setAccessibleName(caption);
        button->setGeometry(ScaledRect(left, 8, 70, 24));
        SetFontPixels(button, Scaled(kTextFont));
        button->installEventFilter(this);
        return button;
    };

    QWidget* kaiCd = row(0, u"KaiCd"_s, u"会場コード (団体ID)"_s);
    kaiCdEdt_ = edit(kaiCd, u"KaiCdEdt"_s, u"会場コード (団体ID)"_s, kCellPadding, 100, false);
    // Matches the length that CheckExamineeInput demands, so a longer text cannot be typed or
    // pasted.
    kaiCdEdt_->setMaxLength(5);
    QWidget* juban = row(1, u"Juban"_s, u"受験番号"_s);
    jubanEdt_ = edit(juban, u"JubanEdt"_s, u"受験番号"_s, kCellPadding, 200, false);
    QWidget* name = row(2, u"Name"_s, u"氏名"_s);
    NewSizedLabel(name, u"SeiLbl"_s, Scaled(kTextFont), u"姓"_s)
        ->move(Scaled(kCellPadding), Scaled(9));
    seiEdt_ = edit(name, u"SeiEdt"_s, u"姓"_s, 36, 180, true);
    NewSizedLabel(name, u"MeiLbl"_s, Scaled(kTextFont), u"名"_s)->move(Scaled(236), Scaled(9));
    meiEdt_ = edit(name, u"MeiEdt"_s, u"名"_s, 260, 180, true);
    QWidget* birth = row(3, u"Birth"_s, u"生年月日"_s);
    yearCmb_ = list(birth, u"YearCmb"_s, u"生年月日（年）"_s, kCellPadding, 110);
    monthCmb_ = list(birth, u"MonthCmb"_s, u"生年月日（月）"_s, 132, 80);
    dayCmb_ = list(birth, u"DayCmb"_s, u"生年月日（日）"_s, 222, 80);
    QWidget* sex = row(4, u"Sex"_s, u"性別"_s);
    // Both radio buttons have the same parent cell, and that alone makes them exclude each other;
    // no button group is needed.
    manRdo_ = radio(sex, u"ManRdo"_s, u"男"_s, kCellPadding);
    woManRdo_ = radio(sex, u"WoManRdo"_s, u"女"_s, 92);

    // The activated signal is sent for a choice by the user, not for setCurrentIndex. Code that
    // sets the year or month itself must call FillDayList afterwards, as LoadInput does.
    connect(yearCmb_, &QComboBox::activated, this, &TfrmKDTP0020::FillDayList);
    connect(monthCmb_, &QComboBox::activated, this, &TfrmKDTP0020::FillDayList);
}

void TfrmKDTP0020::BuildNextBtn() {
    nextBtn_ = new TplButton(this);
    nextBtn_->setObjectName(u"NextBtn"_s);
    nextBtn_->SetButtonStyle(TplButtonStyle::bsRoundRect);
    nextBtn_->SetGradation(false);
    nextBtn_->SetColor(kNextBtnColor);
    nextBtn_->SetFontColor(Qt::white);
    nextBtn_->CaptionA().SetCaption(u"≫"_s);
    nextBtn_->setToolTip(u"次へ"_s);
    SetFontPixels(nextBtn_, Scaled(kNextBtnFont));
    nextBtn_->setGeometry(ScaledRect(706, 505, 80, 40));
    connect(nextBtn_, &TplButton::OnClick, this, &TfrmKDTP0020::NextBtnClick);
}

void TfrmKDTP0020::FormShow() {
    WriteLog(u"KDTP0020：情報の確認と入力ページ：表示"_s, BuKbn);
    // Has to come before LoadInput, which looks the stored year and month up in the lists filled
    // here.
    FillDateLists();
    LoadInput();
    kaiCdEdt_->setFocus();
}

bool TfrmKDTP0020::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt reports the main Enter key and the one on the keypad as different keys. Returning
        // true consumes the press, so the control itself does not react to it as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            NextBtnClick();
            return true;
        }
    }
    return StagePage::eventFilter(watched, event);
}

void TfrmKDTP0020::NextBtnClick() {
    WriteLog(u"KDTP0020：情報の確認と入力ページ：次へボタン押下"_s, BuKbn);
    // The order matters: input that fails the check is not saved by this click, and a failed save
    // keeps the page from moving on.
    if (CheckInput() && SaveInput())
        Actions.NextBtnClick();
}

// Saves without CheckInput, so incomplete input can be stored too; unselected lists and sex then
// leave their keys as they were.
bool TfrmKDTP0020::PubSetLastInputIni() {
    return SaveInput();
}

void TfrmKDTP0020::PubSetShikenTime() {
    ShowPartTimes();
}

void TfrmKDTP0020::FillDateLists() {
    int firstYear = kDefaultFirstBirthYear;
    try {
        firstYear = FirstBirthYear();
    } catch (const std::exception& error) {
        // Shown and logged like any uncaught error; the list then starts at the default, so the
        // candidate can still enter the birth date and go on.
        HandleException(QString::fromUtf8(error.what()));
    }
    // A first year after the current one gives an empty list, and no birth year can then be
    // chosen.
    const DateChoices years = YearChoices(firstYear, Now().date().year());
    YearCD = years.Values;
    yearCmb_->addItems(years.Entries);
    // Adding entries to an empty combo box selects the first one. Without this reset the current
    // year would appear chosen although nobody picked it, and the check for a missing year would
    // pass.
    yearCmb_->setCurrentIndex(-1);
    const DateChoices months = MonthChoices();
    MonthCD = months.Values;
    monthCmb_->addItems(months.Entries);
    monthCmb_->setCurrentIndex(-1);
}

void TfrmKDTP0020::FillDayList() {
    const std::optional<QString> year = SelectedValue(yearCmb_, YearCD);
    const std::optional<QString> month = SelectedValue(monthCmb_, MonthCD);
    // The number of days is unknown until both year and month are chosen, so the list is emptied
    // along with its values.
    if (!year || !month) {
        DayCD.clear();
        dayCmb_->clear();
        return;
    }
    // Must be read before clear(), which resets the index to -1.
    const int remembered = dayCmb_->currentIndex();
    const DateChoices days = DayChoices(*year, *month);
    DayCD = days.Values;
    dayCmb_->clear();
    dayCmb_->addItems(days.Entries);
    // Going from January to February 2023 with the 31st selected, index 30 becomes 27, the 28th.
    // The call also undoes the automatic selection of the first entry when no day was chosen.
    dayCmb_->setCurrentIndex(KeptDayIndex(remembered, int(DayCD.size())));
}

// Puts the stored input into the controls, then fills in the exam's texts and lays out the page
// for its mode. The layout steps come after the texts because positions follow from the sizes of
// the labels.
void TfrmKDTP0020::LoadInput() {
    const ExamineeInput stored = LoadExamineeInput();
    kaiCdEdt_->setText(stored.KaiCd);
    jubanEdt_->setText(stored.Juban);
    seiEdt_->setText(stored.Sei);
    meiEdt_->setText(stored.Mei);
    yearCmb_->setCurrentIndex(IndexOf(YearCD, stored.Year));
    monthCmb_->setCurrentIndex(IndexOf(MonthCD, stored.Month));
    if (stored.Sex == ExamineeSex::Man)
        manRdo_->setChecked(true);
    if (stored.Sex == ExamineeSex::Woman)
        woManRdo_->setChecked(true);
    // Needs the year and month set above. The stored day can be looked up only once this has
    // filled DayCD.
    FillDayList();
    dayCmb_->setCurrentIndex(IndexOf(DayCD, stored.Day));

    SetLabelText(iinkaiNameLbl_, ReadSystemInfo(kCommitteeNameKey));
    iinkaiNameLbl_->adjustSize();
    DrawExamInfo();

    const ExamineeTitles titles = TitlesFor(BuKbn);
    titleLbl_->setText(titles.Title);
    midashiTitle1Lbl_->setText(titles.Midashi1);
    midashiTitle2Lbl_->setText(titles.Midashi2);
    // Runs after the three texts are set, since it measures them.
    PlaceTitleRow(Scaled(titles.Gap));
    timeBlockPnl_->setVisible(titles.ShowTimes);
    // The lowest visible block above the input block: the exam block, or the time block when times
    // are shown.
    const QWidget* above = examBlockPnl_;
    if (titles.ShowTimes) {
        buNameTimeLbl_->clear();
        ShowPartTimes();
        above = timeBlockPnl_;
    }
    // QRect::bottom() is the last row inside the block, hence the + 1. At 96 dpi the time block
    // covers rows 188 to 243, so the input block starts at 244 + 10 = 254; without times it starts
    // at 190 + 10 = 200.
    inputBlockPnl_->move(inputBlockPnl_->x(),
                         above->geometry().bottom() + 1 + Scaled(kInputBlockGap));
}

// Expects a gap that is already scaled. The labels are resized first because the line's place
// follows from the title's width, and the left edge of both instruction lines from the line's
// place.
void TfrmKDTP0020::PlaceTitleRow(int gap) {
    for (QLabel* label : {titleLbl_, midashiTitle1Lbl_, midashiTitle2Lbl_}) {
        label->setAccessibleName(label->text());
        label->adjustSize();
    }
    titleLinePnl_->move(titleLbl_->geometry().right() + 1 + gap, titleLinePnl_->y());
    const int left = titleLinePnl_->geometry().right() + 1 + gap;
    midashiTitle1Lbl_->move(left, Scaled(kMidashi1Top));
    midashiTitle2Lbl_->move(left, Scaled(kMidashi2Top));
}

// Shows the exam name and the grade each as an image when there is one, and as text otherwise.
// Every part is set in both branches, so a second call can switch between image and text.
void TfrmKDTP0020::DrawExamInfo() {
    shikenNameLbl_->clear();
    kyuVersionNameLbl_->clear();

    const QImage shikenImage = TitleImage(TitleImageKind::Exam);
    if (shikenImage.isNull()) {
        shikenImg_->hide();
        shikenNameLbl_->setText(ReadSystemInfo(kExamNameKey));
    } else {
        const QSize size = FittedImageSize(shikenImage.size(), kShikenImageBox, dpi_);
        shikenImg_->setPixmap(TitlePixmap(shikenImage, size, Scaled(kImageTop), 0));
        shikenImg_->adjustSize();
        // A pixmap carries no text, so the name that the image depicts is supplied for
        // accessibility.
        shikenImg_->setAccessibleName(ReadSystemInfo(kExamNameKey));
        shikenImg_->show();
    }
    shikenNameLbl_->setAccessibleName(shikenNameLbl_->text());
    shikenNameLbl_->adjustSize();

    const QString version =
        VersionText(ReadSystemInfo(kVersionShownKey), ReadSystemInfo(kVersionNameKey),
                    ReadSystemInfo(kPatternShownKey), ReadSystemInfo(kPatternNameKey));
    const QImage kyuImage = TitleImage(TitleImageKind::GradeInfo);
    if (kyuImage.isNull()) {
        kyuImg_->hide();
        kyuVersionNameLbl_->setText(ReadSystemInfo(kGradeNameKey) + u' ' + version);
        // Returns the label to the left edge of the cell, because an earlier call with an image
        // may have moved it to the right.
        kyuVersionNameLbl_->move(kyuImg_->x(), kyuVersionNameLbl_->y());
    } else {
        const QSize size = FittedImageSize(kyuImage.size(), kKyuImageBox, dpi_);
        // The canvas includes 5 designed pixels of transparent space right of the image. The move
        // below adds another 5, so the version text starts 10 designed pixels after the picture.
        kyuImg_->setPixmap(TitlePixmap(kyuImage, size, Scaled(kImageTop), Scaled(kKyuImageGap)));
        kyuImg_->adjustSize();
        kyuImg_->setAccessibleName(ReadSystemInfo(kGradeNameKey));
        kyuImg_->show();
        kyuVersionNameLbl_->setText(u' ' + version);
        kyuVersionNameLbl_->move(kyuImg_->geometry().right() + 1 + Scaled(kKyuImageGap),
                                 kyuVersionNameLbl_->y());
    }
    kyuVersionNameLbl_->setAccessibleName(kyuVersionNameLbl_->text());
    kyuVersionNameLbl_->adjustSize();
}

void TfrmKDTP0020::ShowPartTimes() {
    // PubSetShikenTime can arrive in this mode as well, where LoadInput hides the time block; the
    // part files are then not read.
    if (IsAnswerFileMode(BuKbn))
        return;
    const QList<PartTime> parts = ReadPartTimes();
    SetLabelText(buNameTimeLbl_, PartTimesText(parts));
    buNameTimeLbl_->adjustSize();
    // The top depends on the number of parts: designed 14 for one line, 5 for several.
    buNameTimeLbl_->move(buNameTimeLbl_->x(), Scaled(PartTimesTop(parts.size())));
}

bool TfrmKDTP0020::CheckInput() {
    const ExamineeCheck check = CheckExamineeInput(CurrentInput());
    if (check.Ok)
        return true;
    // FieldWidget returns null for a failure without a field, such as a missing sex.
    if (QWidget* field = FieldWidget(check.Field))
        field->setFocus();
    ShowCodedMessage(this, nullptr, check.Message);
    return false;
}

// Raising writes: examinee data that did not reach the file must not let the candidate go on as
// if it had.
bool TfrmKDTP0020::SaveInput() {
    try {
        SaveExamineeInput(CurrentInput(), true);
        return true;
    } catch (const IniWriteError& error) {
        // Catches failed writes alone; other exceptions pass to the caller. The false returned
        // below is what stops NextBtnClick.
        ShowCodedMessage(this, nullptr, u"E11システム情報の書き込みに失敗しました。"_s,
                         error.Text());
        return false;
    }
}

// Collects the controls' state as it is, without trimming or checking, so CheckInput and SaveInput
// work on the same data.
ExamineeInput TfrmKDTP0020::CurrentInput() const {
    ExamineeInput input;
    input.KaiCd = kaiCdEdt_->text();
    input.Juban = jubanEdt_->text();
    input.Sei = seiEdt_->text();
    input.Mei = meiEdt_->text();
    input.Year = SelectedValue(yearCmb_, YearCD);
    input.Month = SelectedValue(monthCmb_, MonthCD);
    input.Day = SelectedValue(dayCmb_, DayCD);
    // With neither button checked the sex stays None, which the check reports and saving skips.
    if (manRdo_->isChecked()) {
        input.Sex = ExamineeSex::Man;
    } else if (woManRdo_->isChecked()) {
        input.Sex = ExamineeSex::Woman;
    }
    return input;
}

// Has no default case, so a compiler can warn when a new ExamineeField is not handled here.
QWidget* TfrmKDTP0020::FieldWidget(ExamineeField field) const {
    switch (field) {
        case ExamineeField::KaiCd:
            return kaiCdEdt_;
        case ExamineeField::Juban:
            return jubanEdt_;
        case ExamineeField::Sei:
            return seiEdt_;
        case ExamineeField::Mei:
            return meiEdt_;
        case ExamineeField::Year:
            return yearCmb_;
        case ExamineeField::Month:
            return monthCmb_;
        case ExamineeField::Day:
            return dayCmb_;
        case ExamineeField::None:
            break;
    }
    return nullptr;
}

}  // namespace kd
