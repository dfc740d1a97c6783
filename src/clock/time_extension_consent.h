// TfrmKDTP0220: the proctor's consent before extending the exam time (step 1 of 3).
#pragma once

#include "common/dialog_form.h"

namespace kd {

class TfrmKDTP0220 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    explicit TfrmKDTP0220(QWidget* owner = nullptr);

    QString BuKbn;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace kd
