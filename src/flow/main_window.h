// TfrmKDBG0010: the full-screen main window that runs a part's stages and chains to the next part.
#pragma once

#include "common/base_form.h"
#include "flow/program_start.h"

namespace kd {

class TfrmKDBG0010 : public TfrmKDForm {
    Q_OBJECT

public:
    explicit TfrmKDBG0010(const StartOptions& options, QWidget* parent = nullptr);

    QString BuKbn;
    int PrintKbn = 0;
    bool ShowFlg = false;
    bool FirstFlg = false;
    bool DebugFlg = false;
    bool NextFlg = false;
    bool CloseFlg = false;
    bool TyuiFlg = false;

    // False: the part must not be sat now and the program closes.
    bool CheckPartStatus();
    // After the part's test: starts the next unfinished part's copy or finishes the exam, then closes.
    void GoToNextPart();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FirstActivation();
    void CloseProgram();
};

}  // namespace kd
