/*
 * Clears the status key in the tool's ini file, starts the tool as a separate process and then
 * polls that key with a timer. Success is recorded in system.ini and hands control to the stage
 * actions; failure ends the polling, swaps the message and offers the end button. The ini key is
 * the only channel between the page and the tool.
 */
#include "flow/linkage_page.h"

#include "common/exam_files.h"
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "flow/linkage_page_layout.h"
#include "flow/linkage_status.h"
#include "platform/program_launcher.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kWaitingText = u"試験用データ展開中．．．"_s;
const QString kFailureText =
    u"正常にデータが展開できませんでした。\r\n試験監督者に展開エラーの旨をお知らせください。"_s;
constexpr int kCheckIntervalMs = 300;

QString ReadStatus() {
    return ReadIniString(CorrectExampleIniPath(), kCorrectExampleSection, kCorrectExampleStatusKey);
}

QFont PixelFont(const QWidget* widget, int pixelSize) {
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    return font;
}

QString ToolPath() {
    return ProgramPath(CorrectExampleToolPath());
}

}  // namespace

TfrmKDRK0010::TfrmKDRK0010(QWidget* owner, StageActions& actions, const QString& buKbn)
    : StagePage(owner, actions, buKbn) {
    setObjectName(u"frmKDRK0010"_s);

    const LinkagePageLayout layout = LayOutLinkagePage(ScreenDpi());
    resize(layout.Page);

    renMesLbl_ = NewLabel(this, u"RenMesLbl"_s, kWaitingText);
    renMesLbl_->setGeometry(layout.MessageLabel);
    renMesLbl_->setAlignment(Qt::AlignCenter);
    renMesLbl_->setFont(PixelFont(renMesLbl_, layout.MessagePixelSize));

    endBtn_ = new TplButton(this);
    endBtn_->setObjectName(u"EndBtn"_s);
    endBtn_->setGeometry(layout.EndButton);
    endBtn_->SetButtonStyle(TplButtonStyle::bsRoundRect);
    endBtn_->SetGradation(false);
    endBtn_->SetColor(QColor(0x2F, 0x55, 0x98));
    endBtn_->SetFontColor(Qt::white);
    endBtn_->setFont(PixelFont(endBtn_, layout.ButtonPixelSize));
    endBtn_->setToolTip(u"前へ"_s);
    endBtn_->CaptionA().SetCaption(u"終了"_s);
    endBtn_->hide();
    connect(endBtn_, &TplButton::OnClick, this, &TfrmKDRK0010::EndRequested);

    checkTimer_ = new QTimer(this);
    checkTimer_->setObjectName(u"CheckTimer"_s);
    checkTimer_->setInterval(kCheckIntervalMs);
    // Single shot, so a check never follows by itself: CheckTimerTimer starts the timer again only
    // while the state is Waiting.
    checkTimer_->setSingleShot(true);
    connect(checkTimer_, &QTimer::timeout, this, &TfrmKDRK0010::CheckTimerTimer);

    ApplyBaseFont();
}

void TfrmKDRK0010::FormShow() {
    endBtn_->hide();
    // If a step below fails, ShowFailure stops this timer again and no check follows.
    checkTimer_->start();
    WriteIniString(CorrectExampleIniPath(), kCorrectExampleSection, kCorrectExampleStatusKey, false,
                   QString());
    // A status left over from an earlier run would be taken for the tool's report.
    if (!ReadStatus().isEmpty()) {
        // The old status could not be cleared, so the tool is not started and its report is not
        // awaited.
        ShowFailure();
        return;
    }
    // A tool that did not start would never write a status, so the failure is shown here instead
    // of waiting for one.
    if (!CurrentProgramLauncher().StartDetached(ToolPath(), {}))
        ShowFailure();
}

void TfrmKDRK0010::CheckTimerTimer() {
    checkTimer_->stop();
    // Makes the waiting text blink: the first check hides it, the next shows it again, a full
    // cycle of about 600 ms.
    renMesLbl_->setVisible(renMesLbl_->isHidden());
    switch (LinkageStateOfStatus(ReadStatus())) {
        case LinkageState::Succeeded: {
            // Written before the stage moves on, so code run by NextBtnClick already finds it.
            // This "E" goes to a different key from the tool's status, where "E" means failure.
            WriteIniString(SystemIniPath(), kBasicInfoSection, kLinkagePendingKey, false, u"E"_s);
            // NextBtnClick may delete this page; the QPointer then turns null and the member call
            // after it is skipped.
            const QPointer<TfrmKDRK0010> self(this);
            Actions.NextBtnClick();
            // Pages refuse close requests; the cross-fade has normally hidden it already.
            if (self)
                ShowPage(0);
            break;
        }
        case LinkageState::Failed:
            ShowFailure();
            break;
        case LinkageState::Waiting:
            checkTimer_->start();
            break;
    }
}

void TfrmKDRK0010::ShowFailure() {
    checkTimer_->stop();
    SetLabelText(renMesLbl_, kFailureText);
    // The blink may have left the label hidden at this moment, so it has to be shown explicitly.
    renMesLbl_->show();
    endBtn_->show();
}

}  // namespace kd
