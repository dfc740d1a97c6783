/*
 * Shows the dialog in which the candidate confirms the answer files, and closes it with Ok once
 * the notices let it go on. The constructor creates the widgets with provisional sizes; each show
 * runs ShowParts, which reads the parts, arranges the check panel and then calls BuildRows to scan
 * the folders, fit the height and fill the rows. A refresh, driven by DrawItemTimer, repeats only
 * BuildRows. The two share partCount_ and the panel heights, which must be set before BuildRows
 * reads them.
 */
#include "practical/answer_status/answer_file_confirmation.h"

#include "common/base_form.h"
#include "common/exam_files.h"
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/owner_drawn_list.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "flow/part_status.h"
#include "platform/display_screen.h"
#include "practical/answer_status/answer_file_rows.h"
#include "practical/answer_status/answer_notices.h"
#include "practical/answer_status/answer_status_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QStyle>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr QSize kDesignSize(883, 565);
constexpr int kBorderWidth = 1;
constexpr int kLeft = 20;
constexpr int kLineHeight = 26;
constexpr int kRowCount = 2;
// Designed rows: heading 176 wide, both 84 high, the second sharing the first one's frame line.
constexpr int kHeadingWidth = 176;
constexpr int kDesignRowHeight = 84;
constexpr int kNamePixelSize = 20;
constexpr int kListPointSize = 13;
constexpr int kNoticePointSize = 9;
constexpr int kLinkNumberLeft = 20;
constexpr int kLinkImageLeft = 44;
constexpr int kLinkTextGap = 6;

// Positions for an exam with both knowledge and practical parts; ArrangeCheckPanel derives the
// other layouts from them. Box tops are measured inside ZTChkPnl, so the last box ends at 40 + 148
// + 24 = 212 within ChkPnl, 30 above its height of 242.
constexpr CheckPanelDesign kCheckDesign{
    .ZTChkPnlTop = 40,
    .TishikiLblTop = 38,
    .Tishiki1ChkTop = 62,
    .ZitugiLblTop = 94,
    .Zitugi1ChkTop = 118,
    .Zitugi2ChkTop = 148,
    .CheckBoxHeight = 24,
    .ChkPnlHeight = 242,
    .ButtonTop = 108,
    .ButtonHeight = 32,
    .BottomPnlHeight = 152,
};
// ZTChkPnl keeps this much of ChkPnl below itself.
constexpr int kCheckPanelBottom = 20;

const QColor kInstructionPanelColor(0xFB, 0xE5, 0xD6);
const QColor kHeadingColor(0xB4, 0xC7, 0xE7);
const QColor kFrameColor(0xDA, 0xE3, 0xF3);
const QColor kRed(0xFF, 0x00, 0x00);
ExamPartKind PartKind(int part) {
    const QString code = QString::number(part);
    return {ReadExamKind(code), ReadPartName(code)};
}

// Gathers a row's data afresh on each call, so a refresh sees files saved since the last one. The
// answer sheet is looked up for every kind of part, but BuildPartRows uses it only for knowledge
// parts.
PartRowSource RowSource(int part) {
    PartRowSource source;
    source.Part = PartKind(part);
    const QString code = QString::number(part);
    source.AnswerSheetExists = QFileInfo::exists(ProgramPath(AnswerSheetPath(code)));
    source.TestStarted = ReadPartInfo(code, kTestStartedKey) == u"1";
    source.FileItems = PartRowFileItems(ScanAnswerFolder(code), ReadExamStartTime());
    return source;
}

QFont PointFont(const QFont& base, int points) {
    QFont font = base;
    font.setPointSize(points);
    return font;
}

// Lays out number, image and text on one line. The text starts after the image's width, which
// depends on the dpi: an image 20 wide puts it at 44 + 20 + 6 = 70, and it takes the rest of the
// parent's width.
void PlaceLinkLine(QWidget* parent, const QString& numberName, const QString& number, QLabel* image,
                   const QString& textName, const QString& text, int top, int imageWidth) {
    NewStatusLabel(parent, numberName, number, QRect(kLinkNumberLeft, top, 24, kLineHeight));
    image->move(kLinkImageLeft, top + 1);
    const int textLeft = kLinkImageLeft + imageWidth + kLinkTextGap;
    NewStatusLabel(parent, textName, text,
                   QRect(textLeft, top, parent->width() - textLeft, kLineHeight));
}

}  // namespace

