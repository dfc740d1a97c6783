// TfrmKDRK0010: the stage page that runs the correct-example tool and waits for its report.
#pragma once

#include "flow/stage_page.h"

#include <QString>
#include <functional>

class QLabel;
class QTimer;

namespace kd {

class TplButton;

// Starts the program at the given full path without arguments and without waiting for it;
// false when it could not be started.
using ToolStarter = std::function<bool(const QString& filePath)>;

class TfrmKDRK0010 : public StagePage {
    Q_OBJECT

public:
    // An empty starter starts the tool as a detached process.
    TfrmKDRK0010(QWidget* owner, StageActions& actions, const QString& buKbn,
                 ToolStarter startTool = {});

Q_SIGNALS:
    // "終了" after a failed linkage: the program is to end at once.
    void EndRequested();

protected:
    void FormShow() override;

private:
    void CheckTimerTimer();
    void ShowFailure();

    ToolStarter startTool_;
    QLabel* renMesLbl_;
    TplButton* endBtn_;
    QTimer* checkTimer_;
};

}  // namespace kd
