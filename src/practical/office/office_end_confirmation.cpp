/*
 * Asks whether to end the test and shuts the office application down before the dialog reports OK.
 * The constructor builds the fixed parts; the text with the application's name is filled in on
 * showing, from the settings of that moment.
 */
#include "practical/office/office_end_confirmation.h"

#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "practical/office/office_application_names.h"
#include "practical/office/office_settings.h"
#include "practical/office/office_shutdown.h"

#include <QLabel>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Two display lines of one sentence; showEvent replaces the placeholder and joins them with a line
// break.
const QStringList kNaiyo = {u"[はい]ボタンをクリックすると、#Office#が自動終了し、実技試験"_s,
                            u"が終了します。"_s};

}  // namespace

TfrmKDZE0010::TfrmKDZE0010(QWidget* owner) : TfrmKDDialogForm(owner, QSize(587, 163)) {
    setObjectName(u"frmKDZE0010"_s);
    const QString title = u"実技試験の終了"_s;
    setWindowTitle(title);
    SetTitle(title);
    TitleLabel()->setObjectName(u"Label1"_s);

    QWidget* body = ClientArea();
    NewLabel(body, u"Label2"_s, u"実技試験を終了してよろしいですか？"_s)
        ->setGeometry(16, 6, 555, 26);

    naiyoMem_ = NewLabel(body, u"NaiyoMem"_s);
    naiyoMem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    naiyoMem_->setGeometry(16, 36, 555, 48);
    SetTextColor(naiyoMem_, Qt::red);

    // The button carries no modal result, because OkBtnClick has to finish the shutdown before it
    // ends the dialog itself.
    TplButton* ok = MakeDialogButton(body, u"OkBtn"_s, u"はい"_s, DialogButtonLook::Affirmative,
                                     kModalResultNone);
    ok->move(361, 88);
    connect(ok, &TplButton::OnClick, this, &TfrmKDZE0010::OkBtnClick);
    MakeDialogButton(body, u"CancelBtn"_s, u"いいえ"_s, DialogButtonLook::Negative,
                     kModalResultCancel)
        ->move(471, 88);
}

void TfrmKDZE0010::showEvent(QShowEvent* event) {
    // An APP value without a known name leaves ShikenName empty, and the sentence then appears
    // without a name.
    ShikenName = ApplicationNameOfApp(ReadOfficeSettings().App);
    SetLabelText(naiyoMem_, WithOfficeName(kNaiyo, ShikenName).join(u'\n'));
    TfrmKDDialogForm::showEvent(event);
}

void TfrmKDZE0010::OkBtnClick() {
    // This blocks until the attempts are over. It returns no result, so OK follows in every case.
    ShutDownOfficeApplication();
    done(kModalResultOk);
}

bool RunOfficeEndConfirmation(QWidget* owner, const QString&) {
    TfrmKDZE0010 confirmation(owner);
    // Any result other than OK counts as a refusal.
    return confirmation.exec() == kModalResultOk;
}

}  // namespace kd
