/*
 * Shows that the test time is over and offers a hidden key combination that opens the extension
 * from here. The title and message depend on the part, so they are chosen in showEvent, after the
 * caller has set BuKbn. The shortcut uses the same BuKbn when it starts the extension.
 */
#include "clock/time_over_notice.h"

#include "clock/time_extension.h"
#include "clock/time_over_wording.h"
#include "common/exam_files.h"
#include "common/operation_log.h"
#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"

#include <QAction>
#include <QLabel>

namespace kd {

TfrmKDTP0240::TfrmKDTP0240(QWidget* owner) : TfrmKDDialogForm(owner, QSize(460, 170)) {
    setObjectName(QStringLiteral("frmKDTP0240"));

    QWidget* body = ClientArea();
    messageLabel_ = NewLabel(body, QStringLiteral("MesLbl"));
    messageLabel_->setGeometry(16, 22, 426, 26);

    TplButton* ok = MakeDialogButton(body, QStringLiteral("CancelBtn"), QStringLiteral("ＯＫ"),
                                     DialogButtonLook::Neutral, kModalResultOk);
    ok->move(342, 84);

    auto* shortcut = new QAction(this);
    shortcut->setObjectName(QStringLiteral("ShortCutSCT"));
    shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    connect(shortcut, &QAction::triggered, this, &TfrmKDTP0240::ShortCutSCTExecute);
    // Registering the action on the dialog is what makes its shortcut react; being its child is
    // not enough.
    addAction(shortcut);
}

void TfrmKDTP0240::showEvent(QShowEvent* event) {
    WriteLog(QStringLiteral("KDTP0240：開始"), BuKbn);
    const TimeOverWording wording = TimeOverNoticeWording(IsKnowledgePart(BuKbn));
    setWindowTitle(wording.Title);
    SetTitle(wording.Title);
    SetLabelText(messageLabel_, wording.Message);
    TfrmKDDialogForm::showEvent(event);
}

void TfrmKDTP0240::ShortCutSCTExecute() {
    // The setting is read from the system file on each key press, so the shortcut is silently
    // ignored whenever time control is not on.
    if (!TimeControlOn())
        return;
    RunTimeExtension(nullptr, BuKbn);
}

}  // namespace kd
