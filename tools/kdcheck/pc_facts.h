// Gathers what the PC checks judge, from this PC, as the program would find it.
#pragma once

#include "pc_check.h"

#include <QString>

namespace kd {

// The session from the environment; measures the screen only in an X11 session and with a window
// system (not offscreen). The base font needs the application object; call UseJapaneseFontAliases
// before it is made, as the program does.
PcFacts ReadPcFacts(const QString& examFolder);

}  // namespace kd
