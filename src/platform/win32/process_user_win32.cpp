/*
 * Answers false on Windows without asking the system anything.
 */
#include "platform/process_user.h"

namespace kd {

bool EffectiveUserIsRoot() {
    return false;
}

}  // namespace kd
