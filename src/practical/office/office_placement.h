// Where the office window goes beside the docked practical test window, and how the practical
// window gives way when the candidate sizes the office window.
#pragma once

#include "practical/arrangement/arrangement.h"

#include <QRect>

#include <optional>

namespace kd {

// PlaceOfficeWindow: the part of the work area that `window` leaves free, side by side only;
// nothing in overlapping mode, for a dock position other than "1" and "2", or when no room is
// left. The rules measure from the work area's top-left corner, so that a task bar on the left or
// at the top moves everything with it.
std::optional<QRect> OfficeWindowRect(const ArrangementState& state, const Arrangement& window,
                                      const QRect& workArea, const ArrangementMetrics& metrics);

// FollowOfficeWindow: the window adapted to the office window's rectangle `office` (its bounds,
// or the panel along the office window, never smaller than the minimum sizes), its region
// following; unchanged when folded with the sample docked. The window's top-left corner stays
// within the move clamp, as for every position the window is given.
Arrangement FollowOfficeRect(const Arrangement& window, const ArrangementState& state,
                             const QRect& office, const QRect& workArea,
                             const ArrangementMetrics& metrics);

}  // namespace kd
