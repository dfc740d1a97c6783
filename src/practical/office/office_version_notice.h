// TfrmKDTP0230: the notice that the running office application is not the version of the exam
// and will be shut down.
#pragma once

#include "common/dialog_form.h"

class QLabel;

namespace kd {

// Modal; its only button "ＯＫ" ends it with kModalResultCancel.
class TfrmKDTP0230 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    explicit TfrmKDTP0230(QWidget* owner = nullptr);

    QString BuKbn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* message1Mem_;
    QLabel* message2Mem_;
};

// TfrmKDTP0230 over owner (the practical test window) until the candidate closes it.
void RunOfficeVersionNotice(QWidget* owner, const QString& buKbn);

}  // namespace kd
