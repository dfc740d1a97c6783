// Saving the window layout to layout.ini and what a load puts back.
#pragma once

#include "practical/arrangement/arrangement.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace kd {

struct LayoutEntry {
    QString Section;
    QString Key;
    QString Value;
    friend bool operator==(const LayoutEntry&, const LayoutEntry&) = default;
};

// GetSelfSize of the separate sample window: its bounds and its sample area's size.
struct SeparateWindowSize {
    QRect Bounds;
    QSize SampleArea;
};

// The entries of layout.ini in file order: window, TitlePnl and MainPnl bounds; SubPnl and the
// sample pane, or the separate window when the sample is shown there; then the seven state keys.
std::vector<LayoutEntry> LayoutFileEntries(const ArrangementState& state,
                                           const Arrangement& current,
                                           const SeparateWindowSize& separate);

}  // namespace kd
