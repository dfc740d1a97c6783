/*
 * Runs the closing dialog of a test part and hands back the decision as a modal result. The
 * constructor only creates and styles the widgets; showEvent calls FillTexts, which places and
 * words them from BuKbn, ShikenTimeOutFlg and the copied sheet lists, so these must be set before
 * the dialog is shown. It then closes through a button, a double-clicked line or a successful time
 * extension.
 */
#include "knowledge/end_summary.h"

#include "clock/time_extension.h"
#include "common/base_form.h"
#include "common/exam_files.h"
#include "common/window_helpers.h"
#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/owner_drawn_list.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "knowledge/answer_sheet.h"
#include "knowledge/end_summary_layout.h"
#include "knowledge/end_summary_lines.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

namespace kd {
namespace {

const QColor kLinkColor(0xFF, 0x00, 0x00);
constexpr int kMessagePixelSize = 16;
constexpr int kListPixelSize = 15;

QFont BaseFont(int pixelSize) {
    QFont font(BaseFontFamily());
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

// The variant is not known yet, so the window starts at the normal size and the widgets get no
// geometry here; FillTexts sets both.
TfrmKDMT0010::TfrmKDMT0010(QWidget* owner)
    : TfrmKDDialogForm(owner, EndSummaryGeometry(false).WindowSize) {
    setObjectName(QStringLiteral("frmKDMT0010"));
    setWindowTitle(QStringLiteral("知識試験の終了"));
    QWidget* body = ClientArea();

    midashiMem_ = NewLabel(body, QStringLiteral("MidashiMem"));
    midashiMem_->setFont(BaseFont(kMessagePixelSize));
    midashiMem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    kaitoBox_ = new QListWidget(body);
    kaitoBox_->setObjectName(QStringLiteral("kaitoBox"));
    kaitoBox_->setAccessibleName(QStringLiteral("解答状況"));
    kaitoBox_->setFont(BaseFont(kListPixelSize));
    MakeOwnerDrawnList(kaitoBox_, EndSummaryItemHeight(BaseFontFamily()));
    connect(kaitoBox_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { KaitoBoxDblClick(kaitoBox_->row(item)); });

    const QString linkText =
        QStringLiteral("試験監督者の指示により、試験時間を延長する場合はこちら");
    shikenTimeLbl_ = NewLabel(body, QStringLiteral("ShikenTimeLbl"), linkText);
    QFont linkFont = BaseFont(kMessagePixelSize);
    linkFont.setUnderline(true);
    shikenTimeLbl_->setFont(linkFont);
    SetTextColor(shikenTimeLbl_, kLinkColor);
    shikenTimeLbl_->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so eventFilter watches the label for mouse releases.
    shikenTimeLbl_->installEventFilter(this);
    shikenTimeLbl_->hide();

    endBtn_ = MakeDialogButton(body, QStringLiteral("EndBtn"), QString(),
                               DialogButtonLook::Affirmative, kModalResultOk);
    cancelBtn_ = MakeDialogButton(body, QStringLiteral("CancelBtn"), QStringLiteral("いいえ"),
                                  DialogButtonLook::Negative, kModalResultCancel);
    setFocusProxy(kaitoBox_);
}

// Copies both lists, so later changes to the sheet do not reach the dialog.
void TfrmKDMT0010::SetAnswerSheet(const AnswerSheet& sheet) {
    setumonSuList_ = sheet.SetumonSuList;
    ansChoiceList_ = sheet.AnsChoiceList;
}

void TfrmKDMT0010::showEvent(QShowEvent* event) {
    // Comes before the base handler, which then finds the window sized and filled.
    FillTexts();
    TfrmKDDialogForm::showEvent(event);
    if (ShikenTimeOutFlg)
        BringWindowToFront(this);
}

void TfrmKDMT0010::FillTexts() {
    const EndSummaryLayout layout = EndSummaryGeometry(ShikenTimeOutFlg);
    SetFormSize(layout.WindowSize);
    midashiMem_->setGeometry(layout.Message);
    kaitoBox_->setGeometry(layout.List);
    shikenTimeLbl_->setGeometry(layout.Link);
    endBtn_->setGeometry(layout.EndButton);
    cancelBtn_->setGeometry(layout.CancelButton);

    const QString partName = ReadPartName(BuKbn);
    const EndSummaryWording wording = EndSummaryTexts(partName, ShikenTimeOutFlg);
    SetTitle(wording.Title);
    SetLabelText(midashiMem_, wording.Message);
    endBtn_->CaptionA().SetCaption(wording.EndCaption);
    // In the normal layout the link would overlap the buttons, as both start at 166; at time-over
    // the buttons sit at 200, below it.
    cancelBtn_->setVisible(!ShikenTimeOutFlg);
    shikenTimeLbl_->setVisible(ShikenTimeOutFlg);

    // Without this, showing the dialog again would append the lines a second time.
    kaitoBox_->clear();
    kaitoBox_->addItems(EndSummaryLines(LoadQuestionNaming(BuKbn), setumonSuList_, ansChoiceList_));
}

void TfrmKDMT0010::KaitoBoxDblClick(int row) {
    // QListWidget::row gives -1 for an item it does not hold. At time-over there is no jumping
    // back to a question.
    if (ShikenTimeOutFlg || row < 0)
        return;
    // Stored before done() ends exec(), so the caller can read it at once; the third line gives 2
    // for question 3.
    ClickIndex = row;
    done(kModalResultYes);
}

void TfrmKDMT0010::ShikenTimeLblClick() {
    // If the extension does not go through, the dialog stays open.
    if (RunTimeExtension(this, BuKbn))
        done(kModalResultCancel);
}

bool TfrmKDMT0010::eventFilter(QObject* watched, QEvent* event) {
    if (watched == shikenTimeLbl_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A press on the label that is released outside it does not count as a click.
        if (mouse->button() == Qt::LeftButton &&
            shikenTimeLbl_->rect().contains(mouse->position().toPoint())) {
            ShikenTimeLblClick();
            return true;
        }
    }
    return TfrmKDDialogForm::eventFilter(watched, event);
}

}  // namespace kd
