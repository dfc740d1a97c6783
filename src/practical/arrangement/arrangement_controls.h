// What each arrangement icon and title-bar action of the practical test window does: its log
// line and the steps the window carries out in order (state writes, re-arrangements, Office
// placement, calls of the separate sample window and the window-hook reports, the scroll position
// of the question page and the preview timer).
#pragma once

#include "practical/arrangement/arrangement.h"
#include "practical/arrangement/layout_file.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <variant>
#include <vector>

namespace kd {

enum class ArrangementAction {
    LeftIconImgClick,
    BottomIconImgClick,
    ToiMimMaxImgClick,
    ShiagariMimMaxImgClick,
    TateImgClick,
    YokoImgClick,
    ShiagariOutBtnClick,
    PrintImgClick,
    MidashiTopPnlClick,
    TitleMouseDown,
    MidashiTopPnlMouseEnter,
    PreviewTimerTimer,
    WindowImgClick,
    SaveImgClick,
    LoadImgClick,
    SetScreenAlignStart,
};

// PreviewTimer's interval; the window's timer calls PreviewTimerTimer at it.
inline constexpr int kPreviewTimerMs = 500;

// ArrangeWindows(readLayout, applySizes), on the state as written so far.
struct Arrange {
    bool ReadLayout = false;
    bool ApplySizes = false;
    friend bool operator==(const Arrange&, const Arrange&) = default;
};

// The question page's vertical scroll offset, kept in MovWBScY around a re-arrangement and in
// PreWBScY across folding and preview.
enum class ScrollSlot { MovWBScY, PreWBScY };
struct SaveScroll {
    ScrollSlot Slot = ScrollSlot::MovWBScY;
    friend bool operator==(const SaveScroll&, const SaveScroll&) = default;
};
struct RestoreScroll {
    ScrollSlot Slot = ScrollSlot::MovWBScY;
    friend bool operator==(const RestoreScroll&, const RestoreScroll&) = default;
};

enum class WindowCall {
    PlaceOffice,      // PlaceOfficeWindow(0)
    SetSelfPosition,  // of the separate sample window
    SetDrawZSImage,   // of the separate sample window
    MoveSizeStart,    // the hook library reports Office moves again
    MoveSizeStop,     // … no longer
    StartPreviewTimer,
    StopPreviewTimer,
    BringToFront,         // BringWindowToFront of the practical test window
    StartSystemMove,      // release the mouse and move the window as by its caption
    ReselectViewerLists,  // the embedded viewer restores kind and number
    ReloadSampleImage,
};

struct SetWindowAutoFlg {
    bool Value = false;
    friend bool operator==(const SetWindowAutoFlg&, const SetWindowAutoFlg&) = default;
};

// Icon ids of PageWindowImg and Page1Img.
struct SetFitIcons {
    QString PageWindowImg;
    QString Page1Img;
    friend bool operator==(const SetFitIcons&, const SetFitIcons&) = default;
};

struct WriteLayout {
    std::vector<LayoutEntry> Entries;
    friend bool operator==(const WriteLayout&, const WriteLayout&) = default;
};

using ArrangementStep = std::variant<KeyWrite, Arrange, SaveScroll, RestoreScroll, WindowCall,
                                     SetWindowAutoFlg, SetFitIcons, WriteLayout>;

struct ControlEffect {
    QString LogLine;  // written first; empty: none
    std::vector<ArrangementStep> Steps;
};

// What the handlers read besides the state and the current arrangement.
struct ControlContext {
    ArrangementState State;
    StoredSizes Stored;
    ArrangementMetrics Metrics;
    QRect WorkArea;
    bool PreviewTimerActive = false;
    bool ResizeFlg = false;
    QPoint Pointer;               // on the screen, for PreviewTimerTimer
    QString DisplayMethod;        // 図・仕上り見本/表示方法, for SetScreenAlignStart
    bool SizeReadFlg = false;     // SetScreenAlignStart's argument
    SeparateWindowSize Separate;  // GetSelfSize of the separate window, for SaveImgClick
    ArrangementState LayoutConditions;  // layout.ini 条件, for LoadImgClick
};

ControlEffect ArrangementActionEffect(ArrangementAction action, const ControlContext& context,
                                      const Arrangement& current);

// Where the pointer keeps a preview open, on the screen.
QRect PreviewHotArea(const ArrangementState& state, const Arrangement& current, int frameWidth);

}  // namespace kd
