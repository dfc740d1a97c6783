// Rules of the figure and finished-sample viewer: number labels, the zoom percentage, where the
// picture lies in its area, the zoom and fit buttons and restoring the selection.
#pragma once

#include "knowledge/test_window_rules.h"

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kd {

// The viewer exists twice: as the separate window and embedded in the practical test window.
enum class ViewerCopy { Detached, Embedded };

// 表示方法: fit to the width of the picture area, fit the whole picture into it, or fixed zoom.
enum class FitMode { Window, Page, None };

// "WINDOW" and "PAGE"; any other text is the fixed zoom.
FitMode FitModeOf(const QString& text);
QString FitModeText(FitMode mode);

// 表示番号 as an index: 0 when it is not a number or negative.
int ShownNumberOf(const QString& text);
// 倍率 as a percentage: 100 when it is not a number.
int ZoomOf(const QString& text);

// The title: 見本ボタン名, or "図・仕上り見本" when that is empty.
QString ViewerCaption(const QString& buttonName);
// The kind list: the sample kind first, then the figure kind, each only when it has a name.
QStringList KindEntries(const QString& sampleName, const QString& figureName);
// The pattern with every "#数#" replaced by the number; without a pattern, kind name + ":" +
// number.
QString NumberLabel(const QString& pattern, const QString& kindName, int number);
// The labels of pictures 1 … count.
QStringList NumberLabels(const QString& pattern, const QString& kindName, int count);

// The percentage the picture is drawn at in an area of `area` pixels (scroll bars included):
// fitted to the width (room left for a vertical scroll bar of `verticalBarWidth` when the picture
// would be as high as the area or higher), fitted whole, or `zoom` for the fixed zoom.
int ZoomPercent(FitMode mode, QSize area, QSize picture, int zoom, int verticalBarWidth);

// The picture control inside its area: its place with the area scrolled to the start, its size,
// and the rectangle of the control the picture is drawn into.
struct PicturePlacement {
    QPoint Position;
    QSize Size;
    QRectF Drawing;
};
// The separate window keeps the exact scaled size for centring and drawing; the embedded copy
// truncates it first and also centres a picture exactly as large as the area.
PicturePlacement PlacePicture(ViewerCopy copy, QSize area, QSize picture, int percent);

// The percentage a zoom button starts from: the last fit while fitting, else the fixed zoom.
int ZoomStepStart(FitMode mode, int lastFitPercent, int zoom);
// Minus takes 10 off but never below 1, plus adds 10 without a limit, 100% sets 100.
int ZoomAfterStep(ZoomButton button, int percent);

// The picture along one axis of its area: its offset in the scrolled content, its size and the
// scroll position.
struct AxisView {
    int Offset = 0;
    int Size = 0;
    int Scroll = 0;
};
// After a zoom step, or a new picture at a fixed zoom: a picture shorter than the area is centred
// in it; otherwise it starts at the content's origin and the point that lay in the middle of the
// `view` pixels the area shows stays in the middle (the start of the picture for `toStart`, and
// when there was no picture before).
AxisView AxisAfterZoom(const AxisView& before, int area, int view, int newSize, bool toStart);

// The scroll bars a content of `content` needs in an area of `area` pixels, when each bar takes
// `barExtent` pixels of the other direction.
struct ScrollBarNeeds {
    bool Horizontal = false;
    bool Vertical = false;
};
ScrollBarNeeds ScrollBarsNeeded(QSize area, QSize content, int barExtent);

// The entry to select for a stored number: the number within the list, else none (-1).
int RestoredNumberIndex(int number, int count);

// Which fit button shows its "on" image.
struct FitButtonLook {
    bool WidthOn = false;
    bool PageOn = false;
};
FitButtonLook FitButtonsFor(FitMode mode);
// The picture of a fit button below system/Image/: PageWindowImg ("WINDOW") shows
// "pagewindow_on.png" or "pagewindow_off.png", Page1Img ("PAGE") "page1_on.png" or "page1_off.png".
QString FitImageFile(FitMode button, bool on);
// ShiagariMimMaxImg of the separate window: docks the viewer back.
inline constexpr char16_t kDockImage[] = u"ShitaBtn.png";

// Lines one wheel message scrolls the picture area: one up (-1) for a positive delta, one down for
// a zero or negative one; a sideways tilt alone scrolls nothing.
int WheelLines(QPoint angleDelta);
// Whether the wheel scrolls the picture area: the separate window only over the picture itself,
// the embedded copy anywhere over the area.
bool WheelScrollsArea(ViewerCopy copy, bool overPicture);

// The operation-log line of a viewer action ("KDSM0010：…" or "KDMainZ：図・仕上り見本＞…").
QString ViewerLogText(ViewerCopy copy, const QString& action);
// An image button's action: its hint + "アイコンをクリック".
QString IconClickText(const QString& hint);

}  // namespace kd
