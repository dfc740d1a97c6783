/*
 * Builds and fills the page that shows a sample test's result: the exam's heading, the number of
 * correct answers and a grid with the score per question. The constructor fixes the DPI, sizes the
 * page and creates the controls without data; FormShow then reads the settings and the score and
 * fills them in. All positions are designed at 96 DPI and pass through Scaled. The controls sit on
 * a content widget inside a scroll area, and DrawTable sets that widget's final size once the
 * grid's width is known. The next button is logged and handed on to the stage actions.
 */
#include "knowledge/sample_result_page.h"

#include "common/operation_log.h"
#include "common/rounding.h"
#include "common/white_key.h"
#include "controls/dialog_buttons.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "flow/examinee_info.h"
#include "knowledge/question_set.h"
#include "knowledge/sample_result_grid.h"
#include "knowledge/sample_result_layout.h"
#include "knowledge/sample_scoring.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Designed at 96 pixels per inch.
constexpr QSize kPageSize(722, 542);
constexpr QPoint kTitlePos(20, 10);
constexpr QPoint kInstructionPos(22, 54);
constexpr QRect kLine1Rect(10, 82, 702, 1);
constexpr QRect kInfoTitleRect(20, 94, 110, 72);
// Starts at 129 while the title box ends at 130, so the two one-pixel borders share a column
// instead of doubling. The result boxes below are placed the same way.
constexpr QRect kInfoRect(129, 94, 573, 72);
constexpr QPoint kIinkaiPos(10, 5);
// Relative to the info box, like the positions just before and after it, because these labels are
// its children.
constexpr QRect kShikenImgRect(10, 27, 560, 20);
constexpr QPoint kBuVersionPos(10, 48);
constexpr QRect kSeitoSuTitleRect(20, 174, 110, 30);
constexpr QRect kSeitoSuRect(129, 174, 573, 30);
constexpr QRect kLine2Rect(10, 214, 702, 1);
// The width is 0 because it depends on the number of questions; DrawTable works it out.
constexpr QRect kMeisaiRect(20, 226, 0, 244);
constexpr QRect kNextBtnRect(622, 484, 80, 40);
constexpr int kMargin = 20;
constexpr int kDefaultRowHeight = 20;

// Font pixel sizes.
constexpr int kTitleFont = 27;
constexpr int kTextFont = 15;
constexpr int kSeitoSuFont = 16;
constexpr int kGridFont = 13;
constexpr int kNextBtnFont = 20;

constexpr quint32 kNeutralColor = 0x2F5598;
const QColor kHeadingColor(0xB4, 0xC7, 0xE7);
const QColor kHeadingFrameColor(0xDA, 0xE3, 0xF3);
const QColor kSeparatorColor(0xC0, 0xC0, 0xC0);

void DrawTitleImage(QPainter& painter, const QImage& image, const QRect& rect) {
    // Smooth scaling blends neighbouring colours, so white is made transparent first, while the
    // image still has its own pixels. The aspect ratio can be ignored because the rectangle was
    // already fitted to the image.
    painter.drawImage(rect, WhiteTransparent(image).scaled(rect.size(), Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation));
}

void SetFittedText(QLabel* label, const QString& text) {
    SetLabelText(label, text);
    // No layout manages these labels, so they must be resized after each new text. DrawTable also
    // relies on the new height to centre its label.
    label->adjustSize();
}

}  // namespace

// A DPI passed in replaces the screen's and then governs every size on the page.
TfrmKDMT0020::TfrmKDMT0020(QWidget* owner, StageActions& actions, const QString& buKbn,
                           std::optional<int> dpi)
    : StagePage(owner, actions, buKbn), dpi_(dpi.value_or(ScreenDpi())) {
    setObjectName(u"frmKDMT0020"_s);
    setWindowTitle(u"知識試験結果"_s);
    setAccessibleName(u"知識試験結果"_s);
    // Must come before BuildControls, which takes the sizes of the scroll area and its content
    // from the page.
    resize(Scaled(kPageSize.width()), Scaled(kPageSize.height()));
    BuildControls();
    ApplyBaseFont();
}

