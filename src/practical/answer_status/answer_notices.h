// The three notices of the end confirmations: TfrmKDZK0010 (a file is still open), TfrmKDZK0020
// (no answer file: go on?) and TfrmKDZK0030 (a confirmation box is not checked).
#pragma once

#include "common/dialog_form.h"
#include "practical/answer_status/answer_status_lines.h"

namespace kd {

// "閉じる" closes it with OK.
class TfrmKDZK0010 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    explicit TfrmKDZK0010(QWidget* owner = nullptr);
};

// "はい" (OK) goes on without an answer file, "いいえ" (Cancel) goes back.
class TfrmKDZK0020 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    explicit TfrmKDZK0020(QWidget* owner = nullptr);
};

// "閉じる" closes it with OK.
class TfrmKDZK0030 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    explicit TfrmKDZK0030(QWidget* owner = nullptr);
};

// Shows the notice modally over owner; true when the end may go on: no notice, or [はい] of
// TfrmKDZK0020.
bool EndNoticeLetsGoOn(QWidget* owner, EndNotice notice);

}  // namespace kd
