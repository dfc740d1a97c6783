// TfrmKDKD0020: the answer status confirmation that ends a practical part. It lists the answer
// files of 実技用 with their last-write times, and its end button ends the part once both boxes
// are checked, no file is open and the office application has been closed. At time-over it can
// only end, or go back after the proctor's extension leaves time.
#pragma once

#include "common/dialog_form.h"

#include <QTimer>

#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;

namespace kd {

class TplButton;

class TfrmKDKD0020 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    // owner: the application's main window; dpi replaces the display's for tests.
    explicit TfrmKDKD0020(QWidget* owner = nullptr, std::optional<int> dpi = std::nullopt);

    // Set by the caller before exec(), which returns kModalResultOk when the practical test is over
    // and kModalResultCancel to go back to it.
    QString BuKbn;
    bool ShikenTimeOutFlg = false;
    // Any "-debug" argument: the part stays open.
    bool DebugFlg = false;
    int DrawKaitoCnt = 0;
    QTimer DrawKaitoFileTimer;

    // The candidate's actions.
    void ZitugiSImgClick();
    void UpdateSImgClick();
    void EndBtnClick();
    void ShikenTimeOverLblClick();
    // One tick of the refresh blink.
    void DrawKaitoFileTimerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListKaitoFiles();
    void ShowTimeOverWording();

    int dpi_;
    QLabel* midashi1Lbl_;
    QLabel* midashi2Lbl_;
    QCheckBox* closeFileChk_;
    QCheckBox* filePrintChk_;
    QListWidget* kaitoFileLBox_;
    QLabel* zitugiSImg_;
    QLabel* updateSImg_;
    QLabel* label8_;
    QLabel* label9_;
    QLabel* shikenTimeOverLbl_;
    TplButton* endBtn_;
    TplButton* cancelBtn_;
};

}  // namespace kd
