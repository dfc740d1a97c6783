// TfrmKDMT0010: the end-of-test summary of a knowledge test; it shows how many sub-questions of
// each question are answered, asks whether to end the test and lets the candidate jump back to a
// question; at time-over it cannot be declined and offers the proctor the extension instead.
#pragma once

#include "common/dialog_form.h"

#include <QList>
#include <QStringList>

class QLabel;
class QListWidget;

namespace kd {

struct AnswerSheet;
class TplButton;

class TfrmKDMT0010 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    // owner: the knowledge test window.
    explicit TfrmKDMT0010(QWidget* owner = nullptr);

    // Set by the caller before exec(). exec() returns kModalResultOk (end the test),
    // kModalResultCancel (go back; at time-over: the time was extended) or kModalResultYes (go
    // back to the question of line ClickIndex).
    QString BuKbn;
    bool ShikenTimeOutFlg = false;
    // 0-based line double-clicked; -1 until then.
    int ClickIndex = -1;

    // The knowledge test window's sheet: the list reports its SetumonSuList and AnsChoiceList.
    void SetAnswerSheet(const AnswerSheet& sheet);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillTexts();
    void KaitoBoxDblClick(int row);
    void ShikenTimeLblClick();

    QList<int> setumonSuList_;
    QStringList ansChoiceList_;
    QLabel* midashiMem_;
    QListWidget* kaitoBox_;
    QLabel* shikenTimeLbl_;
    TplButton* endBtn_;
    TplButton* cancelBtn_;
};

}  // namespace kd
