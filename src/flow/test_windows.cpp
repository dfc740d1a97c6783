#include "flow/test_windows.h"

namespace kd {

// The test windows arrive with their own screens; until then a part's test ends at once.
void RunKnowledgeTest(QWidget*, const QString&) {}
void RunPracticalTest(QWidget*, const QString&) {}

StagePage* CreateSampleResultPage(QWidget*, StageActions&, const QString&) { return nullptr; }

}  // namespace kd
