/*
 * Tells the candidate that the wrong version is running and which one to open instead. The
 * constructor lays out two empty memos, and showEvent fills them and the title from the current
 * settings. The dialog itself closes nothing: the version check does that once
 * RunOfficeVersionNotice has returned.
 */
#include "practical/office/office_version_notice.h"

#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "practical/office/office_application_names.h"
#include "practical/office/office_settings.h"

#include <QLabel>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kTitle = u"#Office#のバージョン確認"_s;
// The two placeholders stand side by side, so name and version join without a space: "Excel" and
// "2019" give "Excel2019".
const QStringList kMessage1 = {u"起動した#Office#のバージョンが異なります。"_s,
                               u"ファイルを#Office##Version#で開き直してください。"_s};
// The second line begins with an ideographic space.
const QStringList kMessage2 = {u"※［OK］ボタンをクリックすると現在起動中の"_s,
                               u"　#Office#が終了します。"_s};

// A memo of a few lines.
QLabel* NewMemo(QWidget* parent, const QString& name, const QRect& geometry) {
    // The text starts at the top left, so one line or two begin at the same place.
    QLabel* memo = NewLabel(parent, name);
    memo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    memo->setGeometry(geometry);
    return memo;
}

}  // namespace

TfrmKDTP0230::TfrmKDTP0230(QWidget* owner) : TfrmKDDialogForm(owner, QSize(466, 174)) {
    setObjectName(u"frmKDTP0230"_s);
    TitleLabel()->setObjectName(u"MidashiTitle"_s);

    QWidget* body = ClientArea();
    message1Mem_ = NewMemo(body, u"Message1Mem"_s, QRect(16, 4, 434, 48));
    message2Mem_ = NewMemo(body, u"Message2Mem"_s, QRect(16, 52, 434, 48));
    SetTextColor(message2Mem_, Qt::red);

    // The button brings its own modal result, so it needs no click handler.
    TplButton* ok = MakeDialogButton(body, u"CancelBtn"_s, u"ＯＫ"_s, DialogButtonLook::Neutral,
                                     kModalResultCancel);
    ok->move(348, 100);
}

void TfrmKDTP0230::showEvent(QShowEvent* event) {
    // One reading serves the title and both memos, so they agree with each other.
    const OfficeSettings settings = ReadOfficeSettings();
    const QString office = ApplicationNameOfApp(settings.App);
    // WithOfficeName works on lists, so the title goes in as a list of one; the result has the
    // same length, which makes constFirst valid.
    const QString title = WithOfficeName({kTitle}, office).constFirst();
    setWindowTitle(title);
    SetTitle(title);
    SetLabelText(
        message1Mem_,
        WithVersionName(WithOfficeName(kMessage1, office), settings.VersionName).join(u'\n'));
    SetLabelText(message2Mem_, WithOfficeName(kMessage2, office).join(u'\n'));
    // The base class handles the event after the texts are in place.
    TfrmKDDialogForm::showEvent(event);
}

void RunOfficeVersionNotice(QWidget* owner, const QString& buKbn) {
    TfrmKDTP0230 notice(owner);
    notice.BuKbn = buKbn;
    // Blocks until the notice is closed. The result is dropped, because there is nothing to
    // choose.
    notice.exec();
}

}  // namespace kd
