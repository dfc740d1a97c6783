// What the correct-example tool's status key says about the linkage.
#pragma once

#include <QString>

namespace kd {

enum class LinkageState { Waiting, Succeeded, Failed };

// "1" succeeded, "E" failed; anything else (empty included) is no report yet.
LinkageState LinkageStateOfStatus(const QString& status);

}  // namespace kd
