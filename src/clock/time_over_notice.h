// TfrmKDTP0240: the notice that the part's test has ended because its time ran out; its button
// ends the program.
#pragma once

#include "common/dialog_form.h"

class QLabel;

namespace kd {

class TfrmKDTP0240 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    explicit TfrmKDTP0240(QWidget* owner = nullptr);

    QString BuKbn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Ctrl+Shift+T: the proctor's extension, only with time control on.
    void ShortCutSCTExecute();

    QLabel* messageLabel_;
};

}  // namespace kd
