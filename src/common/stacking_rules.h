// How a window of the program stacks: above the window it belongs to and, while the program is
// topmost, above the windows of other programs.
#pragma once

#include <Qt>

namespace kd {

// The flags a window of type Qt::Window, Qt::Dialog or Qt::Tool gets. An owned plain window
// becomes a dialog, which window systems keep above its owner (X11: WM_TRANSIENT_FOR) as they do a
// tool window; the stays-on-top hint follows the program's topmost state. Other types (pop-ups,
// tool tips, child widgets) stay as they are.
Qt::WindowFlags StackedWindowFlags(Qt::WindowFlags flags, bool owned, bool topmost);

}  // namespace kd
