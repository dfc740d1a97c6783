/*
 * Works out the window's geometry in functions whose results depend on their arguments alone, so
 * nothing is stored between calls. The standard size from the metrics feeds the placement beside
 * the owner. For the mouse, SizingHitTest classifies a point; its result gives the pointer's shape
 * through SizingCursor and the dragged edges through SizingEdges, and DraggedBounds turns those
 * edges into new bounds.
 */
#include "practical/viewer/sample_window_rules.h"

#include "common/rounding.h"

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;

SampleWindowMetrics SampleWindowMetricsFor(int dpi) {
    SampleWindowMetrics metrics;
    metrics.DPI_SHIAGARI_WIDTH = ScaleForDpi(365, dpi);
    metrics.DPI_SHIAGARI_HEIGHT = ScaleForDpi(365, dpi);
    metrics.DPI_MIM_SUB_SIZE_WIDTH = ScaleForDpi(34, dpi);
    metrics.DPI_MIM_SUB_SIZE_HEIGHT = ScaleForDpi(80, dpi);
    return metrics;
}

// The first pixel to the right of the owner is left() + width(); QRect::right() is one less and
// would overlap the owner.
std::optional<QRect> SelfPositionBounds(const QString& dockPosition, const QString& placement,
                                        int standard, QSize frame, const QRect& owner,
                                        int workAreaWidth) {
    const int fx = frame.width();
    const int fy = frame.height();
    if (dockPosition == u"1"_s && placement == u"1"_s)
        return QRect(owner.left() + owner.width(), owner.top(), standard, owner.height());
    if (dockPosition == u"1"_s && placement == u"2"_s) {
        return QRect(owner.left() + owner.width(), owner.height() - standard - fy,
                     workAreaWidth - owner.width() + fx, standard);
    }
    // The extra height makes up for the negative top, so the column ends where the owner begins:
    // with fy 6 and the owner's top at 365, it starts at -6 and is 371 high.
    if (dockPosition == u"2"_s && placement == u"1"_s)
        return QRect(owner.left(), -fy, standard, owner.top() + fy);
    if (dockPosition == u"2"_s && placement == u"2"_s)
        return QRect(owner.left(), owner.top() - standard, owner.width(), standard);
    return std::nullopt;
}

// Both margins are plain pixels at any dpi: a button 20 wide in a window 365 wide goes to x 330.
QPoint DockButtonPosition(int windowWidth, int buttonWidth) {
    return QPoint(windowWidth - buttonWidth - 15, 2);
}

// The corner zones overlap the edge zones, so corners must be tested first. With border 5 and a
// 400 by 300 window, (395, 3) is TopRight; the edge tests alone would call it Right.
SizingHit SizingHitTest(QPoint point, QSize window, int border) {
    const int x = point.x();
    const int y = point.y();
    const int w = window.width();
    const int h = window.height();
    const int b = border;
    if (x < b && y < b)
        return SizingHit::TopLeft;
    if (x < 2 * b && y > h - 3 * b)
        return SizingHit::BottomLeft;
    if (x > w - 3 * b && y < 2 * b)
        return SizingHit::TopRight;
    if (x > w - 3 * b && y > h - 3 * b)
        return SizingHit::BottomRight;
    if (x < b)
        return SizingHit::Left;
    if (x > w - 2 * b)
        return SizingHit::Right;
    if (y < b)
        return SizingHit::Top;
    if (y > h - 2 * b)
        return SizingHit::Bottom;
    return SizingHit::Client;
}

// The empty set for Client is what DraggedBounds takes as moving the whole window.
Qt::Edges SizingEdges(SizingHit hit) {
    switch (hit) {
        case SizingHit::TopLeft:
            return Qt::TopEdge | Qt::LeftEdge;
        case SizingHit::BottomLeft:
            return Qt::BottomEdge | Qt::LeftEdge;
        case SizingHit::TopRight:
            return Qt::TopEdge | Qt::RightEdge;
        case SizingHit::BottomRight:
            return Qt::BottomEdge | Qt::RightEdge;
        case SizingHit::Left:
            return Qt::LeftEdge;
        case SizingHit::Right:
            return Qt::RightEdge;
        case SizingHit::Top:
            return Qt::TopEdge;
        case SizingHit::Bottom:
            return Qt::BottomEdge;
        case SizingHit::Client:
            break;
    }
    return {};
}

Qt::CursorShape SizingCursor(SizingHit hit) {
    switch (hit) {
        case SizingHit::TopLeft:
        case SizingHit::BottomRight:
            return Qt::SizeFDiagCursor;
        case SizingHit::TopRight:
        case SizingHit::BottomLeft:
            return Qt::SizeBDiagCursor;
        case SizingHit::Left:
        case SizingHit::Right:
            return Qt::SizeHorCursor;
        case SizingHit::Top:
        case SizingHit::Bottom:
            return Qt::SizeVerCursor;
        case SizingHit::Client:
            break;
    }
    return Qt::ArrowCursor;
}

QRect DraggedBounds(const QRect& start, Qt::Edges edges, QPoint delta, QSize minimum) {
    if (!edges)
        return start.translated(delta);
    int left = start.left();
    int top = start.top();
    // Right and bottom are one past the last pixel, so that widths are plain differences. With
    // left 100, width 200 and minimum width 34, dragging the left edge by 180 stops at 266 instead
    // of 280, and the right stays at 300.
    int right = start.left() + start.width();
    int bottom = start.top() + start.height();
    if (edges & Qt::LeftEdge)
        left = std::min(left + delta.x(), right - minimum.width());
    if (edges & Qt::RightEdge)
        right = std::max(right + delta.x(), left + minimum.width());
    if (edges & Qt::TopEdge)
        top = std::min(top + delta.y(), bottom - minimum.height());
    if (edges & Qt::BottomEdge)
        bottom = std::max(bottom + delta.y(), top + minimum.height());
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace kd
