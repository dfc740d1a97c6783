/*
 * Tells the proctor the outcome of the extension as the last of its dialogs. The sentence is
 * composed on each show, not in the constructor, so the caller must set BuKbn and OldAddTime
 * before showing it. The new minutes are read back from the part's setup file, so the text reports
 * what was stored.
 */
#include "clock/time_extension_done.h"

#include "clock/time_extension_rules.h"
#include "common/exam_files.h"
#include "common/operation_log.h"
#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"

#include <QLabel>

namespace kd {

TfrmKDTP0210::TfrmKDTP0210(QWidget* owner) : TfrmKDDialogForm(owner, QSize(404, 112)) {
    setObjectName(QStringLiteral("frmKDTP0210"));
    setWindowTitle(QStringLiteral("試験時間の延長設定完了"));
    SetTitle(QStringLiteral("試験時間の延長（3/3）"));
    TitleLabel()->setObjectName(QStringLiteral("Label1"));

    QWidget* body = ClientArea();
    doneLabel_ = NewLabel(body, QStringLiteral("EntyoTimeLbl"));
    doneLabel_->setGeometry(16, 6, 370, 26);

    TplButton* ok = MakeDialogButton(body, QStringLiteral("OkBtn"), QStringLiteral("戻る"),
                                     DialogButtonLook::Neutral, kModalResultOk);
    ok->move(286, 36);
}

void TfrmKDTP0210::showEvent(QShowEvent* event) {
    WriteLog(QStringLiteral("KDTP0210：試験時間延長(3/3)：表示処理"), BuKbn);
    // With OldAddTime 10 and a stored 15 the label says the extension was changed to 15 minutes.
    SetLabelText(doneLabel_, ExtensionDoneText(ReadExtensionTime(BuKbn), OldAddTime));
    TfrmKDDialogForm::showEvent(event);
}

}  // namespace kd
