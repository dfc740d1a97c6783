/*
 * Builds the yes/no dialog shown before the program ends; each button carries its own modal
 * result, and the caller acts on what exec() returns.
 */
#include "flow/exit_confirmation.h"

#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"

#include <QLabel>

namespace kd {
using namespace Qt::StringLiterals;

TfrmKDED0010::TfrmKDED0010(QWidget* owner) : TfrmKDDialogForm(owner, QSize(439, 116)) {
    setObjectName(u"frmKDED0010"_s);
    // One string serves the window title, the accessible name and the visible title, so the three
    // can't drift apart.
    const QString title = u"受験プログラムの終了"_s;
    setWindowTitle(title);
    setAccessibleName(title);
    SetTitle(title);
    TitleLabel()->setObjectName(u"Label1"_s);

    QWidget* body = ClientArea();
    NewLabel(body, u"Label2"_s, u"受験プログラムを終了しますか？"_s)->setGeometry(16, 6, 405, 26);

    MakeDialogButton(body, u"EndBtn"_s, u"はい"_s, DialogButtonLook::Neutral, kModalResultOk)
        ->move(211, 38);
    MakeDialogButton(body, u"CancelBtn"_s, u"いいえ"_s, DialogButtonLook::Negative,
                     kModalResultCancel)
        ->move(321, 38);
}

}  // namespace kd
