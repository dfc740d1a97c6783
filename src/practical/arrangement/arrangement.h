// One arrangement of the practical test window: everything the window applies after a layout, and
// the layout engine ArrangeWindows that computes it from the state, the stored sizes and the
// display.
#pragma once

#include "practical/arrangement/arrangement_metrics.h"
#include "practical/arrangement/arrangement_state.h"
#include "practical/arrangement/pane_looks.h"
#include "practical/arrangement/panel_tree.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace kd {

// Icon ids of the icon table for the state icons.
struct StateIcons {
    QString PrintImg;           // "10" fix bottom, "12" fix left, "11" fold bottom, "13" fold left
    QString ToiMimMaxImg;       // "03" collapse, "05" open
    QString ShiagariMimMaxImg;  // "09" dock back, "04" collapse, "06" open
    QString WindowImg;          // "23" to side by side, "24" to overlapping
    bool ShiagariOutBtnVisible = false;
    bool TateImgVisible = true;
    bool YokoImgVisible = true;
    friend bool operator==(const StateIcons&, const StateIcons&) = default;
};

// Limits of sizing by the user.
struct TrackingLimits {
    int MimSizeWidth = 0;
    int MimSizeHeight = 0;
    int MaxSizeWidth = 0;
    int MaxSizeHeight = 0;
    friend bool operator==(const TrackingLimits&, const TrackingLimits&) = default;
};

// Range of the window's top-left corner while WindowAutoFlg is set.
struct MoveClamp {
    int MimPosX = 0;
    int MimPosY = 0;
    int MaxPosX = 0;
    int MaxPosY = 0;
    friend bool operator==(const MoveClamp&, const MoveClamp&) = default;
};

struct SeparateWindowPlacement {
    bool Shown = false;
    std::optional<QRect> Bounds;  // empty: the separate window stays where it is
    friend bool operator==(const SeparateWindowPlacement&,
                           const SeparateWindowPlacement&) = default;
};

struct Arrangement {
    int BorderWidth = 0;
    QRect FormBounds;  // on the screen
    TrackingLimits Tracking;
    MoveClamp Clamp;
    bool WindowAutoFlg = true;
    QString PositionKbn;
    StateIcons Icons;
    PanelTree Panels;  // parent-relative bounds, laid out for FormBounds and BorderWidth
    PaneLooks Looks;
    LookPlaces Places;
    QRect WorkArea;         // the work area it was arranged on
    CaptionSizes Captions;  // the caption sizes it was arranged with
    SeparateWindowPlacement Separate;
    std::vector<QPoint> Region;  // polygon from the window's top-left corner; empty: no region
    friend bool operator==(const Arrangement&, const Arrangement&) = default;
};

struct ArrangeInput {
    ArrangementState State;
    StoredSizes Stored;
    LayoutFileSizes Layout;   // used only with ReadLayout
    bool ReadLayout = false;  // take the sizes from layout.ini
    bool ApplySizes = false;  // take the sizes from the stored ones or the defaults
    QRect WorkArea;
    ArrangementMetrics Metrics;
    CaptionSizes Captions;
};

// The window as created, before its first arrangement.
Arrangement DesignArrangement(const ArrangementMetrics& metrics);

// ArrangeWindows(readLayout, applySizes): `current` is what the window shows now (the previous
// arrangement with the user's moves, sizings and splitter drags since); what an arrangement does
// not set stays as it is there. Side by side, the position is already held in the move clamp.
// The window then applies the result and redraws the embedded sample image.
Arrangement ArrangeWindows(const ArrangeInput& input, const Arrangement& current);

// The window's shape: the L-shapes of left dock with the sample below the Office window and of
// bottom dock with the sample beside it; none otherwise.
std::vector<QPoint> WindowRegion(const ArrangementState& state, const Arrangement& arrangement,
                                 const ArrangementMetrics& metrics);

// The panels laid out again, and the captions and icons placed again, after the window or one
// panel changed size.
void MoveForm(Arrangement& arrangement, const QRect& formBounds, const ArrangementMetrics& metrics);
void ResizePanel(Arrangement& arrangement, Panel panel, std::optional<int> width,
                 std::optional<int> height, const ArrangementMetrics& metrics);

// What the Office window placement reads of the practical test window.
struct OfficePlacementInputs {
    QRect FormBounds;
    int BorderWidth = 0;
    QSize MainPnl;
    QSize SubPnl;
    int SubSlrTop = 0;
    int SubSlrWidth = 0;
    QSize SubClearPnl;
    int ShiagariWakuPnlWidth = 0;
    friend bool operator==(const OfficePlacementInputs&, const OfficePlacementInputs&) = default;
};

OfficePlacementInputs PlacementInputs(const Arrangement& arrangement);

}  // namespace kd
