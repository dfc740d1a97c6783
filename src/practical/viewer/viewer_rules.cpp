/*
 * Holds the viewer's calculations and texts as functions without state, so that both copies of the
 * viewer follow the same rules. Drawing goes from ZoomPercent, which settles the percentage, to
 * PlacePicture, which turns it into size and position. A zoom click goes through ZoomStepStart and
 * ZoomAfterStep, and AxisAfterZoom then finds the scroll position for each axis. The remaining
 * functions turn stored texts into values and build labels, image names and log texts.
 */
#include "practical/viewer/viewer_rules.h"

#include "common/exam_files.h"
#include "common/rounding.h"

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kWindowText = u"WINDOW"_s;
const QString kPageText = u"PAGE"_s;
const QString kNoneText = u"NONE"_s;

// round(T(x)): truncated to a whole number (15 significant digits decide), as an integer.
int TruncatedInteger(double x) {
    return RoundHalfToEven(TruncateDigits(0, x));
}

}  // namespace

// The comparison is exact, so an empty, unknown or lower-case text counts as None, which means a
// free zoom.
FitMode FitModeOf(const QString& text) {
    if (text == kWindowText)
        return FitMode::Window;
    if (text == kPageText)
        return FitMode::Page;
    return FitMode::None;
}

QString FitModeText(FitMode mode) {
    switch (mode) {
        case FitMode::Window:
            return kWindowText;
        case FitMode::Page:
            return kPageText;
        case FitMode::None:
            break;
    }
    return kNoneText;
}

int ShownNumberOf(const QString& text) {
    return std::max(0, IniInteger(text, 0));
}

// No lower limit is set here; PlacePicture keeps a negative percentage from giving a negative
// size.
int ZoomOf(const QString& text) {
    return IniInteger(text, 100);
}

QString ViewerCaption(const QString& buttonName) {
    return buttonName.isEmpty() ? u"図・仕上り見本"_s : buttonName;
}

// The sample comes first and is therefore the kind selected by default; an empty name gets no
// entry.
QStringList KindEntries(const QString& sampleName, const QString& figureName) {
    QStringList entries;
    for (const QString& name : {sampleName, figureName}) {
        if (!name.isEmpty())
            entries.append(name);
    }
    return entries;
}

// Without a pattern, kind A and number 3 give "A:3". A pattern lacking the mark #数# gives the same
// label for each number.
QString NumberLabel(const QString& pattern, const QString& kindName, int number) {
    if (pattern.isEmpty())
        return kindName + u':' + QString::number(number);
    return QString(pattern).replace(u"#数#"_s, QString::number(number));
}

QStringList NumberLabels(const QString& pattern, const QString& kindName, int count) {
    QStringList labels;
    for (int number = 1; number <= count; ++number)
        labels.append(NumberLabel(pattern, kindName, number));
    return labels;
}

int ZoomPercent(FitMode mode, QSize area, QSize picture, int zoom, int verticalBarWidth) {
    if (mode == FitMode::None)
        return zoom;
    // Only a decoded picture is drawn; an empty one has no ratio to fit.
    if (picture.isEmpty())
        return 100;
    const double areaWidth = area.width();
    const double areaHeight = area.height();
    const double width = picture.width();
    const double height = picture.height();
    // Fits the width, and allows for the vertical bar if the height does not stay below the
    // area's. In an area of 400 by 300, a picture of 800 by 400 gives 50 %, as 200 is below 300.
    // One of 800 by 1000 would be 500 high, so with a bar of 20 it gets 380 * 100 / 800, cut to 47
    // %.
    if (mode == FitMode::Window) {
        const int percent = TruncatedInteger(areaWidth * 100 / width);
        if (TruncatedInteger(percent * height / 100) < areaHeight)
            return percent;
        return TruncatedInteger((areaWidth - verticalBarWidth) * 100 / width);
    }
    // Ratios in units of 1/10000.
    const int widthRatio = RoundHalfToEven(areaWidth / width * 10000);
    const int heightRatio = RoundHalfToEven(areaHeight / height * 10000);
    // The smaller ratio makes both sides fit: 800 by 1000 in 400 by 300 gives 5000 and 3000, hence
    // 30 %.
    return TruncatedInteger(std::min(widthRatio, heightRatio) * 100.0 / 10000);
}

