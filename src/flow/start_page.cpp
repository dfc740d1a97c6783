/*
 * Builds the start page's controls once in the constructor and fills them at the first show, when
 * the exam's names, texts and title images are read. Each title appears as an image or, failing
 * that, as text, and is placed only once its real size is known. The buttons log the click and
 * pass it to StageActions, which decides what happens to the stage. A small text field under the
 * start button takes the focus first, so the first Enter moves to that button instead of pressing
 * it.
 */
#include "flow/start_page.h"

#include "common/exam_files.h"
#include "common/image_file.h"
#include "common/operation_log.h"
#include "common/rounding.h"
#include "common/white_key.h"
#include "controls/dialog_buttons.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "flow/examinee_info.h"
#include "flow/page_placement.h"
#include "flow/start_page_info.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kMakerDesignText = u"Microsoft®"_s;

// Designed at 96 pixels per inch.
constexpr int kBuNameTop = 250;
constexpr int kShikenTimeTop = 302;
constexpr int kHonbunTop = 372;
constexpr int kStartBtnTop = 432;
constexpr QSize kStartBtnSize(240, 48);
constexpr QSize kFocusOnlyEdtSize(20, 20);
constexpr QRect kBackBtnRect(20, 502, 80, 40);

// Font pixel sizes.
constexpr int kMakerFont = 21;
constexpr int kShikenNameFont = 40;
constexpr int kKyuFont = 35;
constexpr int kVerFont = 27;
constexpr int kBuNameFont = 32;
constexpr int kShikenTimeFont = 32;
constexpr int kHonbunFont = 15;
constexpr int kStartBtnFont = 16;
constexpr int kBackBtnFont = 20;

constexpr quint32 kAffirmativeColor = 0xFF6600;
constexpr quint32 kNeutralColor = 0x2F5598;
const QColor kHonbunColor(0xFF, 0x00, 0x00);

// Reduces each CRLF pair to one LF; a lone CR or LF stays as it is.
QString Displayed(QString text) {
    return text.replace(u"\r\n"_s, u"\n"_s);
}

}  // namespace

TfrmKDTP0060::TfrmKDTP0060(QWidget* owner, StageActions& actions, const QString& buKbn,
                           std::optional<int> dpi)
    : StagePage(owner, actions, buKbn), dpi_(dpi.value_or(ScreenDpi())) {
    setObjectName(u"frmKDTP0060"_s);
    resize(ScaleForDpi(kStartPageSize.width(), dpi_), ScaleForDpi(kStartPageSize.height(), dpi_));
    // Needs the page size set above, since the start button is centred on width().
    BuildControls();
    ApplyBaseFont();
}

