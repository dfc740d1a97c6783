// StagePage: a borderless page window of the main window's stage sequence.
#pragma once

#include "common/base_form.h"
#include "flow/stage_actions.h"

namespace kd {

// Pages are created once and stay alive while the candidate moves between them, so everything
// typed into a page survives; a page is shown with opacity 255 and hidden with opacity 0.
class StagePage : public TfrmKDForm {
    Q_OBJECT

public:
    StagePage(QWidget* owner, StageActions& actions, const QString& buKbn);

    QString BuKbn;

    // The first call is the page's show: FormShow runs then, whatever the opacity.
    // 255 shows the page, 0 hides it; values in between are the steps of a cross-fade.
    void ShowPage(int alpha);
    int Opacity() const { return opacity_; }
    bool IsPageVisible() const { return opacity_ > 0; }

protected:
    // Runs once, at the page's first show.
    virtual void FormShow() {}
    // Pages end with the main window only; a close request of the system is refused.
    void closeEvent(QCloseEvent* event) override;

    StageActions& Actions;

private:
    int opacity_ = 0;
    bool shown_ = false;
};

}  // namespace kd
