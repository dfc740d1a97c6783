// The test windows a part opens at its start button, and the page that follows a sample test.
#pragma once

#include <QString>

class QWidget;

namespace kd {

class StageActions;
class StagePage;

// Each runs its test window modally and returns when the test is over.
void RunKnowledgeTest(QWidget* owner, const QString& buKbn);
void RunPracticalTest(QWidget* owner, const QString& buKbn);

// The sample-test result page (stage 50); nullptr when the exam has none to show.
StagePage* CreateSampleResultPage(QWidget* owner, StageActions& actions, const QString& buKbn);

}  // namespace kd
