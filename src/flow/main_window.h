// TfrmKDBG0010: the full-screen main window that runs a part's stages and chains to the next part.
#pragma once

#include "common/base_form.h"
#include "flow/program_start.h"
#include "flow/stage_actions.h"
#include "flow/stage_sequence.h"

#include <QPointer>

#include <memory>

namespace kd {

class BrowserEngineDeferral;
class FooterBand;
class MainHeader;
class StagePage;
class TfrmKDRK0010;
class TfrmKDTP0020;
class TfrmKDTP0030;
class TfrmKDTP0060;
class TplButton;

class TfrmKDBG0010 : public TfrmKDForm, public StageActions {
    Q_OBJECT

public:
    explicit TfrmKDBG0010(const StartOptions& options, QWidget* parent = nullptr);
    ~TfrmKDBG0010() override;

    QString BuKbn;
    int PrintKbn = kStageNone;
    bool ShowFlg = false;
    bool FirstFlg = false;
    bool DebugFlg = false;
    bool NextFlg = false;
    bool CloseFlg = false;
    bool TyuiFlg = false;

    QPointer<TfrmKDRK0010> PriFrmKDRK0010;
    QPointer<TfrmKDTP0020> PriFrmKDTP0020;
    QPointer<TfrmKDTP0030> PriFrmKDTP0030;
    QPointer<TfrmKDTP0060> PriFrmKDTP0060;
    QPointer<StagePage> PriFrmKDMT0020;

    // False: the part must not be sat now and the program closes.
    bool CheckPartStatus();
    // After the part's test: starts the next unfinished part's copy or finishes the exam, then
    // closes.
    void GoToNextPart();

    void NextBtnClick() override;
    void BackBtnClick() override;
    void StartBtnClick() override;
    void CloseImgClick();
    void ShortCutSCTExecute();

Q_SIGNALS:
    // The window has closed: the program ends, whichever windows are still shown or hidden.
    void ProgramEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void FirstActivation();
    void CreatePages(bool linkagePending);
    void MakePage(const FirstPage& plan);
    // Makes the pages the first frame did not need and lets the browser engine start.
    void FinishStartUp();
    void CreateLinkagePage();
    QList<QWidget*> VisibleWindows();
    void PlaceBand();
    void Place(StagePage* page) const;
    StagePage* Page(StagePageId id) const;
    StageConditions Conditions() const;
    void SwitchPage(const StageStep& step);
    void CrossFadeFromLinkage(const StageStep& step);
    void RunAnswerFileConfirmation();
    void RunTest();
    void FreeStagePages();
    void SetTopmost(bool topmost);
    void DrawStepHeader();
    void CloseProgram();

    MainHeader* header_;
    FooterBand* footerPnl_;
    TplButton* nextBtn_;
    TplButton* backBtn_;
    TplButton* startBtn_;
    QList<FirstPage> laterPages_;
    std::unique_ptr<BrowserEngineDeferral> engineDeferral_;
};

}  // namespace kd
