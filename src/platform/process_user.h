// Who this process runs as.
#pragma once

namespace kd {

// Whether the process runs as the superuser (effective user root on Linux). Windows has no such
// account: an administrator still runs the browser engine's sandbox, so there it is false.
bool EffectiveUserIsRoot();

}  // namespace kd
