// TfrmKDTP0210: confirmation that the exam-time extension was granted, changed or removed (step 3
// of 3).
#pragma once

#include "common/dialog_form.h"

class QLabel;

namespace kd {

class TfrmKDTP0210 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    explicit TfrmKDTP0210(QWidget* owner = nullptr);

    QString BuKbn;
    // `add` before the sequence; set by the caller.
    int OldAddTime = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* doneLabel_;
};

}  // namespace kd
