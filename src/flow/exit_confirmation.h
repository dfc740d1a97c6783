// TfrmKDED0010: the dialog that asks before the header's close button ends the program.
#pragma once

#include "common/dialog_form.h"

namespace kd {

// Modal; exec() returns kModalResultOk for "はい" and kModalResultCancel for "いいえ".
class TfrmKDED0010 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    explicit TfrmKDED0010(QWidget* owner = nullptr);
};

}  // namespace kd
