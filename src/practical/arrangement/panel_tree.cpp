/*
 * Holds the nesting of the panels and runs the dock layout down through it. RealignPanels starts
 * at the form, and LayOutChildren and RealignChildren then call each other until they reach panels
 * without children. Bounds are stored relative to the direct parent, so FormRect has to climb the
 * parents to get a position in the form. The child arrays and ParentPanel describe the same
 * nesting from opposite ends and must be changed together.
 */
#include "practical/arrangement/panel_tree.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

using P = Panel;

// The order within each child array is the order in which LayOutDocked receives the panels, so it
// is part of the layout and not just a listing.
constexpr Panel kFormChildren[] = {P::MainPnl, P::MSSlr, P::SubPnl};
constexpr Panel kMainChildren[] = {P::TitlePnl, P::MondaiWakuPnl, P::MainClearPnl};
constexpr Panel kTitleChildren[] = {P::MidashiTopPnl, P::MidashiPnl};
constexpr Panel kMondaiWakuChildren[] = {P::MondaiLPnl, P::MondaiTPnl, P::MondaiRPnl, P::MondaiBPnl,
                                         P::MondaiPnl};
constexpr Panel kMondaiChildren[] = {P::MondaiTitlePnl, P::MondaiNaiyoPnl};
// The filler lies outside the splitter, the sample pane takes the rest.
constexpr Panel kSubChildren[] = {P::SubClearPnl, P::SubSlr, P::ShiagariWakuPnl};
constexpr Panel kShiagariWakuChildren[] = {P::ShiagariLPnl, P::ShiagariTPnl, P::ShiagariRPnl,
                                           P::ShiagariBPnl, P::ShiagariPnl};
constexpr Panel kShiagariChildren[] = {P::ShiagariTitlePnl, P::ShiagariNaiyoPnl};

// Length of the longest child arrays, those of MondaiWakuPnl and ShiagariWakuPnl. It must grow
// with them, because LayOutChildren fills a buffer of this size without a bounds check.
constexpr std::size_t kMaxChildren = 5;

void LayOutChildren(PanelTree& tree, std::span<const Panel> children, const QRect& room) {
    // LayOutDocked takes one contiguous span, but siblings are not always neighbours in the tree:
    // MainPnl, MSSlr and SubPnl have other panels between them. They are therefore copied out,
    // laid out together and copied back.
    std::array<DockChild, kMaxChildren> buffer;
    for (std::size_t i = 0; i < children.size(); ++i)
        buffer[i] = tree[children[i]];
    LayOutDocked(room, std::span(buffer.data(), children.size()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The new bounds must be stored before the recursion, since RealignChildren reads the
        // parent's size from the tree. In the other order the inner panels would be fitted to the
        // old size.
        tree[children[i]] = buffer[i];
        if (!ChildPanels(children[i]).empty())
            RealignChildren(tree, children[i]);
    }
}

}  // namespace

// The switch has no default, so a compiler can warn about an enumerator without a name. A value
// outside the enumeration gives an empty string.
QString PanelName(Panel panel) {
    switch (panel) {
        case P::MainPnl:
            return u"MainPnl"_s;
        case P::TitlePnl:
            return u"TitlePnl"_s;
        case P::MidashiTopPnl:
            return u"MidashiTopPnl"_s;
        case P::MidashiPnl:
            return u"MidashiPnl"_s;
        case P::MondaiWakuPnl:
            return u"MondaiWakuPnl"_s;
        case P::MondaiLPnl:
            return u"MondaiLPnl"_s;
        case P::MondaiTPnl:
            return u"MondaiTPnl"_s;
        case P::MondaiRPnl:
            return u"MondaiRPnl"_s;
        case P::MondaiBPnl:
            return u"MondaiBPnl"_s;
        case P::MondaiPnl:
            return u"MondaiPnl"_s;
        case P::MondaiTitlePnl:
            return u"MondaiTitlePnl"_s;
        case P::MondaiNaiyoPnl:
            return u"MondaiNaiyoPnl"_s;
        case P::MainClearPnl:
            return u"MainClearPnl"_s;
        case P::MSSlr:
            return u"MSSlr"_s;
        case P::SubPnl:
            return u"SubPnl"_s;
        case P::SubClearPnl:
            return u"SubClearPnl"_s;
        case P::SubSlr:
            return u"SubSlr"_s;
        case P::ShiagariWakuPnl:
            return u"ShiagariWakuPnl"_s;
        case P::ShiagariLPnl:
            return u"ShiagariLPnl"_s;
        case P::ShiagariTPnl:
            return u"ShiagariTPnl"_s;
        case P::ShiagariRPnl:
            return u"ShiagariRPnl"_s;
        case P::ShiagariBPnl:
            return u"ShiagariBPnl"_s;
        case P::ShiagariPnl:
            return u"ShiagariPnl"_s;
        case P::ShiagariTitlePnl:
            return u"ShiagariTitlePnl"_s;
        case P::ShiagariNaiyoPnl:
            return u"ShiagariNaiyoPnl"_s;
    }
    return {};
}

