/*
 * Lays the confirmation out once in the constructor and fills it when it is shown, because the
 * caller sets the part and the time-over flag in between. The folder is scanned for the list and
 * again when the end button is pressed with both boxes checked, so the decision rests on the files
 * as they are then and not on the displayed list. Ending runs through the notices, the office quit
 * and the record of the end in that order, and a refusal at either of the first two leaves the
 * dialog open. The link pictures and the red extension line are labels whose clicks arrive through
 * the event filter.
 */
#include "practical/answer_status/answer_status_confirmation.h"

#include "clock/time_extension.h"
#include "common/exam_files.h"
#include "common/window_helpers.h"
#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/owner_drawn_list.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "flow/part_status.h"
#include "practical/answer_status/answer_notices.h"
#include "practical/answer_status/answer_status_widgets.h"
#include "practical/answer_status/office_quit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr QSize kFormSize(923, 536);
constexpr int kItemHeight = 22;
constexpr int kVisibleItems = 6;
constexpr int kLeft = 20;
constexpr int kLineHeight = 26;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 32;
constexpr int kButtonTop = 452;
constexpr int kButtonGap = 10;
// The link lines: number, picture, text.
constexpr int kLinkNumberLeft = 40;
constexpr int kLinkImageLeft = 64;
constexpr int kLinkTextGap = 6;
constexpr int kFolderLinkTop = 378;
constexpr int kRefreshLinkTop = 410;

const QColor kInstructionPanelColor(0xFB, 0xE5, 0xD6);
const QColor kRed(0xFF, 0x00, 0x00);

const QString kNormalTitle = u"解答状況の確認"_s;

// Left edge in the client area of a button whose left edge on the form is `formLeft`.
int ButtonLeft(int formLeft) {
    return formLeft - 1;
}

}  // namespace

