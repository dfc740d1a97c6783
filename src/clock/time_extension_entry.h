// TfrmKDTP0200: entry of the extension in minutes, stored as the part's `add` (step 2 of 3).
#pragma once

#include "common/dialog_form.h"

namespace kd {

class TNumEdit;

class TfrmKDTP0200 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    explicit TfrmKDTP0200(QWidget* owner = nullptr);

    QString BuKbn;

    // The set button and Enter in the edit: refuses more than half the base time, otherwise
    // stores the entry and closes with OK.
    void Set();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TNumEdit* timeEdit_;
};

}  // namespace kd
