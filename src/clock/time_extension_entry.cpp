/*
 * Lets the proctor type the extension, checks it against the part's base time and stores it in the
 * part's setup file. BuKbn must be set before the dialog is shown, because showEvent loads the
 * stored value and Set reads the limit through it. Set closes the dialog only after a successful
 * write; a refusal or a failed write leaves it open with the entry intact.
 */
#include "clock/time_extension_entry.h"

#include "clock/time_extension_rules.h"
#include "common/exam_files.h"
#include "common/ini_file.h"
#include "common/message_box.h"
#include "common/operation_log.h"
#include "common/rounding.h"
#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/num_edit.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"

#include <QLabel>

namespace kd {
namespace {

const QString kScreen = QStringLiteral("KDTP0200：");
// ParseCodedMessage reads the leading E11 as an error box with a single OK button; the log line
// keeps the code.
const QString kWriteFailed = QStringLiteral("E11システム情報の書き込みに失敗しました。");

}  // namespace

TfrmKDTP0200::TfrmKDTP0200(QWidget* owner) : TfrmKDDialogForm(owner, QSize(565, 196)) {
    setObjectName(QStringLiteral("frmKDTP0200"));
    const QString title = QStringLiteral("試験時間の延長（2/3）");
    setWindowTitle(title);
    SetTitle(title);
    TitleLabel()->setObjectName(QStringLiteral("Label1"));

    QWidget* body = ClientArea();
    QLabel* instruction =
        NewLabel(body, QStringLiteral("Label2"),
                 QStringLiteral("延長する時間を入力し、［設定］ボタンをクリックしてください。"));
    instruction->setGeometry(16, 10, 540, 26);

    QLabel* warning = NewLabel(body, QStringLiteral("Memo1"), ExtensionWarningText());
    warning->setGeometry(16, 42, 540, 52);
    SetTextColor(warning, QColor(0xFF, 0x00, 0x00));

    timeEdit_ = new TNumEdit(body);
    timeEdit_->setObjectName(QStringLiteral("TimeNEdt"));
    timeEdit_->SetMaxDegits(3);
    // An extension is never negative: it would shorten the test.
    timeEdit_->SetCanNegative(false);
    timeEdit_->setGeometry(16, 110, 60, kDialogButtonHeight);

    QLabel* unit = NewLabel(body, QStringLiteral("Label6"), QStringLiteral("分延長"));
    unit->setGeometry(82, 110, 80, kDialogButtonHeight);
    timeEdit_->setAccessibleName(unit->text());

    // Carries kModalResultNone, unlike the cancel button, because Set decides whether the dialog
    // may close.
    TplButton* ok = MakeDialogButton(body, QStringLiteral("OkBtn"), QStringLiteral("設定"),
                                     DialogButtonLook::Negative, kModalResultNone);
    ok->move(333, 110);
    TplButton* cancel = MakeDialogButton(body, QStringLiteral("CancelBtn"), QStringLiteral("戻る"),
                                         DialogButtonLook::Neutral, kModalResultCancel);
    cancel->move(443, 110);

    connect(ok, &TplButton::OnClick, this, &TfrmKDTP0200::Set);
    connect(timeEdit_, &QLineEdit::returnPressed, this, &TfrmKDTP0200::Set);
    timeEdit_->setFocus();
}

void TfrmKDTP0200::showEvent(QShowEvent* event) {
    WriteLog(kScreen + QStringLiteral("試験時間延長(2/3)：表示処理"), BuKbn);
    // The edit holds minutes multiplied by kNumEditScale; widening to qint64 first keeps the
    // product from overflowing an int.
    timeEdit_->SetValue(qint64(ReadExtensionTime(BuKbn)) * kNumEditScale);
    TfrmKDDialogForm::showEvent(event);
}

void TfrmKDTP0200::Set() {
    // Undoes the edit's scale. A half goes to the even neighbour, so 2.5 would become 2 and 3.5
    // would become 4.
    const int minutes = RoundHalfToEven(double(timeEdit_->Value()) / kNumEditScale);
    // A part without a readable base time counts as 0, which makes the limit 0 and lets only an
    // extension of 0 through.
    const int limit = ExtensionLimit(ReadBaseTime(BuKbn, 0));
    // The comparison is strict: with a base time of 45 the limit is 23, so 23 passes and 24 is
    // refused.
    if (minutes > limit) {
        timeEdit_->setFocus();
        ShowCodedMessage(this, nullptr, ExtensionLimitMessage(limit));
        return;
    }
    // Logged before the write, so the attempted minutes are on record even when storing them
    // fails.
    WriteLog(kScreen + QStringLiteral("試験時間延長(2/3)：延長時間設定：") +
                 QString::number(minutes) + u'分',
             BuKbn);
    try {
        WriteExtensionTime(BuKbn, minutes);
    } catch (const IniWriteError& error) {
        // The proctor must know the extension did not take: the dialog stays for another try.
        WriteLog(kScreen + kWriteFailed + error.Text(), BuKbn);
        ShowCodedMessage(this, nullptr, kWriteFailed, error.Text());
        return;
    }
    done(kModalResultOk);
}

}  // namespace kd
