// Font configuration of the process: the base font names resolve to the installed Japanese font.
#pragma once

namespace kd {

// Points fontconfig at the system configuration plus the program's font aliases, for this process
// and the processes it starts. Call before the application object is created; a FONTCONFIG_FILE
// already set by the operator is left alone.
void UseJapaneseFontAliases();

}  // namespace kd
