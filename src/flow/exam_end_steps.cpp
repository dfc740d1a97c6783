#include "flow/exam_end_steps.h"

namespace kd {

// Until the time-over notice exists the candidate simply continues with the part.
bool ShowTimeOverNotice(QWidget*, const QString&) { return false; }

// Until the answer package exists the exam ends with the answers left in place.
void FinishExam(QWidget*) {}

}  // namespace kd