int TfrmKDMT0020::Scaled(int designed) const {
    return ScaleForDpi(designed, dpi_);
}

QLabel* TfrmKDMT0020::NewPageLabel(QWidget* parent, const QString& name, int designedFont,
                                   const QString& text) {
    return NewSizedLabel(parent, name, Scaled(designedFont), text, u"メイリオ"_s);
}

// A filled box with a frame; its text, if any, is centred.
QLabel* TfrmKDMT0020::NewBox(QWidget* parent, const QString& name, const QRect& designed,
                             const QColor& fill, const QString& text) {
    QLabel* box = NewPageLabel(parent, name, kTextFont, text);
    box->setAlignment(Qt::AlignCenter);
    // The #name selector limits the style to the box itself. Style sheets reach child widgets, so
    // a plain QLabel rule would also give the labels inside the box a border and a fill. The rule
    // takes effect only while the label's object name equals name.
    box->setStyleSheet(
        u"QLabel#%1 { background-color: %2; border: 1px solid %3; color: black; }"_s.arg(
            name, fill.name(), kHeadingFrameColor.name()));
    box->setGeometry(Scaled(designed.x()), Scaled(designed.y()), Scaled(designed.width()),
                     Scaled(designed.height()));
    return box;
}

void TfrmKDMT0020::BuildControls() {
    scrollBox_ = new QScrollArea(this);
    scrollBox_->setObjectName(u"ScrollBox"_s);
    scrollBox_->setAccessibleName(u"知識試験結果"_s);
    scrollBox_->setFrameShape(QFrame::NoFrame);
    scrollBox_->setGeometry(rect());
    // Created without a parent; setWidget at the end of this method hands it to the scroll area,
    // which then owns it.
    content_ = new QWidget();
    content_->setObjectName(u"ScrollBoxContent"_s);
    FillBackground(content_, Qt::white);
    content_->resize(size());

    NewPageLabel(content_, u"TitleLbl"_s, kTitleFont, u"知識試験結果"_s)
        ->move(Scaled(kTitlePos.x()), Scaled(kTitlePos.y()));
    NewPageLabel(content_, u"InstructionLbl"_s, kTextFont,
                 u"試験結果を確認後、[≫]ボタンをクリックしてください。"_s)
        ->move(Scaled(kInstructionPos.x()), Scaled(kInstructionPos.y()));
    for (const auto& [name, designed] :
         {std::pair{u"Line1Pnl"_s, kLine1Rect}, std::pair{u"Line2Pnl"_s, kLine2Rect}}) {
        QWidget* line = NewPanel(content_, name, kSeparatorColor);
        // Keeps the line at least one pixel high, even if scaling would round its height to 0.
        line->setGeometry(Scaled(designed.x()), Scaled(designed.y()), Scaled(designed.width()),
                          qMax(1, Scaled(designed.height())));
    }

    NewBox(content_, u"ShikenInfoTitleLbl"_s, kInfoTitleRect, kHeadingColor, u"試験情報"_s);
    // The white boxes carry no text and serve as parents, so the labels placed in them use
    // coordinates from the box's corner.
    QLabel* info = NewBox(content_, u"ShikenInfoPnl"_s, kInfoRect, Qt::white);
    info->setAccessibleName(u"試験情報"_s);
    iinkaiNameLbl_ = NewPageLabel(info, u"IinkaiNameLbl"_s, kTextFont);
    iinkaiNameLbl_->move(Scaled(kIinkaiPos.x()), Scaled(kIinkaiPos.y()));
    shikenImg_ = NewPageLabel(info, u"ShikenImg"_s, kTextFont);
    shikenImg_->setGeometry(Scaled(kShikenImgRect.x()), Scaled(kShikenImgRect.y()),
                            Scaled(kShikenImgRect.width()), Scaled(kShikenImgRect.height()));
    shikenImg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Gets no position here, since DrawHeading places it according to the images found.
    shikenNameLbl_ = NewPageLabel(info, u"ShikenNameLbl"_s, kTextFont);
    buVersionNameLbl_ = NewPageLabel(info, u"BuVersionNameLbl"_s, kTextFont);
    buVersionNameLbl_->move(Scaled(kBuVersionPos.x()), Scaled(kBuVersionPos.y()));

    NewBox(content_, u"SeitoSuTitleLbl"_s, kSeitoSuTitleRect, kHeadingColor, u"正解数"_s);
    QLabel* seitoSuBox = NewBox(content_, u"SeitoSuPnl"_s, kSeitoSuRect, Qt::white);
    seitoSuBox->setAccessibleName(u"正解数"_s);
    seitoSuLbl_ = NewPageLabel(seitoSuBox, u"SeitoSuLbl"_s, kSeitoSuFont);

    meisai_ = new ResultGrid(content_);
    meisai_->setObjectName(u"Meisai"_s);
    meisai_->setAccessibleName(u"知識試験結果"_s);
    QFont gridFont(u"メイリオ"_s);
    // Set on the grid itself because it paints its cells with its own font(); pixel units make the
    // size follow dpi_ rather than the screen.
    gridFont.setPixelSize(Scaled(kGridFont));
    meisai_->setFont(gridFont);
    meisai_->SetDefaultRowHeight(Scaled(kDefaultRowHeight));
    meisai_->move(Scaled(kMeisaiRect.x()), Scaled(kMeisaiRect.y()));

    nextBtn_ = new TplButton(content_);
    StylePageButton(nextBtn_, u"NextBtn"_s, u"≫"_s, u"次へ"_s, kNeutralColor, Scaled(kNextBtnFont));
    nextBtn_->setAccessibleName(u"次へ"_s);
    nextBtn_->setGeometry(Scaled(kNextBtnRect.x()), Scaled(kNextBtnRect.y()),
                          Scaled(kNextBtnRect.width()), Scaled(kNextBtnRect.height()));
    connect(nextBtn_, &TplButton::OnClick, this, &TfrmKDMT0020::NextBtnClick);

    // The scroll area is not set to resize its widget, so the content keeps the size given to it,
    // and that size decides whether scroll bars appear.
    scrollBox_->setWidget(content_);
}

