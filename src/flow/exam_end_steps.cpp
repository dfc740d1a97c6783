/*
 * Runs the time-over notice modally and reduces its modal result to a yes or no.
 */
#include "flow/exam_end_steps.h"

#include "clock/time_over_notice.h"
#include "controls/modal_result.h"

namespace kd {

bool ShowTimeOverNotice(QWidget* owner, const QString& buKbn) {
    TfrmKDTP0240 notice(owner);
    notice.BuKbn = buKbn;
    return notice.exec() == kModalResultOk;
}

}  // namespace kd
