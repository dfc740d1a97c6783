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

// The tracking limits as the window's smallest and largest size; 0 is no limit.
QSize MinimumTrackingSize(const TrackingLimits& limits);
QSize MaximumTrackingSize(const TrackingLimits& limits);

}  // namespace kd