TfrmKDKD0020::TfrmKDKD0020(QWidget* owner, std::optional<int> dpi)
    : TfrmKDDialogForm(owner, kFormSize), dpi_(dpi.value_or(ScreenDpi())) {
    setObjectName(u"frmKDKD0020"_s);
    setWindowTitle(kNormalTitle);
    SetTitle(kNormalTitle);
    // mid(1) skips the program's own path, and the match is exact and case-sensitive, so "-Debug"
    // does not count.
    DebugFlg = QCoreApplication::arguments().mid(1).contains(u"-debug"_s);

    QWidget* body = ClientArea();
    const int width = body->width() - 2 * kLeft;
    midashi1Lbl_ =
        NewStatusLabel(body, u"Midashi1Lbl"_s, u"解答状況は以下のとおりでよろしいですか？"_s,
                       QRect(kLeft, 12, width, kLineHeight));

    QWidget* panel3 =
        NewStatusPanel(body, u"Panel3"_s, kInstructionPanelColor, QRect(kLeft, 44, width, 98));
    // Leaves 12 pixels free on either side of the panel's contents.
    const int inPanel = width - 24;
    midashi2Lbl_ =
        NewStatusLabel(panel3, u"MIdashi2Lbl"_s,
                       u"以下の内容を確認・チェック後、[はい]ボタンをクリックしてください。"_s,
                       QRect(12, 6, inPanel, kLineHeight), kRed);
    closeFileChk_ =
        NewStatusCheckBox(panel3, u"CloseFileChk"_s, QRect(12, 36, inPanel, kLineHeight));
    SetCaption(closeFileChk_,
               u"　解答したファイルが、以下（「実技用フォルダー」）にすべて表示されている。"_s);
    filePrintChk_ =
        NewStatusCheckBox(panel3, u"FilePrintChk"_s, QRect(12, 66, inPanel, kLineHeight));
    SetCaption(filePrintChk_,
               u"　以下に表示されているファイルの更新日時が、最後に保存した日時となっている。"_s);

    NewStatusLabel(body, u"Label4"_s, u"■「実技用」フォルダーに保存されているファイル"_s,
                   QRect(kLeft, 152, width, kLineHeight));
    NewStatusLabel(body, u"Label1"_s,
                   u"（問題文の指示通りのファイル名でない場合は採点されません。）"_s,
                   QRect(kLeft, 176, width, kLineHeight), kRed);

    kaitoFileLBox_ = new QListWidget(body);
    kaitoFileLBox_->setObjectName(u"KaitoFileLBox"_s);
    kaitoFileLBox_->setAccessibleName(u"「実技用」フォルダーに保存されているファイル"_s);
    // Six rows of 22 plus 2 make 134 pixels, so the list ends at 340, just above the line at 348.
    // A larger item height or count has to move everything below it.
    kaitoFileLBox_->setGeometry(kLeft, 206, width, kVisibleItems * kItemHeight + 2);
    MakeOwnerDrawnList(kaitoFileLBox_, kItemHeight);

    NewStatusLabel(body, u"Label5"_s,
                   u"※「実技用」フォルダーに、解答したファイルが正しく表示されていない場合"_s,
                   QRect(kLeft, 348, width, kLineHeight));
    const QSize image = LinkImageSize(dpi_);
    // The picture grows with the dpi, so the text starts after its scaled width; a width of 42
    // gives 64 + 42 + 6 = 112. The text width shrinks to match and keeps the right margin.
    const int textLeft = kLinkImageLeft + image.width() + kLinkTextGap;
    const int textWidth = body->width() - kLeft - textLeft;
    NewStatusLabel(body, u"Label6"_s, u"①"_s,
                   QRect(kLinkNumberLeft, kFolderLinkTop, 24, kLineHeight));
    zitugiSImg_ = NewLinkImage(body, u"ZitugiSImg"_s, u"「実技用」フォルダーを開く"_s,
                               QPoint(kLinkImageLeft, kFolderLinkTop + 1));
    label8_ = NewStatusLabel(body, u"Label8"_s,
                             u"から「実技用」フォルダーを開き、正しいファイルを格納する。"_s,
                             QRect(textLeft, kFolderLinkTop, textWidth, kLineHeight));
    NewStatusLabel(body, u"Label7"_s, u"②"_s,
                   QRect(kLinkNumberLeft, kRefreshLinkTop, 24, kLineHeight));
    updateSImg_ = NewLinkImage(body, u"UpdateSImg"_s, u"表示を更新する"_s,
                               QPoint(kLinkImageLeft, kRefreshLinkTop + 1));
    label9_ = NewStatusLabel(body, u"Label9"_s, u"から表示を更新し、表示内容を再確認する。"_s,
                             QRect(textLeft, kRefreshLinkTop, textWidth, kLineHeight));
    // QLabel has no clicked signal, so eventFilter recognises the clicks on these labels.
    zitugiSImg_->installEventFilter(this);
    updateSImg_->installEventFilter(this);

    shikenTimeOverLbl_ = NewStatusLabel(body, u"ShikenTimeOverLbl"_s,
                                        u"試験監督者の指示により、試験時間を延長する場合はこちら"_s,
                                        QRect(kLeft, kButtonTop + 6, 600, kLineHeight), kRed);
    QFont linkFont = shikenTimeOverLbl_->font();
    linkFont.setUnderline(true);
    shikenTimeOverLbl_->setFont(linkFont);
    shikenTimeOverLbl_->setCursor(Qt::PointingHandCursor);
    shikenTimeOverLbl_->installEventFilter(this);

    // Positions are reckoned on the form: いいえ at 923 - 90 - 10 = 823 and はい at 823 - 10 - 90 =
    // 723. ButtonLeft then takes one pixel off each.
    const int cancelLeft = kFormSize.width() - kButtonWidth - kButtonGap;
    // This button carries no modal result of its own, unlike the cancel button: EndBtnClick
    // decides whether the dialog closes.
    endBtn_ = MakeDialogButton(body, u"EndBtn"_s, u"はい"_s, DialogButtonLook::Affirmative,
                               kModalResultNone);
    endBtn_->setGeometry(ButtonLeft(cancelLeft - kButtonGap - kButtonWidth), kButtonTop,
                         kButtonWidth, kButtonHeight);
    connect(endBtn_, &TplButton::OnClick, this, &TfrmKDKD0020::EndBtnClick);
    cancelBtn_ = MakeDialogButton(body, u"CancelBtn"_s, u"いいえ"_s, DialogButtonLook::Negative,
                                  kModalResultCancel);
    cancelBtn_->setGeometry(ButtonLeft(cancelLeft), kButtonTop, kButtonWidth, kButtonHeight);

    DrawKaitoFileTimer.setObjectName(u"DrawKaitoFileTimer"_s);
    // Six ticks of 300 ms make the blink last about 1.8 seconds before the list is rebuilt.
    DrawKaitoFileTimer.setInterval(300);
    DrawKaitoFileTimer.setSingleShot(false);
    connect(&DrawKaitoFileTimer, &QTimer::timeout, this, &TfrmKDKD0020::DrawKaitoFileTimerTimer);
}

