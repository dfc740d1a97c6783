// Pixel shape of a rectangle with rounded corners: the rows of the clip region and the outline.
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

namespace kd {

// For each row of `bounds`, how many pixels the rounded corners take away at each end. The corners
// are quarters of an ellipse `diameter` wide and high (at most the rectangle's size); a row keeps
// the pixels whose centre lies inside the ellipse, rounded to the nearest pixel.
std::vector<int> RoundRectRowInsets(int width, int height, int diameter);

// The pixel rows the rounded rectangle covers, one rectangle per row.
std::vector<QRect> RoundRectRows(QRect bounds, int diameter);

// The shape's border pixels (those with a side neighbour outside it), once each, in clockwise
// order from the left end of the top row, every one next to the one before.
std::vector<QPoint> RoundRectOutline(QRect bounds, int diameter);

// Rows in logical pixels that cover the given rows of device pixels at `ratio` device pixels per
// logical pixel; at ratio 1 the same rows.
std::vector<QRect> CoveringLogicalRows(const std::vector<QRect>& deviceRows, double ratio);

// A designed length in device pixels: round(length × ratio), halves to even.
int DeviceLength(int length, double ratio);

// A rectangle of logical pixels as the device pixels it spans.
QRect DeviceRect(QRect logical, double ratio);
// A rectangle of device pixels in logical pixels, each edge to the nearest one (halves to even).
QRect LogicalRect(QRect device, double ratio);

}  // namespace kd
