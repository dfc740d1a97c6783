// Puts an arrangement on the practical test window's real widgets: the window's bounds, every
// panel's bounds and visibility, the pane looks with their captions and icons, the tracking limits
// and the window's shape.
#pragma once

#include "practical/arrangement/arrangement.h"

#include <functional>

class QWidget;

namespace kd {

struct PracticalWindowControls;

// SetIcon of the window, for the state icons.
using IconSetter = std::function<void(const QString& id)>;

// The separate sample window follows the arrangement through the caller, which owns it.
void ApplyArrangement(const Arrangement& arrangement, QWidget* window,
                      const PracticalWindowControls& controls, const IconSetter& setIcon);

// The window at `bounds` in `workArea`, the window system's size limits from the tracking
// limits.
void PlaceWindow(QWidget* window, const QRect& bounds, const TrackingLimits& tracking,
                 const QRect& workArea);
// The panels' bounds and visibility, the captions and the title bar icons.
void ApplyPanelLayout(const Arrangement& arrangement, const PracticalWindowControls& controls);
// The window's region as its mask; none: the whole window.
void ApplyWindowShape(const Arrangement& arrangement, QWidget* window);

}  // namespace kd