DesktopMetrics PrimaryDesktopMetrics() {
    DesktopMetrics metrics;
    metrics.WorkArea = CurrentDisplayScreen().WorkArea();
    if (!metrics.WorkArea.isEmpty()) {
        metrics.FullScreenClient =
            metrics.WorkArea.size() -
            QSize(0, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    }
    metrics.ScrollBarWidth = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return metrics;
}

TfrmKDTF0010::TfrmKDTF0010(QWidget* owner, std::optional<int> dpi)
    : TfrmKDDialogForm(owner, kDesignSize), dpi_(dpi.value_or(ScreenDpi())) {
    setObjectName(u"frmKDTF0010"_s);
    setWindowTitle(u"答案ファイルの確認"_s);
    SetTitle(u"答案ファイルの確認"_s);
    TitlePanel()->setObjectName(u"TopPnl"_s);
    TitleLabel()->setObjectName(u"Label1"_s);

    QWidget* body = ClientArea();
    const int width = body->width() - 2 * kLeft;
    chkPnl_ = NewStatusPanel(body, u"ChkPnl"_s, Qt::white,
                             QRect(0, 0, body->width(), kCheckDesign.ChkPnlHeight));
    NewStatusLabel(chkPnl_, u"Label2"_s,
                   u"解答提出のための「答案ファイル」を以下の内容で作成します。"_s,
                   QRect(kLeft, 10, width, kLineHeight));
    ztChkPnl_ = NewStatusPanel(chkPnl_, u"ZTChkPnl"_s, kInstructionPanelColor,
                               QRect(kLeft, kCheckDesign.ZTChkPnlTop, width, 0));
    const int inPanel = width - 24;
    NewStatusLabel(
        ztChkPnl_, u"Label3"_s,
        u"以下の内容を確認・チェック後、［答案ファイル作成］ボタンをクリックしてください。"_s,
        QRect(12, 8, inPanel, kLineHeight), kRed);
    const auto boxRect = [inPanel](int top) {
        return QRect(12, top, inPanel, kCheckDesign.CheckBoxHeight);
    };
    tishikiLbl_ =
        NewStatusLabel(ztChkPnl_, u"TishikiLbl"_s, QString(), boxRect(kCheckDesign.TishikiLblTop));
    tishiki1Chk_ =
        NewStatusCheckBox(ztChkPnl_, u"Tishiki1Chk"_s, boxRect(kCheckDesign.Tishiki1ChkTop));
    zitugiLbl_ =
        NewStatusLabel(ztChkPnl_, u"ZitugiLbl"_s, QString(), boxRect(kCheckDesign.ZitugiLblTop));
    zitugi1Chk_ =
        NewStatusCheckBox(ztChkPnl_, u"Zitugi1Chk"_s, boxRect(kCheckDesign.Zitugi1ChkTop));
    zitugi2Chk_ =
        NewStatusCheckBox(ztChkPnl_, u"Zitugi2Chk"_s, boxRect(kCheckDesign.Zitugi2ChkTop));

    rowsPnl_ = NewStatusPanel(body, u"BuPnl"_s, Qt::white, QRect(0, 0, body->width(), 0));
    for (int k = 1; k <= kRowCount; ++k) {
        const QString n = QString::number(k);
        RowWidgets row;
        // Row tops step by the row height less one frame width, so neighbouring panels overlap by
        // the line they share. ApplyRow replaces these positions with the ones BuildPartRows
        // computes.
        const int top = (k - 1) * (kDesignRowHeight - kRowFrameWidth);
        row.Pnl = NewStatusPanel(rowsPnl_, u"Bu"_s + n + u"Pnl"_s, kFrameColor,
                                 QRect(kLeft, top, width, kDesignRowHeight));
        row.HeadingPnl = NewStatusPanel(row.Pnl, u"ShikenName"_s + n + u"Pnl"_s, kHeadingColor,
                                        QRect(kRowFrameWidth, kRowFrameWidth, kHeadingWidth, 0));
        row.NameLbl = NewStatusLabel(row.HeadingPnl, u"ShikenName"_s + n + u"Lbl"_s, QString(),
                                     QRect(0, 0, kHeadingWidth, 0));
        QFont nameFont = row.NameLbl->font();
        nameFont.setPixelSize(kNamePixelSize);
        row.NameLbl->setFont(nameFont);
        row.NameLbl->setAlignment(Qt::AlignCenter);
        const int contentLeft = 2 * kRowFrameWidth + kHeadingWidth;
        row.Content = NewStatusPanel(
            row.Pnl, u"Bu"_s + n + u"ContentPnl"_s, Qt::white,
            QRect(contentLeft, kRowFrameWidth, width - contentLeft - kRowFrameWidth, 0));
        row.MesLbl = NewStatusLabel(row.Content, u"TishikiMes"_s + n + u"Lbl"_s, QString(),
                                    QRect(10, 0, row.Content->width() - 10, 0));
        row.List = new QListWidget(row.Content);
        row.List->setObjectName(u"Bu"_s + n + u"List"_s);
        row.List->setAccessibleName(u"Bu"_s + n + u"List"_s);
        row.List->setFrameShape(QFrame::NoFrame);
        MakeOwnerDrawnList(row.List, kRowItemHeight);
        rows_.append(row);
    }

    bottomPnl_ = NewStatusPanel(body, u"BottomPnl"_s, Qt::white,
                                QRect(0, 0, body->width(), kCheckDesign.BottomPnlHeight));
    // Holds three lines at 0, 32 and 62; the last ends at 62 + 26 = 88, inside the height of 92.
    // The panel itself ends at 8 + 92 = 100, above the buttons at 108.
    zitugiLblPnl_ =
        NewStatusPanel(bottomPnl_, u"ZitugiLblPnl"_s, Qt::white, QRect(kLeft, 8, width, 92));
    zitugi1Lbl_ =
        NewStatusLabel(zitugiLblPnl_, u"Zitugi1Lbl"_s, QString(), QRect(0, 0, width, kLineHeight));
    const int imageWidth = LinkImageSize(dpi_).width();
    zitugiSImg_ = NewLinkImage(zitugiLblPnl_, u"ZitugiSImg"_s, u"「実技用」フォルダーを開く"_s, {});
    PlaceLinkLine(zitugiLblPnl_, u"Label4"_s, u"①"_s, zitugiSImg_, u"Label5"_s,
                  u"から「実技用」フォルダーを開き、正しいファイルを格納する。"_s, 32, imageWidth);
    updateSImg_ = NewLinkImage(zitugiLblPnl_, u"UpdateSImg"_s, u"表示を更新する"_s, {});
    PlaceLinkLine(zitugiLblPnl_, u"Label6"_s, u"②"_s, updateSImg_, u"Label7"_s,
                  u"から表示を更新し、表示内容を再確認する。"_s, 62, imageWidth);
    // A QLabel has no clicked signal, so eventFilter picks the clicks out of the images' events.
    zitugiSImg_->installEventFilter(this);
    updateSImg_->installEventFilter(this);

    backBtn_ = MakeDialogButton(bottomPnl_, u"BackBtn"_s, u"≪"_s, DialogButtonLook::Neutral,
                                kModalResultNone);
    backBtn_->setGeometry(kLeft, kCheckDesign.ButtonTop, 60, kCheckDesign.ButtonHeight);
    connect(backBtn_, &TplButton::OnClick, this, &TfrmKDTF0010::BackBtnClick);
    okBtn_ = MakeDialogButton(bottomPnl_, u"OkBtn"_s, u"答案ファイル作成"_s,
                              DialogButtonLook::Neutral, kModalResultNone);
    okBtn_->setGeometry(body->width() - kLeft - 200, kCheckDesign.ButtonTop, 200,
                        kCheckDesign.ButtonHeight);
    connect(okBtn_, &TplButton::OnClick, this, &TfrmKDTF0010::OkBtnClick);

    DrawItemTimer.setObjectName(u"DrawItemTimer"_s);
    DrawItemTimer.setInterval(500);
    connect(&DrawItemTimer, &QTimer::timeout, this, &TfrmKDTF0010::DrawItemTimerTimer);
}

DesktopMetrics TfrmKDTF0010::Metrics() const {
    return Desktop ? *Desktop : PrimaryDesktopMetrics();
}

// The parts are read on every show, not in the constructor, so a dialog shown again reflects the
// current exam data. The move comes after the base class's handler, so place_ is the position that
// stands.
void TfrmKDTF0010::showEvent(QShowEvent* event) {
    ShowParts();
    TfrmKDDialogForm::showEvent(event);
    move(place_);
}

// Settles everything that depends on the exam's parts. The order matters: the check and bottom
// panels get their final heights first, the form then takes their sum, and BuildRows fits the rows
// to both.
void TfrmKDTF0010::ShowParts() {
    partCount_ = ReadPartCount();
    QList<ExamPartKind> parts;
    // Up to five parts count for the captions and the layout, although BuildRows shows at most
    // kRowCount of them.
    for (int k = 1; k <= std::min(partCount_, 5); ++k)
        parts.append(PartKind(k));
    const ConfirmationCaptions captions = CaptionsForParts(parts);
    SetLabelText(tishikiLbl_, captions.TishikiLbl);
    SetCaption(tishiki1Chk_, captions.Tishiki1Chk);
    SetLabelText(zitugiLbl_, captions.ZitugiLbl);
    SetCaption(zitugi1Chk_, captions.Zitugi1Chk);
    SetCaption(zitugi2Chk_, captions.Zitugi2Chk);
    SetLabelText(zitugi1Lbl_, captions.Zitugi1Lbl);

    const CheckPanelLayout layout = ArrangeCheckPanel(kCheckDesign, KindsOfParts(parts));
    for (QWidget* knowledge :
         {static_cast<QWidget*>(tishikiLbl_), static_cast<QWidget*>(tishiki1Chk_)})
        knowledge->setVisible(layout.KnowledgeShown);
    // OkBtnClick demands all three boxes, so a hidden one is checked here; otherwise the candidate
    // could not get past a box that is not on screen. A visible box keeps the state it had.
    if (!layout.KnowledgeShown)
        tishiki1Chk_->setChecked(true);
    for (QWidget* practical :
         {static_cast<QWidget*>(zitugiLbl_), static_cast<QWidget*>(zitugi1Chk_),
          static_cast<QWidget*>(zitugi2Chk_)})
        practical->setVisible(layout.PracticalShown);
    if (!layout.PracticalShown) {
        zitugi1Chk_->setChecked(true);
        zitugi2Chk_->setChecked(true);
    }
    zitugiLbl_->move(zitugiLbl_->x(), layout.ZitugiLblTop);
    zitugi1Chk_->move(zitugi1Chk_->x(), layout.Zitugi1ChkTop);
    zitugi2Chk_->move(zitugi2Chk_->x(), layout.Zitugi2ChkTop);
    chkPnl_->resize(chkPnl_->width(), layout.ChkPnlHeight);
    // In the full layout this gives 242 - 40 - 20 = 182, and the last box ends at 148 + 24 = 172.
    ztChkPnl_->resize(ztChkPnl_->width(),
                      layout.ChkPnlHeight - kCheckDesign.ZTChkPnlTop - kCheckPanelBottom);
    zitugiLblPnl_->setVisible(layout.HelpShown);
    backBtn_->move(backBtn_->x(), layout.ButtonTop);
    okBtn_->move(okBtn_->x(), layout.ButtonTop);
    bottomPnl_->resize(bottomPnl_->width(), layout.BottomPnlHeight);

    // The height without any rows. BuildRows passes it on as the current height, which
    // FitAnswerFileDialog keeps or raises but does not lower, so an earlier, taller showing does
    // not carry over.
    SetFormSize(QSize(width(), TitlePanel()->height() + layout.ChkPnlHeight +
                                   layout.BottomPnlHeight + 2 * kBorderWidth));
    BuildRows();
    LoadLinkImage(zitugiSImg_, QString::fromUtf16(kFolderLinkImage), dpi_);
    LoadLinkImage(updateSImg_, QString::fromUtf16(kRefreshLinkImage), dpi_);
}

// Scans the parts and lays the rows out anew, for the first display as for each refresh. The rows
// are measured in full, the fit says how much is too tall for the work area, and the practical row
// gives that up before any widget is touched.
void TfrmKDTF0010::BuildRows() {
    QList<PartRowSource> sources;
    for (int k = 1; k <= std::min(partCount_, kRowCount); ++k)
        sources.append(RowSource(k));
    const DesktopMetrics desktop = Metrics();
    PartRows rows = BuildPartRows(sources, desktop.ScrollBarWidth);

    DialogFitInput input;
    input.FixedHeight =
        TitlePanel()->height() + chkPnl_->height() + bottomPnl_->height() + 2 * kBorderWidth;
    input.RowsHeight = rows.Height;
    input.CurrentHeight = height();
    input.Width = width();
    input.WorkArea = desktop.WorkArea.size();
    input.FullScreenClient = desktop.FullScreenClient;
    input.HasPracticalRow = rows.PracticalRow >= 0;
    const DialogFit fit = FitAnswerFileDialog(input);
    ShrinkPracticalRow(rows, fit.RowShrink);

    for (int k = 0; k < kRowCount; ++k) {
        RowWidgets& widgets = rows_[k];
        widgets.Pnl->setVisible(k < rows.Rows.size());
        if (k < rows.Rows.size())
            ApplyRow(widgets, rows.Rows[k]);
    }
    // Must precede PlaceBands, which reads the client area's height to set the buttons at the
    // bottom.
    SetFormSize(QSize(width(), fit.Height));
    PlaceBands(rows.Height);
    // The fit is relative to the work area, whose corner need not be at 0: with a work area
    // starting at x = 60, a fit of 500 becomes 560.
    place_ = desktop.WorkArea.topLeft() + fit.TopLeft;
    // A refresh can change the height while the dialog is on screen, so it is centred again.
    if (isVisible())
        move(place_);
}

void TfrmKDTF0010::ApplyRow(RowWidgets& widgets, const PartRow& row) {
    SetLabelText(widgets.NameLbl, row.Name);
    if (!row.Placed)
        return;
    widgets.Pnl->setGeometry(widgets.Pnl->x(), row.Top, widgets.Pnl->width(), row.Height);
    // ShrinkPracticalRow can take the row down to 0, which would make the inner height negative.
    const int inner = std::max(0, row.Height - 2 * kRowFrameWidth);
    widgets.HeadingPnl->resize(widgets.HeadingPnl->width(), inner);
    const int nameHeight = widgets.NameLbl->sizeHint().height();
    widgets.NameLbl->setGeometry(0, CenteredPosition(inner, nameHeight), kHeadingWidth, nameHeight);
    widgets.Content->resize(widgets.Content->width(), inner);
    widgets.MesLbl->resize(widgets.MesLbl->width(), inner);
    SetLabelText(widgets.MesLbl, row.Status);
    widgets.List->setGeometry(0, 0, widgets.Content->width(), inner);
    widgets.List->setFont(
        PointFont(font(), row.Font == RowFont::Notice ? kNoticePointSize : kListPointSize));
    ShowItems(widgets.List, row.Items);
    widgets.List->setVisible(row.ListVisible);
}

void TfrmKDTF0010::PlaceBands(int rowsHeight) {
    const int body = ClientArea()->height();
    rowsPnl_->setGeometry(0, chkPnl_->height(), rowsPnl_->width(), rowsHeight);
    // The buttons keep to the bottom edge.
    bottomPnl_->move(0, body - bottomPnl_->height());
}

// Searches all parts, not just the displayed ones. The constructor has already made kRowCount
// rows, so the index is valid for k of 1 or 2; a first practical part in third place gives
// nullptr.
QListWidget* TfrmKDTF0010::RefreshList() const {
    for (int k = 1; k <= partCount_; ++k) {
        if (ReadExamKind(QString::number(k)) == u"2")
            return k <= kRowCount ? rows_[k - 1].List : nullptr;
    }
    return nullptr;
}

void TfrmKDTF0010::ZitugiSImgClick() {
    OpenAnswerFolder();
}

// Makes the list visible before the blink starts, since a part that shows only its status text
// keeps it hidden. Without a list the timer runs for one tick, which stops it.
void TfrmKDTF0010::UpdateSImgClick() {
    QListWidget* list = RefreshList();
    if (!list) {
        DrawItemTimer.start();
        return;
    }
    list->show();
    StartRefreshBlink(list, DrawItemCnt, DrawItemTimer);
}

void TfrmKDTF0010::DrawItemTimerTimer() {
    if (QListWidget* list = RefreshList())
        RefreshBlinkTimerTick(list, DrawItemCnt, DrawItemTimer, [this] { BuildRows(); });
    else
        DrawItemTimer.stop();
}

// Decides whether the dialog may close. The folders are scanned again at the click, so the check
// covers the files as they are now and not as the rows last showed them. Practical parts beyond
// the two displayed rows are checked too.
void TfrmKDTF0010::OkBtnClick() {
    const bool boxesChecked =
        tishiki1Chk_->isChecked() && zitugi1Chk_->isChecked() && zitugi2Chk_->isChecked();
    QList<AnswerCheck> practical;
    if (boxesChecked) {
        for (int k = 1; k <= partCount_; ++k) {
            if (ReadExamKind(QString::number(k)) == u"2")
                practical.append(CheckAnswerFiles(ScanAnswerFolder(QString::number(k))));
        }
    }
    // A refusal returns without done(), so the dialog stays open and the candidate can correct
    // things and try again.
    if (!EndNoticeLetsGoOn(this, FirstEndNotice(boxesChecked, CheckPracticalParts(practical))))
        return;
    done(kModalResultOk);
}

void TfrmKDTF0010::BackBtnClick() {
    // The main window shows the examinee page again once this returns Cancel.
    done(kModalResultCancel);
}

bool TfrmKDTF0010::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == zitugiSImg_ || watched == updateSImg_) && IsClick(watched, event)) {
        if (watched == zitugiSImg_)
            ZitugiSImgClick();
        else
            UpdateSImgClick();
        return true;
    }
    return TfrmKDDialogForm::eventFilter(watched, event);
}

// The dialog lives for this one call. Any result other than Ok counts as going back.
bool RunAnswerFileConfirmation(QWidget* owner) {
    TfrmKDTF0010 confirmation(owner);
    return confirmation.exec() == kModalResultOk;
}

}  // namespace kd
