/*
 * Computes rounded rectangles row by row in whole pixels. RoundRectRowInsets is the base:
 * RoundRectRows turns its insets into strips and RoundRectOutline walks along their ends, so fill
 * and border share one shape. The remaining functions convert between logical and device pixels,
 * rounding outward where coverage matters and to the nearest pixel elsewhere.
 */
#include "controls/round_rect_geometry.h"

#include <algorithm>
#include <cmath>

namespace kd {

std::vector<int> RoundRectRowInsets(int width, int height, int diameter) {
    if (width <= 0 || height <= 0)
        return {};
    std::vector<int> insets(height, 0);
    const double rx = std::min(diameter, width) / 2.0;
    const double ry = std::min(diameter, height) / 2.0;
    if (rx <= 0 || ry <= 0)
        return insets;
    for (int row = 0; row < height; ++row) {
        // The lower half mirrors the upper one, so only the distance to the nearer edge counts.
        const int fromEdge = std::min(row, height - 1 - row);
        // Distance from the row's centre line to the ellipse's centre; at zero or below the row
        // lies in the straight part and keeps inset 0.
        const double dy = ry - (fromEdge + 0.5);
        if (dy <= 0)
            continue;
        // A diameter of 10 on a 100 by 100 rectangle gives edges of about 2.82, 1.43, 0.67, 0.23
        // and 0.03, hence insets 3, 1, 1, 0, 0.
        const double edge = rx - rx * std::sqrt(1.0 - (dy / ry) * (dy / ry));
        // Every row keeps at least one pixel.
        insets[row] = std::clamp(static_cast<int>(std::ceil(edge - 0.5)), 0, (width - 1) / 2);
    }
    return insets;
}

std::vector<QRect> RoundRectRows(QRect bounds, int diameter) {
    std::vector<QRect> rows;
    const std::vector<int> insets = RoundRectRowInsets(bounds.width(), bounds.height(), diameter);
    for (int row = 0; row < static_cast<int>(insets.size()); ++row) {
        const int width = bounds.width() - 2 * insets[row];
        if (width > 0)
            rows.emplace_back(bounds.left() + insets[row], bounds.top() + row, width, 1);
    }
    return rows;
}

std::vector<QPoint> RoundRectOutline(QRect bounds, int diameter) {
    std::vector<QPoint> outline;
    const std::vector<int> insets = RoundRectRowInsets(bounds.width(), bounds.height(), diameter);
    const int height = static_cast<int>(insets.size());
    if (height == 0)
        return outline;
    const auto left = [&](int row) { return bounds.left() + insets[row]; };
    const auto right = [&](int row) { return bounds.right() - insets[row]; };
    const auto run = [&](int row, int from, int to) {
        // Walks in either direction and includes both ends.
        const int step = from <= to ? 1 : -1;
        for (int x = from; x != to + step; x += step)
            outline.emplace_back(x, bounds.top() + row);
    };

    run(0, left(0), right(0));
    if (height == 1)
        return outline;
    // Right side going down, then the bottom row, then the left side going up. In a middle row the
    // border pixels are those not covered by the row above or below.
    std::vector<int> rightRunStart(height);
    for (int row = 1; row < height - 1; ++row) {
        // If this row ends at 18 and its neighbours at 16 and 18, the border is 17 to 18: pixel 17
        // already has nothing above it.
        const int start = std::min(right(row), std::min(right(row - 1), right(row + 1)) + 1);
        rightRunStart[row] = start;
        // When the next row is shorter the run goes inward, otherwise outward, so that it ends
        // beside the next row's first pixel.
        if (right(row + 1) < right(row)) {
            run(row, right(row), start);
        } else {
            run(row, start, right(row));
        }
    }
    run(height - 1, right(height - 1), left(height - 1));
    for (int row = height - 2; row >= 1; --row) {
        // The cap at the right run's start keeps narrow shapes from listing a pixel twice. In a
        // shape one pixel wide the right side has taken every middle row, so end falls below left
        // and the row is skipped.
        const int end = std::min(std::max(left(row), std::max(left(row - 1), left(row + 1)) - 1),
                                 rightRunStart[row] - 1);
        if (end < left(row))
            continue;
        if (left(row + 1) > left(row)) {
            run(row, end, left(row));
        } else {
            run(row, left(row), end);
        }
    }
    return outline;
}

std::vector<QRect> CoveringLogicalRows(const std::vector<QRect>& deviceRows, double ratio) {
    std::vector<QRect> rows;
    for (const QRect& row : deviceRows) {
        // Rounded outward on all sides: at ratio 1.5 the device row 1 with x from 3 to 10 becomes
        // x 2 to 7 in logical rows 0 and 1. Results may overlap.
        const int left = static_cast<int>(std::floor(row.left() / ratio));
        const int top = static_cast<int>(std::floor(row.top() / ratio));
        const int right = static_cast<int>(std::ceil((row.right() + 1) / ratio));
        const int bottom = static_cast<int>(std::ceil((row.bottom() + 1) / ratio));
        rows.emplace_back(left, top, right - left, bottom - top);
    }
    return rows;
}

int DeviceLength(int length, double ratio) {
    return static_cast<int>(std::lrint(length * ratio));
}

QRect DeviceRect(QRect logical, double ratio) {
    const int left = DeviceLength(logical.left(), ratio);
    const int top = DeviceLength(logical.top(), ratio);
    // The edges are rounded, not the size, so neighbouring rectangles meet without gap or overlap:
    // at ratio 1.5 the logical columns 0 and 1 become device columns 0 to 1 and 2.
    return QRect(left, top, DeviceLength(logical.right() + 1, ratio) - left,
                 DeviceLength(logical.bottom() + 1, ratio) - top);
}

QRect LogicalRect(QRect device, double ratio) {
    return DeviceRect(device, 1.0 / ratio);
}

}  // namespace kd
