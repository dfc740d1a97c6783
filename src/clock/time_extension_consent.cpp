/*
 * Builds the consent step of the time extension: a request, a red warning and two buttons whose
 * modal results tell the caller to go on or stop. The caller sets BuKbn between construction and
 * exec, because showing the dialog logs it.
 */
#include "clock/time_extension_consent.h"

#include "clock/time_extension_rules.h"
#include "common/operation_log.h"
#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"

#include <QLabel>

namespace kd {

TfrmKDTP0220::TfrmKDTP0220(QWidget* owner) : TfrmKDDialogForm(owner, QSize(568, 198)) {
    setObjectName(QStringLiteral("frmKDTP0220"));
    const QString title = QStringLiteral("試験時間の延長（1/3）");
    setWindowTitle(title);
    SetTitle(title);
    TitleLabel()->setObjectName(QStringLiteral("Label1"));

    QWidget* body = ClientArea();
    QLabel* consent =
        NewLabel(body, QStringLiteral("Memo2"),
                 QStringLiteral("試験時間を延長する場合は試験監督の同意のもと、［次へ］ボタンを\n"
                                "クリックしてください。"));
    consent->setGeometry(16, 10, 540, 52);

    QLabel* warning = NewLabel(body, QStringLiteral("Memo1"), ExtensionWarningText());
    // The text above ends at 10 + 52 = 62, so the warning starts 2 pixels below it.
    warning->setGeometry(16, 64, 540, 52);
    SetTextColor(warning, QColor(0xFF, 0x00, 0x00));

    // RunTimeExtensionSteps goes on to the entry dialog only when exec returns this result.
    TplButton* ok = MakeDialogButton(body, QStringLiteral("OkBtn"), QStringLiteral("次へ"),
                                     DialogButtonLook::Negative, kModalResultOk);
    ok->move(336, 120);
    TplButton* cancel = MakeDialogButton(body, QStringLiteral("CancelBtn"), QStringLiteral("戻る"),
                                         DialogButtonLook::Neutral, kModalResultCancel);
    cancel->move(446, 120);
}

void TfrmKDTP0220::showEvent(QShowEvent* event) {
    // Logged here and not in the constructor, where BuKbn has not yet been set by the caller.
    WriteLog(QStringLiteral("KDTP0220：試験時間延長(1/3)：表示処理"), BuKbn);
    TfrmKDDialogForm::showEvent(event);
}

}  // namespace kd
