// The panels of the practical test window and how they nest; their alignment, bounds and
// visibility, laid out with the dock layout.
#pragma once

#include "practical/arrangement/dock_layout.h"

#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace kd {

// Control names of the form design; ShiagariNaiyoPnl is the sample viewer below its title bar.
enum class Panel {
    MainPnl,
    TitlePnl,
    MidashiTopPnl,
    MidashiPnl,
    MondaiWakuPnl,
    MondaiLPnl,
    MondaiTPnl,
    MondaiRPnl,
    MondaiBPnl,
    MondaiPnl,
    MondaiTitlePnl,
    MondaiNaiyoPnl,
    MainClearPnl,
    MSSlr,
    SubPnl,
    SubClearPnl,
    SubSlr,
    ShiagariWakuPnl,
    ShiagariLPnl,
    ShiagariTPnl,
    ShiagariRPnl,
    ShiagariBPnl,
    ShiagariPnl,
    ShiagariTitlePnl,
    ShiagariNaiyoPnl,
};
inline constexpr int kPanelCount = 25;

QString PanelName(Panel panel);
// Empty for the form's own children.
std::optional<Panel> ParentPanel(Panel panel);
// In layout order: the form's own children for an empty parent.
std::span<const Panel> ChildPanels(std::optional<Panel> parent);

struct PanelTree {
    std::array<DockChild, kPanelCount> Panels{};
    DockChild& operator[](Panel panel) { return Panels[static_cast<std::size_t>(panel)]; }
    const DockChild& operator[](Panel panel) const {
        return Panels[static_cast<std::size_t>(panel)];
    }
    friend bool operator==(const PanelTree&, const PanelTree&) = default;
};

// Lays out the whole tree in a form of formSize whose border is borderWidth thick.
void RealignPanels(PanelTree& tree, QSize formSize, int borderWidth);
// Lays out the panels inside `parent` again, at its current bounds.
void RealignChildren(PanelTree& tree, Panel parent);
// The panel's rectangle from the form's top-left corner.
QRect FormRect(const PanelTree& tree, Panel panel);

}  // namespace kd
