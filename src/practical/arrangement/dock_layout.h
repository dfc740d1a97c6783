// Docking of child panels inside a parent, the way the form designs lay out their panels.
#pragma once

#include <QRect>

#include <span>

namespace kd {

enum class DockAlign { Top, Bottom, Left, Right, Client, None };

struct DockChild {
    DockAlign Align = DockAlign::None;
    // Parent-relative. An aligned child keeps its height (top, bottom) or width (left, right) and
    // gets the rest from the layout; a None child keeps all of it.
    QRect Bounds;
    bool Visible = true;
    friend bool operator==(const DockChild&, const DockChild&) = default;
};

// Lays the visible children out inside `room`: first every top-aligned child, then bottom, left,
// right and client ones, each class in the order given. Each takes its strip from the room that
// is left (at its own thickness, even when the room is smaller); a client child fills what remains.
// Spans never go below 0. Hidden and None children keep their bounds.
void LayOutDocked(const QRect& room, std::span<DockChild> children);

}  // namespace kd
