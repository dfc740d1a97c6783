// How the frameless practical test window reacts while the candidate sizes or moves it: the move
// clamp, the hit test of its border, the splitters and the corrections after a resize.
#pragma once

#include "practical/arrangement/arrangement.h"
#include "practical/viewer/sample_window_rules.h"

#include <QPoint>
#include <QSize>

#include <optional>

namespace kd {

// Side by side the window's top-left corner stays within the clamp, wherever it is put.
QPoint ClampWindowPosition(QPoint position, const MoveClamp& clamp, bool windowAutoFlg);

// The tracking limits bind only the user, but the window system holds every size of the window
// within the limits it is given, the program's own sizes too: those limits take in the size the
// program gives the window. A maximum of 0 is no limit.
TrackingLimits WindowSizeLimits(const TrackingLimits& tracking, QSize formSize);

// Window managers may push a window the program sizes back into the work area when it grows past
// the work area from an edge that stays where it was (openbox does). Such a window first goes to
// the target's size a few pixels off the target, where no edge stays, and from there moves into
// place, which they take as asked. Empty when the window can go to the target at once.
std::optional<QRect> PlacementDetour(const QRect& current, const QRect& target,
                                     const QRect& workArea);

// What a press at `point` (from the window's top-left corner) does. The border is the sizing
// frame by the rule of the separate sample window's border; inside it a splitter takes the mouse
// and the rest of the window's own area moves the window as its caption would.
struct WindowHit {
    SizingHit Border = SizingHit::Client;  // the corner or edge pressed, Client inside the frame
    bool OnSplitter = false;               // inside the frame, on a splitter
    friend bool operator==(const WindowHit&, const WindowHit&) = default;
};

WindowHit HitTest(QPoint point, QSize formSize, int borderWidth, bool overSplitter);

enum class Splitter { MSSlr, SubSlr };

// The panel a splitter sizes and in which direction: MSSlr sizes MainPnl, SubSlr the filler
// beside the sample pane.
struct SplitterTarget {
    Panel Sized = Panel::MainPnl;
    bool Width = true;  // false: the height
    friend bool operator==(const SplitterTarget&, const SplitterTarget&) = default;
};

struct SplitterDrag {
    std::optional<SplitterTarget> Live;  // the size applied while dragging, in the L-shapes
    bool FollowWindowShape = false;      // region, Office placement and sample redraw follow
    friend bool operator==(const SplitterDrag&, const SplitterDrag&) = default;
};

// OnSlrCanResize: ResizeFlg is set by every call; the proposal is always accepted.
SplitterDrag DragSplitter(const ArrangementState& state, Splitter splitter);

// The least size a splitter leaves the panel it sizes and the room beyond it.
inline constexpr int kSplitterMinSize = 30;

// The panel a splitter sizes, the one beside it on its aligned side (MainPnl for MSSlr, the
// filler SubClearPnl for SubSlr), across for a vertical bar, in height for a horizontal one.
SplitterTarget SplitterSizes(const Arrangement& arrangement, Splitter splitter);

// The size a splitter proposes for its panel while it is dragged: the panel's size when the
// splitter was pressed (`pressedSize`) changed by how far the pointer has moved since, towards
// the splitter's aligned side, kept between kSplitterMinSize and what leaves kSplitterMinSize of
// the room its parent has for panels of that direction.
int ProposedSplitterSize(const Arrangement& arrangement, Splitter splitter, int pressedSize,
                         QPoint pointerOffset);

// Where the splitter's bar is drawn while it is dragged without sizing its panel live: where the
// proposed size would put it.
QRect DraggedSplitterBar(const Arrangement& arrangement, Splitter splitter, int proposedSize);

// The zoom buttons' places in the panes' toolbars, from the window.
struct PaneToolbars {
    int MondaiBtnTitleHeight = 0;  // MondaiBtnTitlePnl
    int Mondai100Left = 0;         // Mondai100Img
    int Mondai100Width = 0;
    int ShiagariBtnTitleHeight = 0;  // ShiagariBtnTitlePnl
    int Shiagari100Left = 0;         // Shiagari100Img
    int Shiagari100Width = 0;
};

struct SplitterRelease {
    std::optional<int> MainWidth;  // MainPnl corrected so that both panes keep their buttons
    std::optional<int> MainHeight;
    bool ApplyRegion = false;  // the L-shapes
    // Always: place the Office window, redraw the sample image, clear ResizeFlg.
    friend bool operator==(const SplitterRelease&, const SplitterRelease&) = default;
};

// OnSlrMoved, with the panels as the splitter left them.
SplitterRelease ReleaseSplitter(const ArrangementState& state, const Arrangement& arrangement,
                                const PaneToolbars& toolbars, const ArrangementMetrics& metrics);

// FormResize side by side: a stacked sample strip squeezed to its title makes the window as high
// as its content; a beside sample column too narrow widens it. Empty: the window stays. Either
// way the Office window is placed and a fitted sample image redrawn.
std::optional<QRect> FormResizeCorrection(const ArrangementState& state,
                                          const Arrangement& arrangement, const QRect& workArea,
                                          const ArrangementMetrics& metrics);

}  // namespace kd
