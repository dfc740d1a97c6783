// The frame strips around the question and sample panes: thickness and visibility per arrangement.
#pragma once

#include "practical/arrangement/arrangement_state.h"
#include "practical/arrangement/panel_tree.h"

#include <array>

namespace kd {

// MondaiLPnl, MondaiTPnl, MondaiRPnl, MondaiBPnl, ShiagariLPnl, ShiagariTPnl, ShiagariRPnl,
// ShiagariBPnl.
inline constexpr std::array<Panel, 8> kFrameStripPanels = {
    Panel::MondaiLPnl,   Panel::MondaiTPnl,   Panel::MondaiRPnl,   Panel::MondaiBPnl,
    Panel::ShiagariLPnl, Panel::ShiagariTPnl, Panel::ShiagariRPnl, Panel::ShiagariBPnl,
};

struct FrameStrip {
    int Thickness = 0;  // width of a left or right strip, height of a top or bottom one
    bool Visible = false;
    friend bool operator==(const FrameStrip&, const FrameStrip&) = default;
};

using FrameStrips = std::array<FrameStrip, 8>;

// wide = DPI_DEF_WAKU_SIZE, narrow = DPI_DEF_WAKU_SIZE − DPI_SELF_BORDER.
FrameStrips FrameStripsFor(const ArrangementState& state, int wide, int narrow);

}  // namespace kd
