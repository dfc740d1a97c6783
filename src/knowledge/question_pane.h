// The question pane both test windows share: the page zoom, the overlay that keeps the page from
// taking the mouse, and the scripts the pane runs in the page.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace kd {

inline constexpr int kMinZoom = 50;
inline constexpr int kMaxZoom = 200;
inline constexpr int kZoomStep = 10;

enum class ZoomButton { Minus, Plus, Standard };

// The zoom after a press; the limits stop a press without a change.
int ZoomAfter(ZoomButton button, int zoomRitu);
// The image control of each button: 20 × 20 at 96 DPI, 28 × 20 for 100%.
QSize ZoomImageSize(ZoomButton button, int dpi);
// The button's picture below system/Image/: "minus.png", "plus.png", "percent100.png".
QString ZoomImageFile(ZoomButton button);

// The scroll bars the page shows, in pixels of the browser (0 when absent).
struct PageScrollBars {
    int VerticalWidth = 0;
    int HorizontalHeight = 0;
};

// The overlay lies over the browser but leaves the page's scroll bars free, so the candidate can
// still drag them while the page itself takes no mouse input.
QRect OverlayGeometry(const QRect& browser, const PageScrollBars& bars);

// The page asks for [vertical bar width, horizontal bar height].
QString ScrollBarsScript();
// Sets the body's style zoom to zoomRitu ÷ 100.
QString ZoomScript(int zoomRitu);
// Puts folderName as plain text into the first element named "FOLDER"; the name cannot become
// markup or script.
QString FolderNameScript(const QString& folderName);
// Scrolls the page by lines (negative upward), as one wheel notch does.
QString ScrollLinesScript(int lines);

}  // namespace kd