// Heading and table are read anew at each call; the page is raised only once both are filled.
void TfrmKDMT0020::FormShow() {
    WriteLog(u"KDMT0020：サンプル問題結果画面：表示開始"_s, BuKbn);
    DrawHeading();
    DrawTable();
    raise();
}

void TfrmKDMT0020::NextBtnClick() {
    // Logged before the call, so the entry is written ahead of whatever the action does to the
    // page.
    WriteLog(u"KDMT0020：サンプル問題結果画面：次へボタン押下"_s, BuKbn);
    Actions.NextBtnClick();
}

// Chooses between three headings: the booklet name as text when there is no exam image, the exam
// image followed by the grade name as text, or both as images.
void TfrmKDMT0020::DrawHeading() {
    SetFittedText(iinkaiNameLbl_, ReadSystemInfo(kCommitteeNameKey));
    const QString version =
        VersionText(ReadSystemInfo(kVersionShownKey), ReadSystemInfo(kVersionNameKey),
                    ReadSystemInfo(kPatternShownKey), ReadSystemInfo(kPatternNameKey));
    SetFittedText(buVersionNameLbl_, ReadPartName(BuKbn) + version);

    const QImage examImage = TitleImage(TitleImageKind::Exam);
    shikenImg_->setVisible(!examImage.isNull());
    if (examImage.isNull()) {
        SetFittedText(shikenNameLbl_, ReadSystemInfo(kBookletNameKey));
        // Both labels are children of the info box, so the position carries over directly and the
        // text takes the hidden image's place.
        shikenNameLbl_->move(shikenImg_->pos());
        return;
    }
    const bool gradeAsText = ReadSystemInfo(kGradeInfoImageExtensionKey).isEmpty();
    // A null image has an empty size, which makes LayOutResultTitle leave out the grade and put
    // the name label right after the exam image.
    const QImage gradeImage = gradeAsText ? QImage() : TitleImage(TitleImageKind::GradeInfo);
    const ResultTitleLayout layout = LayOutResultTitle(examImage.size(), gradeImage.size(), dpi_);
    // The canvas has the size of the label, so layout coordinates are label coordinates, and
    // whatever is not painted lets the box show through.
    QPixmap canvas(shikenImg_->size());
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    DrawTitleImage(painter, examImage, layout.ExamImage);
    if (!gradeImage.isNull())
        DrawTitleImage(painter, gradeImage, layout.GradeImage);
    // Painting has to end before the pixmap is handed to the label; otherwise it would be copied
    // while a painter is still active on it.
    painter.end();
    shikenImg_->setPixmap(canvas);
    // The picture has no readable text, so assistive tools get the exam's name instead.
    shikenImg_->setAccessibleName(ReadSystemInfo(kExamNameKey));
    SetFittedText(shikenNameLbl_, gradeAsText ? ReadSystemInfo(kGradeNameKey) : QString());
    // The offset counts from the left edge of the image label, hence the addition of its x.
    shikenNameLbl_->move(shikenImg_->x() + layout.NameLabelOffset, shikenImg_->y());
}

