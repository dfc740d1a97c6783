// TfrmKDTF0010: the answer-file confirmation before the answer package is written. One row per
// part (a knowledge part sat or not, the answer files of a practical part), three check boxes,
// and [答案ファイル作成], which lets the package be written once the boxes are checked and no
// answer file is open.
#pragma once

#include "common/dialog_form.h"

#include <QList>
#include <QRect>
#include <QTimer>

#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;

namespace kd {

class TplButton;
struct PartRow;

// What the dialog fits into.
struct DesktopMetrics {
    QRect WorkArea;
    QSize FullScreenClient;  // client area of a full-screen window
    int ScrollBarWidth = 0;  // of a vertical scroll bar
};
DesktopMetrics PrimaryDesktopMetrics();

class TfrmKDTF0010 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    // owner: the main window; dpi replaces the display's for tests.
    explicit TfrmKDTF0010(QWidget* owner = nullptr, std::optional<int> dpi = std::nullopt);

    // exec() returns kModalResultOk to write the answer package, kModalResultCancel to go back.
    // The primary screen's unless a test sets it before showing.
    std::optional<DesktopMetrics> Desktop;
    int DrawItemCnt = 0;
    QTimer DrawItemTimer;

    // The candidate's actions.
    void OkBtnClick();
    void BackBtnClick();
    void ZitugiSImgClick();
    void UpdateSImgClick();
    // One tick of the refresh blink.
    void DrawItemTimerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct RowWidgets {
        QWidget* Pnl = nullptr;
        QWidget* HeadingPnl = nullptr;
        QLabel* NameLbl = nullptr;
        QWidget* Content = nullptr;
        QLabel* MesLbl = nullptr;
        QListWidget* List = nullptr;
    };

    void ShowParts();
    void BuildRows();
    void ApplyRow(RowWidgets& widgets, const PartRow& row);
    void PlaceBands(int rowsHeight);
    // The list the refresh blinks on; nullptr when the first practical part has no row.
    QListWidget* RefreshList() const;
    DesktopMetrics Metrics() const;

    int dpi_;
    int partCount_ = 0;
    QPoint place_;
    QWidget* chkPnl_;
    QWidget* ztChkPnl_;
    QLabel* tishikiLbl_;
    QCheckBox* tishiki1Chk_;
    QLabel* zitugiLbl_;
    QCheckBox* zitugi1Chk_;
    QCheckBox* zitugi2Chk_;
    QWidget* rowsPnl_;
    QList<RowWidgets> rows_;
    QWidget* bottomPnl_;
    QWidget* zitugiLblPnl_;
    QLabel* zitugi1Lbl_;
    QLabel* zitugiSImg_;
    QLabel* updateSImg_;
    TplButton* backBtn_;
    TplButton* okBtn_;
};

// TfrmKDTF0010 modally over owner: true when the answer package is to be written.
bool RunAnswerFileConfirmation(QWidget* owner);

}  // namespace kd
