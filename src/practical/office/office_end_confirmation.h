// TfrmKDZE0010: the last question before the practical test ends; [はい] shuts the office
// application down.
#pragma once

#include "common/dialog_form.h"

class QLabel;

namespace kd {

// Modal; exec() returns kModalResultOk once the application has been shut down (or was not
// running), kModalResultCancel for [いいえ].
class TfrmKDZE0010 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    explicit TfrmKDZE0010(QWidget* owner = nullptr);

    // The application's name, set when the dialog is shown.
    QString ShikenName;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OkBtnClick();

    QLabel* naiyoMem_;
};

// TfrmKDZE0010 over owner, as the answer status confirmation asks for it (the part is not needed):
// true once the application has been shut down.
bool RunOfficeEndConfirmation(QWidget* owner, const QString& buKbn);

}  // namespace kd