// Prepares the pictures, list and wording before the base class handles the show, so the window
// does not appear with stale content. Qt also sends this event when a minimised window is
// restored, and the folder is then read afresh.
void TfrmKDKD0020::showEvent(QShowEvent* event) {
    LoadLinkImage(zitugiSImg_, QString::fromUtf16(kFolderLinkImage), dpi_);
    LoadLinkImage(updateSImg_, QString::fromUtf16(kRefreshLinkImage), dpi_);
    ListKaitoFiles();
    shikenTimeOverLbl_->setVisible(ShikenTimeOutFlg);
    if (ShikenTimeOutFlg)
        ShowTimeOverWording();
    TfrmKDDialogForm::showEvent(event);
    BringWindowToFront(this);
}

// Works in one direction only: no method puts the normal wording or the cancel button back, so
// ShikenTimeOutFlg must be final before the dialog is shown.
void TfrmKDKD0020::ShowTimeOverWording() {
    const QString title = u"解答状況の確認（試験時間終了）"_s;
    setWindowTitle(title);
    SetTitle(title);
    SetLabelText(midashi1Lbl_, u"試験終了時間になりました。解答状況は以下のとおりです。"_s);
    SetLabelText(midashi2Lbl_,
                 u"以下の内容を確認・チェック後、［試験終了］ボタンをクリックしてください。"_s);
    endBtn_->CaptionA().SetCaption(u"試験終了"_s);
    // The end button moves into the place of the cancel button, which is hidden below.
    endBtn_->setGeometry(ButtonLeft(kFormSize.width() - kButtonWidth - kButtonGap), kButtonTop,
                         kButtonWidth, kButtonHeight);
    cancelBtn_->hide();
}

void TfrmKDKD0020::ListKaitoFiles() {
    ShowItems(kaitoFileLBox_, AnswerStatusItems(ScanAnswerFolder(BuKbn)));
}

void TfrmKDKD0020::ZitugiSImgClick() {
    OpenAnswerFolder();
}

void TfrmKDKD0020::UpdateSImgClick() {
    // A second click during a blink begins it again from the first tick.
    StartRefreshBlink(kaitoFileLBox_, DrawKaitoCnt, DrawKaitoFileTimer);
}

void TfrmKDKD0020::DrawKaitoFileTimerTimer() {
    // The callback runs inside this call, if at all, so capturing this cannot outlive the form.
    RefreshBlinkTimerTick(kaitoFileLBox_, DrawKaitoCnt, DrawKaitoFileTimer,
                          [this] { ListKaitoFiles(); });
}

void TfrmKDKD0020::EndBtnClick() {
    const bool boxesChecked = closeFileChk_->isChecked() && filePrintChk_->isChecked();
    // With a box unchecked the folder is not scanned. AnswerFiles is then only a filler, because
    // FirstEndNotice returns Unchecked before it looks at the check.
    const AnswerCheck check =
        boxesChecked ? CheckAnswerFiles(ScanAnswerFolder(BuKbn)) : AnswerCheck::AnswerFiles;
    if (!EndNoticeLetsGoOn(this, FirstEndNotice(boxesChecked, check)))
        return;
    // Comes after the file check, so the user is not asked to quit the office application for an
    // end that the notices would refuse.
    if (!ConfirmOfficeQuit(this, BuKbn))
        return;
    // Must precede done(): when exec() returns OK, the caller can count on this call having been
    // made.
    RecordPartEnd(BuKbn, ShikenTimeOutFlg, DebugFlg);
    done(kModalResultOk);
}

void TfrmKDKD0020::ShikenTimeOverLblClick() {
    if (!RunTimeExtensionSteps(this, BuKbn).Entered)
        return;
    // Read after the extension steps, so that a newly entered extension counts. With a base of
    // 3600 and an extension of 300, an elapsed time of 3650 goes back to the test, while 3900 is
    // not below the limit and the dialog stays open.
    const int limit = ReadBaseTime(BuKbn, 0) + ReadExtensionTime(BuKbn);
    if (ReadElapsedTime(BuKbn) < limit)
        done(kModalResultCancel);
}

bool TfrmKDKD0020::eventFilter(QObject* watched, QEvent* event) {
    // Limits the click test to the three link labels; events of other watched objects go straight
    // to the base class.
    const bool link =
        watched == zitugiSImg_ || watched == updateSImg_ || watched == shikenTimeOverLbl_;
    if (link && IsClick(watched, event)) {
        if (watched == zitugiSImg_)
            ZitugiSImgClick();
        else if (watched == updateSImg_)
            UpdateSImgClick();
        else
            ShikenTimeOverLblClick();
        // Only the release that completes a click is consumed. Presses, painting and the rest
        // still reach the label.
        return true;
    }
    return TfrmKDDialogForm::eventFilter(watched, event);
}

}  // namespace kd
