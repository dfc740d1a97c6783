/*
 * Computes where captions and icons sit inside their title panels, without touching any widget.
 * PlaceLooks reads the title panels' sizes from the tree, so the panels must be laid out before it
 * is called. The header is placed by its own three cases, while both panes share PaneCaption and
 * PaneIcons.
 */
#include "practical/arrangement/pane_looks.h"

#include "common/rounding.h"

#include <algorithm>
#include <vector>

namespace kd {
namespace {

constexpr int kIconGap = 5;

CaptionPlace PaneCaption(PaneLook look, QSize titlePanel, QSize caption) {
    if (look == PaneLook::SideStrip) {
        // The longer side counts as the caption's run, whichever way it was measured. With a panel
        // 200 high and a caption of 60 by 16, y is 200 - 60 - 9 = 131, which leaves 9 pixels below
        // the caption.
        const int extent = std::max(caption.width(), caption.height());
        return {QPoint(4, titlePanel.height() - extent - 9), std::nullopt, true};
    }
    return {QPoint(9, 4), std::nullopt, false};
}

// Icons of a title bar from the right end leftwards, or on a side strip from the top downwards.
std::vector<QRect> PaneIcons(PaneLook look, QSize titlePanel, int count, int icon) {
    std::vector<QRect> icons;
    if (look == PaneLook::SideStrip) {
        const int left = RoundHalfToEven((titlePanel.width() - icon) / 2.0);
        for (int i = 0; i < count; ++i)
            icons.emplace_back(left, kIconGap + i * (icon + kIconGap), icon, icon);
        return icons;
    }
    const int top = RoundHalfToEven((titlePanel.height() - icon) / 2.0);
    // Each icon takes its own width plus one gap. In a panel 300 wide with icons of 16, the first
    // starts at 279 and the second at 258, each followed by 5 free pixels.
    for (int i = 0; i < count; ++i)
        icons.emplace_back(titlePanel.width() - (i + 1) * (icon + kIconGap), top, icon, icon);
    return icons;
}

}  // namespace

LookPlaces PlaceLooks(const LookInputs& in, const PanelTree& panels, const ArrangementMetrics& m) {
    const int icon = m.SmallIcon;
    const int th = m.DPI_TITLE_HEIGHT;
    LookPlaces places;
    switch (in.Looks.Header) {
        case HeaderLook::Open: {
            const int width = panels[Panel::MidashiTopPnl].Bounds.width();
            places.PrintImg =
                QRect(width - icon - in.Looks.PrintImgGap, (th - icon) / 2, icon, icon);
            places.TitleLbl = {QPoint(12, 2), std::nullopt, false};
            break;
        }
        case HeaderLook::FoldedHorizontal: {
            places.PrintImg = QRect(4, (th - icon) / 2, icon, icon);
            // The caption starts after the icon and takes what is left of MaxSizeWidth: an icon of
            // 16 gives a left of 26 and a width of MaxSizeWidth - 26.
            const int left = places.PrintImg.x() + icon + 6;
            places.TitleLbl = {QPoint(left, 4), QSize(in.MaxSizeWidth - left, 16), false};
            break;
        }
        case HeaderLook::FoldedVertical: {
            places.PrintImg = QRect((m.DPI_TITLE_WIDTH - icon) / 2, 4, icon, icon);
            const int top = places.PrintImg.y() + icon + 1;
            places.TitleLbl = {QPoint(4, top),
                               QSize(16, in.WorkAreaHeight + 2 * in.BorderWidth - top), true};
            break;
        }
    }

    const QSize mondaiTitle = panels[Panel::MondaiTitlePnl].Bounds.size();
    places.MondaiTitleLbl = PaneCaption(in.Looks.Mondai, mondaiTitle, in.Captions.MondaiTitleLbl);
    places.ToiMimMaxImg = PaneIcons(in.Looks.Mondai, mondaiTitle, 1, icon)[0];

    const QSize shiagariTitle = panels[Panel::ShiagariTitlePnl].Bounds.size();
    places.ShiagariTitleLbl =
        PaneCaption(in.Looks.Shiagari, shiagariTitle, in.Captions.ShiagariTitleLbl);
    // The count must match the indices read below: three icons side by side, otherwise two.
    // Rectangles that are not assigned stay null from the default construction of LookPlaces.
    const std::vector<QRect> icons =
        PaneIcons(in.Looks.Shiagari, shiagariTitle, in.SideBySide ? 3 : 2, icon);
    places.ShiagariMimMaxImg = icons[0];
    if (in.SideBySide) {
        places.YokoImg = icons[1];
        places.TateImg = icons[2];
    } else {
        places.ShiagariOutBtn = icons[1];
    }
    return places;
}

}  // namespace kd