PicturePlacement PlacePicture(ViewerCopy copy, QSize area, QSize picture, int percent) {
    double width = std::max(0.0, percent * double(picture.width()) / 100);
    double height = std::max(0.0, percent * double(picture.height()) / 100);
    bool centred = false;
    // The embedded copy drops fractions first and also centres a picture that fills the area
    // exactly; the detached one needs room to spare on both axes. At 50 %, a width of 333 is drawn
    // 166 wide when embedded and 166.5 when detached, while Size is 166 in both.
    if (copy == ViewerCopy::Embedded) {
        width = TruncateDigits(0, width);
        height = TruncateDigits(0, height);
        centred = area.width() >= width && area.height() >= height;
    } else {
        centred = area.width() > width && area.height() > height;
    }
    PicturePlacement placement;
    if (centred) {
        placement.Position = QPoint(RoundHalfToEven((area.width() - width) / 2),
                                    RoundHalfToEven((area.height() - height) / 2));
    }
    placement.Size = QSize(TruncatedInteger(width), TruncatedInteger(height));
    placement.Drawing = QRectF(0, 0, width, height);
    return placement;
}

int ZoomStepStart(FitMode mode, int lastFitPercent, int zoom) {
    return mode == FitMode::None ? zoom : lastFitPercent;
}

int ZoomAfterStep(ZoomButton button, int percent) {
    switch (button) {
        case ZoomButton::Minus:
            // Never falls to 0: 15 becomes 5, but 10 becomes 1, and Plus then leads to 11.
            return percent - 10 <= 0 ? 1 : percent - 10;
        case ZoomButton::Standard:
            return 100;
        case ZoomButton::Plus:
            break;
    }
    return percent + 10;
}

AxisView AxisAfterZoom(const AxisView& before, int area, int view, int newSize, bool toStart) {
    if (newSize < area)
        return {RoundHalfToEven((area - newSize) / 2.0), newSize, 0};
    // A size of 0 or less has no middle to keep and would spoil the division below.
    if (toStart || before.Size <= 0)
        return {0, newSize, 0};
    // Keeps the point in the middle of the view there after the change. With scroll 100, view 400
    // and size 800 the middle is 300; at size 1000 it moves to 375, so the scroll becomes 175. The
    // clamp holds it between 0 and newSize - view.
    const double middle = before.Scroll + view / 2.0 - before.Offset;
    const int scroll = RoundHalfToEven(middle * newSize / before.Size - view / 2.0);
    return {0, newSize, std::clamp(scroll, 0, std::max(0, newSize - view))};
}

ScrollBarNeeds ScrollBarsNeeded(QSize area, QSize content, int barExtent) {
    ScrollBarNeeds needs;
    needs.Horizontal = content.width() > area.width();
    needs.Vertical = content.height() > area.height();
    // One bar takes room from the other direction. In an area of 300 by 200 with bars of 16,
    // content of 400 by 190 needs the horizontal bar, which leaves 184 of height, so the vertical
    // one is needed too.
    if (needs.Horizontal && !needs.Vertical)
        needs.Vertical = content.height() > area.height() - barExtent;
    if (needs.Vertical && !needs.Horizontal)
        needs.Horizontal = content.width() > area.width() - barExtent;
    return needs;
}

// QComboBox takes -1 as no selection.
int RestoredNumberIndex(int number, int count) {
    return number >= 0 && number < count ? number : -1;
}

FitButtonLook FitButtonsFor(FitMode mode) {
    return {mode == FitMode::Window, mode == FitMode::Page};
}

QString FitImageFile(FitMode button, bool on) {
    const QString name = button == FitMode::Page ? u"page1"_s : u"pagewindow"_s;
    return name + (on ? u"_on.png"_s : u"_off.png"_s);
}

// Only the direction counts, not the distance: 120 gives -1 and -120 gives 1. A purely sideways
// turn gives 0.
int WheelLines(QPoint angleDelta) {
    if (angleDelta.y() == 0 && angleDelta.x() != 0)
        return 0;
    return angleDelta.y() > 0 ? -1 : 1;
}

bool WheelScrollsArea(ViewerCopy copy, bool overPicture) {
    return copy == ViewerCopy::Embedded || overPicture;
}

QString ViewerLogText(ViewerCopy copy, const QString& action) {
    return (copy == ViewerCopy::Detached ? u"KDSM0010："_s : u"KDMainZ：図・仕上り見本＞"_s) +
           action;
}

QString IconClickText(const QString& hint) {
    return hint + u"アイコンをクリック"_s;
}

}  // namespace kd
