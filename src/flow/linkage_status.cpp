/*
 * Matches the status text exactly and case-sensitively, so "e" still counts as Waiting.
 */
#include "flow/linkage_status.h"

namespace kd {

LinkageState LinkageStateOfStatus(const QString& status) {
    if (status == u"1")
        return LinkageState::Succeeded;
    if (status == u"E")
        return LinkageState::Failed;
    return LinkageState::Waiting;
}

}  // namespace kd