void TfrmKDMT0020::DrawTable() {
    const SampleScore score = LoadSampleScore(BuKbn);
    const QuestionNaming naming = LoadQuestionNaming(BuKbn);
    QStringList names;
    for (int p = 1; p <= score.Questions.size(); ++p)
        names.append(ResultQuestionName(naming, p));
    // The widths and the names both follow from the number of questions, which keeps the three
    // columns per question in step with the cells.
    meisai_->SetColumnWidths(ResultColumnWidths(int(score.Questions.size()), dpi_));
    meisai_->SetCells(ResultGridCells(score, names));
    // Row 0 holds the question names, which an ungrouped part does not show. This must follow
    // SetCells, because the grid ignores heights for rows it does not have.
    if (naming.Ungrouped)
        meisai_->SetRowHeight(0, 0);
    SetFittedText(seitoSuLbl_, SeitoSuText(score));
    // Centred by the label's fitted height: in a box 30 high, a label of 24 goes to y = 3.
    seitoSuLbl_->move(Scaled(10),
                      (seitoSuLbl_->parentWidget()->height() - seitoSuLbl_->height()) / 2);

    // Room for the vertical bar is added at all times, so the bar does not cover the last column
    // when it appears.
    const int gridWidth =
        meisai_->ContentWidth() + meisai_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 3;
    meisai_->resize(gridWidth, Scaled(kMeisaiRect.height()));
    // A grid wider than the page scrolls sideways; the content then leaves room for that bar only.
    const int contentWidth = qMax(width(), meisai_->x() + gridWidth + Scaled(kMargin));
    const int barHeight =
        contentWidth > width() ? scrollBox_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    // Without the subtraction the horizontal bar would hide part of the content and bring up a
    // vertical bar too. In the example the height becomes 542 - 17 = 525, and the next button,
    // ending at 524, still fits.
    content_->resize(contentWidth, height() - barHeight);
}

// Callers get the page as a StagePage and need not know its class; with no DPI given, the screen's
// applies.
StagePage* NewSampleResultPage(QWidget* owner, StageActions& actions, const QString& buKbn) {
    return new TfrmKDMT0020(owner, actions, buKbn);
}

}  // namespace kd
