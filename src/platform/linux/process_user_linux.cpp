/*
 * Tests the effective user id, which can differ from the real one.
 */
#include "platform/process_user.h"

#include <unistd.h>

namespace kd {

bool EffectiveUserIsRoot() {
    return ::geteuid() == 0;
}

}  // namespace kd
