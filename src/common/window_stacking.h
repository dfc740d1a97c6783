// The stacking of every window of the program: each above the window it belongs to, all of them
// above other programs unless the program runs with "-debug" or the practical test has the office
// application beside them.
#pragma once

#include <Qt>

class QWidget;

namespace kd {

// Whether the program's windows stay on top of other programs; on until it is set.
bool ProgramWindowsTopmost();

// Sets the state for every window of the program at once, shown or not, and for the windows
// created later. Native windows are kept (changing their flags through QWidget would recreate
// them), so nothing is unmapped and no page flickers.
void SetProgramWindowsTopmost(bool topmost);

// The flags for a window of the program that belongs to owner (nullptr: to none); the base forms
// and the message boxes create their windows with them.
Qt::WindowFlags ProgramWindowFlags(Qt::WindowFlags flags, const QWidget* owner);

// The window a box or dialog without an owner belongs to: the open modal window, else the active
// window; nullptr when the program has neither.
QWidget* FrontWindow();

}  // namespace kd
