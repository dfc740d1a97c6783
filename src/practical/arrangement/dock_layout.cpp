/*
 * Shrinks a rectangle from its four edges as aligned children take their strips, then gives the
 * rest to the client children.
 */
#include "practical/arrangement/dock_layout.h"

#include <algorithm>

namespace kd {

void LayOutDocked(const QRect& room, std::span<DockChild> children) {
    int left = room.x();
    int top = room.y();
    // The edges are exclusive, x plus width. QRect::right() and bottom() lie one pixel less, and
    // using them would lose a pixel here.
    int right = room.x() + room.width();
    int bottom = room.y() + room.height();
    // Oversized strips can push the edges past each other. In a room 10 high, a top child of 26
    // moves top to 26, and a client below it gets height 0 instead of -16.
    const auto across = [&] { return std::max(0, right - left); };
    const auto down = [&] { return std::max(0, bottom - top); };
    for (DockAlign pass : {DockAlign::Top, DockAlign::Bottom, DockAlign::Left, DockAlign::Right,
                           DockAlign::Client}) {
        for (DockChild& child : children) {
            if (!child.Visible || child.Align != pass)
                continue;
            const int width = child.Bounds.width();
            const int height = child.Bounds.height();
            switch (pass) {
                case DockAlign::Top:
                    child.Bounds = QRect(left, top, across(), height);
                    top += height;
                    break;
                case DockAlign::Bottom:
                    child.Bounds = QRect(left, bottom - height, across(), height);
                    bottom -= height;
                    break;
                case DockAlign::Left:
                    child.Bounds = QRect(left, top, width, down());
                    left += width;
                    break;
                case DockAlign::Right:
                    child.Bounds = QRect(right - width, top, width, down());
                    right -= width;
                    break;
                case DockAlign::Client:
                    // No edge moves here, so several visible client children all get the same
                    // rectangle.
                    child.Bounds = QRect(left, top, across(), down());
                    break;
                case DockAlign::None:
                    break;
            }
        }
    }
}

}  // namespace kd