QLabel* TfrmKDTP0060::NewPageLabel(const QString& name, int designedFont, const QString& text) {
    QLabel* label = NewSizedLabel(this, name, ScaleForDpi(designedFont, dpi_), text, u"メイリオ"_s);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// The image stays hidden until DrawTitles knows whether it can be drawn or the text label has to
// stand in for it.
QLabel* TfrmKDTP0060::NewImage(const QString& name) {
    auto* image = new QLabel(this);
    image->setObjectName(name);
    image->setAccessibleName(name);
    image->hide();
    return image;
}

// Only controls with a designed position are placed here. The title labels and images, the bar and
// the version label get their geometry in DrawTitles, because it depends on their contents.
void TfrmKDTP0060::BuildControls() {
    makerLbl_ = NewPageLabel(u"MakerLbl"_s, kMakerFont, kMakerDesignText);
    makerImg_ = NewImage(u"MakerImg"_s);
    shikenNameLbl_ = NewPageLabel(u"ShikenNameLbl"_s, kShikenNameFont);
    shikenNamePnl_ = new QFrame(this);
    shikenNamePnl_->setObjectName(u"ShikenNamePnl"_s);
    shikenNamePnl_->setAccessibleName(u"ShikenNamePnl"_s);
    FillBackground(shikenNamePnl_, Qt::black);
    shikenImg_ = NewImage(u"ShikenImg"_s);
    kyuLblLbl_ = NewPageLabel(u"KyuLblLbl"_s, kKyuFont);
    kyuImg_ = NewImage(u"KyuImg"_s);
    verLbl_ = NewPageLabel(u"VerLbl"_s, kVerFont);
    buNameLbl_ = NewPageLabel(u"BuNameLbl"_s, kBuNameFont);
    buNameLbl_->move(0, ScaleForDpi(kBuNameTop, dpi_));
    shikenTimeLbl_ = NewPageLabel(u"ShikenTimeLbl"_s, kShikenTimeFont);
    shikenTimeLbl_->move(0, ScaleForDpi(kShikenTimeTop, dpi_));
    honbunLbl_ = NewPageLabel(u"HonbunLbl"_s, kHonbunFont);
    honbunLbl_->move(0, ScaleForDpi(kHonbunTop, dpi_));
    SetTextColor(honbunLbl_, kHonbunColor);

    const QSize startSize(ScaleForDpi(kStartBtnSize.width(), dpi_),
                          ScaleForDpi(kStartBtnSize.height(), dpi_));
    // At 96 dpi the page is 915 wide and the button 240, so left is 337.5, which rounds to the
    // even 338.
    const QRect startRect(QPoint(RoundHalfToEven((width() - startSize.width()) / 2.0),
                                 ScaleForDpi(kStartBtnTop, dpi_)),
                          startSize);
    // Created first, so the start button covers it.
    focusOnlyEdt_ = new QLineEdit(this);
    focusOnlyEdt_->setObjectName(u"FocusOnlyEdt"_s);
    focusOnlyEdt_->setAccessibleName(u"FocusOnlyEdt"_s);
    const QSize edtSize(ScaleForDpi(kFocusOnlyEdtSize.width(), dpi_),
                        ScaleForDpi(kFocusOnlyEdtSize.height(), dpi_));
    // The field is smaller than the button and shares its centre, so the button hides it
    // completely: at 96 dpi it takes 447 to 466 across, inside the button's 338 to 577.
    focusOnlyEdt_->setGeometry(
        QRect(startRect.center() - QPoint(edtSize.width() / 2, edtSize.height() / 2), edtSize));
    connect(focusOnlyEdt_, &QLineEdit::returnPressed, this, &TfrmKDTP0060::FocusOnlyEdtEnter);

    startBtn_ = new TplButton(this);
    StylePageButton(startBtn_, u"StartBtn"_s, QString(), QString(), kAffirmativeColor,
                    ScaleForDpi(kStartBtnFont, dpi_));
    startBtn_->setGeometry(startRect);
    connect(startBtn_, &TplButton::OnClick, this, &TfrmKDTP0060::StartBtnClick);

    backBtn_ = new TplButton(this);
    StylePageButton(backBtn_, u"BackBtn"_s, u"≪"_s, u"前へ"_s, kNeutralColor,
                    ScaleForDpi(kBackBtnFont, dpi_));
    backBtn_->setGeometry(ScaleForDpi(kBackBtnRect.x(), dpi_), ScaleForDpi(kBackBtnRect.y(), dpi_),
                          ScaleForDpi(kBackBtnRect.width(), dpi_),
                          ScaleForDpi(kBackBtnRect.height(), dpi_));
    connect(backBtn_, &TplButton::OnClick, this, &TfrmKDTP0060::BackBtnClick);

    // Each call links one pair, which together give the order text field, start button, back
    // button.
    setTabOrder(focusOnlyEdt_, startBtn_);
    setTabOrder(startBtn_, backBtn_);
}

// ShowPage calls this once, even when the page is created at opacity 0. The log entry and the
// texts therefore date from the first ShowPage call, not from the moment the candidate first sees
// the page.
void TfrmKDTP0060::FormShow() {
    WriteLog(u"KDTP0060：試験開始表示画面：表示"_s, BuKbn);
    ShowExamInfo();
    focusOnlyEdt_->setFocus();
}

void TfrmKDTP0060::BackBtnClick() {
    WriteLog(u"KDTP0060：試験開始表示画面：戻るボタン押下"_s, BuKbn);
    Actions.BackBtnClick();
}

void TfrmKDTP0060::StartBtnClick() {
    WriteLog(u"KDTP0060：試験開始表示画面：試験開始ボタン押下"_s, BuKbn);
    Actions.StartBtnClick();
}

// Reads the exam time afresh on each call, so this one line can be updated after FormShow without
// redrawing the titles.
void TfrmKDTP0060::DrawShikenTime() {
    SetPageWideText(shikenTimeLbl_, ShikenTimeText(ReadShikenTime(BuKbn)));
}

void TfrmKDTP0060::ShowExamInfo() {
    const QString name = ReadPartName(BuKbn);
    const StartPageTexts texts = StartTextsFor(name);
    startBtn_->CaptionA().SetCaption(texts.StartCaption);
    SetPageWideText(honbunLbl_, Displayed(texts.Honbun));
    SetPageWideText(buNameLbl_, name);
    DrawShikenTime();
    DrawTitles();
}

void TfrmKDTP0060::SetPageWideText(QLabel* label, const QString& text) {
    SetLabelText(label, text);
    // The label spans the whole page, so its centred text is centred on the page. The height comes
    // from sizeHint, which is why the text has to be set first.
    label->resize(width(), label->sizeHint().height());
}

// Works in three steps: choose image or text for each of the three titles, give every chosen
// control its final size, then let LayOutStartTitles place them together. Measuring has to come
// before the layout, since the positions follow from the sizes.
void TfrmKDTP0060::DrawTitles() {
    const QString examName = ReadSystemInfo(kExamNameKey);
    const QString gradeName = ReadSystemInfo(kGradeNameKey);
    // Set whether or not an image is found, so that a title drawn as a picture still has a
    // readable name.
    shikenImg_->setAccessibleName(examName);
    makerImg_->setAccessibleName(kMakerDesignText);
    kyuImg_->setAccessibleName(gradeName);

    const bool examImage = DrawTitleImage(shikenImg_, TitleImagePath(TitleImageKind::Exam));
    if (!examImage) {
        SetLabelText(shikenNameLbl_, examName);
        // The layout below reads this label's size, so it has to fit the new text first.
        shikenNameLbl_->adjustSize();
    }
    shikenImg_->setVisible(examImage);
    shikenNameLbl_->setVisible(!examImage);
    // The bar belongs to the text form of the exam title and disappears when the image is used.
    shikenNamePnl_->setVisible(!examImage);

    const bool makerImage = DrawTitleImage(makerImg_, TitleImagePath(TitleImageKind::Maker));
    makerImg_->setVisible(makerImage);
    makerLbl_->setVisible(!makerImage);

    const bool gradeImage = DrawTitleImage(kyuImg_, TitleImagePath(TitleImageKind::Grade));
    if (!gradeImage) {
        SetLabelText(kyuLblLbl_, gradeName);
        kyuLblLbl_->adjustSize();
    }
    kyuImg_->setVisible(gradeImage);
    kyuLblLbl_->setVisible(!gradeImage);

    // Has to run before verLbl_->height() is read for the layout input.
    SetPageWideText(verLbl_,
                    VersionText(ReadSystemInfo(kVersionShownKey), ReadSystemInfo(kVersionNameKey),
                                ReadSystemInfo(kPatternShownKey), ReadSystemInfo(kPatternNameKey)));

    // From here on only the control that is shown for each title counts; its hidden counterpart
    // keeps its old geometry.
    QLabel* exam = examImage ? shikenImg_ : shikenNameLbl_;
    QLabel* maker = makerImage ? makerImg_ : makerLbl_;
    QLabel* grade = gradeImage ? kyuImg_ : kyuLblLbl_;
    StartTitleInput input;
    input.Dpi = dpi_;
    input.PageWidth = width();
    input.Exam = {examImage, exam->size()};
    input.Maker = {makerImage, maker->size()};
    input.Grade = {gradeImage, grade->size()};
    input.VerHeight = verLbl_->height();
    const StartTitleLayout layout = LayOutStartTitles(input);
    exam->setGeometry(layout.Exam);
    shikenNamePnl_->setGeometry(layout.ExamBar);
    maker->setGeometry(layout.Maker);
    grade->setGeometry(layout.Grade);
    verLbl_->setGeometry(layout.Ver);
}

// Leaves the control untouched when it returns false; on success the control has its final size,
// which DrawTitles then passes to the layout.
bool TfrmKDTP0060::DrawTitleImage(QLabel* control, const QString& path) {
    if (path.isEmpty())
        return false;
    const QImage image = ReadImageFile(path);
    // A title image that is missing or unreadable leaves the text title in its place.
    if (image.isNull())
        return false;
    const TitleImageGeometry geometry = TitleImageGeometryFor(image.size(), dpi_);
    QPixmap canvas(geometry.Control);
    // A new QPixmap has undefined contents, so it is cleared first; whatever the image does not
    // cover then shows the page behind it.
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the label, as a pixmap
        // should not be copied while it is being painted on.
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(geometry.Drawn, WhiteTransparent(image));
    }
    control->setPixmap(canvas);
    control->resize(geometry.Control);
    return true;
}

void TfrmKDTP0060::FocusOnlyEdtEnter() {
    // Takes the field out of the Tab order once it has served its purpose, so Tab no longer stops
    // at a control that the candidate cannot see.
    focusOnlyEdt_->setFocusPolicy(Qt::ClickFocus);
    startBtn_->setFocus();
}

}  // namespace kd
