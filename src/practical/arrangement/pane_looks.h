// The looks of the header and the two panes, and where their captions and icons go.
#pragma once

#include "practical/arrangement/arrangement_metrics.h"
#include "practical/arrangement/panel_tree.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace kd {

// Open: title bar on top, content shown. TitleBar: the same with the content hidden. SideStrip:
// the title bar stands on the left edge with a vertical caption, the content hidden.
enum class PaneLook { Open, TitleBar, SideStrip };
// The header (MidashiTopPnl) over the time display, or folded to a strip along the bottom
// (horizontal) or the left edge (vertical).
enum class HeaderLook { Open, FoldedHorizontal, FoldedVertical };

struct PaneLooks {
    HeaderLook Header = HeaderLook::Open;
    int PrintImgGap = 5;  // distance of PrintImg from the right end of an open header
    PaneLook Mondai = PaneLook::Open;
    PaneLook Shiagari = PaneLook::Open;
    friend bool operator==(const PaneLooks&, const PaneLooks&) = default;
};

// Natural sizes of the captions in their font, measured by the window.
struct CaptionSizes {
    QSize TitleLbl;
    QSize MondaiTitleLbl;
    QSize ShiagariTitleLbl;
    friend bool operator==(const CaptionSizes&, const CaptionSizes&) = default;
};

struct CaptionPlace {
    QPoint Pos;
    std::optional<QSize> Size;  // empty: the caption keeps its natural size
    bool Vertical = false;
    friend bool operator==(const CaptionPlace&, const CaptionPlace&) = default;
};

// Positions inside the title panel that holds each control; a hidden icon gets a null rectangle.
struct LookPlaces {
    CaptionPlace TitleLbl;
    QRect PrintImg;
    CaptionPlace MondaiTitleLbl;
    QRect ToiMimMaxImg;
    CaptionPlace ShiagariTitleLbl;
    QRect ShiagariMimMaxImg;
    QRect YokoImg;
    QRect TateImg;
    QRect ShiagariOutBtn;
    friend bool operator==(const LookPlaces&, const LookPlaces&) = default;
};

struct LookInputs {
    PaneLooks Looks;
    bool SideBySide =
        true;  // the sample title bar then holds YokoImg and TateImg, else ShiagariOutBtn
    int MaxSizeWidth = 0;
    int WorkAreaHeight = 0;
    int BorderWidth = 0;
    CaptionSizes Captions;
};

LookPlaces PlaceLooks(const LookInputs& inputs, const PanelTree& panels,
                      const ArrangementMetrics& metrics);

}  // namespace kd
