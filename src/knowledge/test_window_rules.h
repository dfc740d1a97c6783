// The decisions of the knowledge test window outside navigation and the question pane: its zoom
// log lines and the question pane's smallest width.
#pragma once

#include "knowledge/question_pane.h"

#include <QString>

namespace kd {

// "KDMain：縮小ボタン押下" and the other two.
QString ZoomLogText(ZoomButton button);

// The smallest width of the question pane: 100 at 96 DPI.
int MondaiMimSize(int dpi);

}  // namespace kd
