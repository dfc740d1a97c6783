// TfrmKDRK0010: the stage page that runs the correct-example tool and waits for its report.
#pragma once

#include "flow/stage_page.h"

#include <QString>

class QLabel;
class QTimer;

namespace kd {

class TplButton;

class TfrmKDRK0010 : public StagePage {
    Q_OBJECT

public:
    TfrmKDRK0010(QWidget* owner, StageActions& actions, const QString& buKbn);

Q_SIGNALS:
    // "終了" after a failed linkage: the program is to end at once.
    void EndRequested();

protected:
    void FormShow() override;

private:
    void CheckTimerTimer();
    void ShowFailure();

    QLabel* renMesLbl_;
    TplButton* endBtn_;
    QTimer* checkTimer_;
};

}  // namespace kd