// FormRect relies on this to climb, while the layout descends by ChildPanels. A panel listed under
// different parents in the two would be laid out in one place and reported in another.
std::optional<Panel> ParentPanel(Panel panel) {
    switch (panel) {
        case P::MainPnl:
        case P::MSSlr:
        case P::SubPnl:
            return std::nullopt;
        case P::TitlePnl:
        case P::MondaiWakuPnl:
        case P::MainClearPnl:
            return P::MainPnl;
        case P::MidashiTopPnl:
        case P::MidashiPnl:
            return P::TitlePnl;
        case P::MondaiLPnl:
        case P::MondaiTPnl:
        case P::MondaiRPnl:
        case P::MondaiBPnl:
        case P::MondaiPnl:
            return P::MondaiWakuPnl;
        case P::MondaiTitlePnl:
        case P::MondaiNaiyoPnl:
            return P::MondaiPnl;
        case P::SubClearPnl:
        case P::SubSlr:
        case P::ShiagariWakuPnl:
            return P::SubPnl;
        case P::ShiagariLPnl:
        case P::ShiagariTPnl:
        case P::ShiagariRPnl:
        case P::ShiagariBPnl:
        case P::ShiagariPnl:
            return P::ShiagariWakuPnl;
        case P::ShiagariTitlePnl:
        case P::ShiagariNaiyoPnl:
            return P::ShiagariPnl;
    }
    return std::nullopt;
}

// The spans point into constant arrays with static lifetime, so callers may keep them.
std::span<const Panel> ChildPanels(std::optional<Panel> parent) {
    if (!parent)
        return kFormChildren;
    switch (*parent) {
        case P::MainPnl:
            return kMainChildren;
        case P::TitlePnl:
            return kTitleChildren;
        case P::MondaiWakuPnl:
            return kMondaiWakuChildren;
        case P::MondaiPnl:
            return kMondaiChildren;
        case P::SubPnl:
            return kSubChildren;
        case P::ShiagariWakuPnl:
            return kShiagariWakuChildren;
        case P::ShiagariPnl:
            return kShiagariChildren;
        // Panels without children give an empty span, which ends the layout's recursion.
        default:
            return {};
    }
}

// Only the form's own children are offset by the border. A form of 800 by 600 with a border of 4
// gives them the room (4, 4) with size 792 by 592.
void RealignPanels(PanelTree& tree, QSize formSize, int borderWidth) {
    const QRect room(borderWidth, borderWidth, formSize.width() - 2 * borderWidth,
                     formSize.height() - 2 * borderWidth);
    LayOutChildren(tree, kFormChildren, room);
}

// Children are laid out from (0, 0) because their bounds are relative to the parent; its own
// position plays no part, so moving a panel without resizing it leaves its children's bounds
// valid.
void RealignChildren(PanelTree& tree, Panel parent) {
    const QRect& bounds = tree[parent].Bounds;
    LayOutChildren(tree, ChildPanels(parent), QRect(0, 0, bounds.width(), bounds.height()));
}

QRect FormRect(const PanelTree& tree, Panel panel) {
    QRect rect = tree[panel].Bounds;
    // Adds the corner of each ancestor in turn. A panel at (4, 4) inside one at (0, 30) inside
    // MainPnl at (4, 4) ends at (8, 38); the form's border is already in MainPnl's corner.
    for (std::optional<Panel> parent = ParentPanel(panel); parent; parent = ParentPanel(*parent))
        rect.translate(tree[*parent].Bounds.topLeft());
    return rect;
}

}  // namespace kd
