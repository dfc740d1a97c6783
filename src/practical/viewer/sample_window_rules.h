// Rules of the separate figure and finished-sample window: its sizes, where it goes beside its
// owner, its sizing border and dragging it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace kd {

// The window's border, which is its sizing frame; not scaled with the display.
inline constexpr int kSampleWindowBorder = 5;

// The sums of the window frame metrics (border 1, dialog frame 3, edge 2) of the exam PCs' window
// system, which the placement beside the owner allows for.
inline constexpr QSize kFrameMetrics(6, 6);

// Sizes at d pixels per inch.
struct SampleWindowMetrics {
    int DPI_SHIAGARI_WIDTH = 0;       // standard width or height, 365 at 96
    int DPI_SHIAGARI_HEIGHT = 0;      // the same as the width
    int DPI_MIM_SUB_SIZE_WIDTH = 0;   // smallest width, 34 at 96
    int DPI_MIM_SUB_SIZE_HEIGHT = 0;  // smallest height, 80 at 96
};
SampleWindowMetrics SampleWindowMetricsFor(int dpi);

// The window's bounds from 位置 and 仕上り見本縦横: beside the owner docked left ("1") or above it
// docked at the bottom ("2"), as a column ("1") or a strip ("2"); none for any other combination.
// `standard` is DPI_SHIAGARI_WIDTH, `frame` the frame metrics.
std::optional<QRect> SelfPositionBounds(const QString& dockPosition, const QString& placement,
                                        int standard, QSize frame, const QRect& owner,
                                        int workAreaWidth);

// The dock button in the title bar of a window `windowWidth` wide.
QPoint DockButtonPosition(int windowWidth, int buttonWidth);

// What a point of the window (window coordinates) is on: a corner or an edge of the sizing border
// of `border` pixels, or the client area.
enum class SizingHit {
    TopLeft,
    BottomLeft,
    TopRight,
    BottomRight,
    Left,
    Right,
    Top,
    Bottom,
    Client
};
SizingHit SizingHitTest(QPoint point, QSize window, int border);

// The edges a press on that part of the border drags; none for the client area.
Qt::Edges SizingEdges(SizingHit hit);
// The pointer's shape over that part of the border: the arrow over the client area.
Qt::CursorShape SizingCursor(SizingHit hit);

// The bounds after dragging by `delta` from `start`: moved for no edges, else those edges moved
// as far as `minimum` allows, the opposite edges staying where they were.
QRect DraggedBounds(const QRect& start, Qt::Edges edges, QPoint delta, QSize minimum);

}  // namespace kd
