/*
 * Computes the zoom steps, button images and overlay rectangle of the question pane, and builds
 * the JavaScript for its page. The functions hold no state and run nothing: they return values and
 * script text for the caller to apply. The two sizes that ScrollBarsScript yields in the page are
 * those OverlayGeometry subtracts.
 */
#include "knowledge/question_pane.h"

#include "common/rounding.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kd {
using namespace Qt::StringLiterals;

// The limit is tested before the step, so zoomRitu should be a multiple of 10: from 60, Minus
// gives 50, and the next press leaves 50.
int ZoomAfter(ZoomButton button, int zoomRitu) {
    switch (button) {
        case ZoomButton::Minus:
            return zoomRitu <= kMinZoom ? zoomRitu : zoomRitu - kZoomStep;
        case ZoomButton::Plus:
            return zoomRitu >= kMaxZoom ? zoomRitu : zoomRitu + kZoomStep;
        case ZoomButton::Standard:
            return 100;
    }
    return zoomRitu;
}

QSize ZoomImageSize(ZoomButton button, int dpi) {
    // Dividing by 24.0 keeps the fraction for the rounding: 120 DPI gives a height of 25 and, for
    // Standard, a width of 35.
    const int height = RoundHalfToEven(dpi * 5 / 24.0);
    if (button == ZoomButton::Standard)
        return {RoundHalfToEven(dpi * 7 / 24.0), height};
    return {height, height};
}

QString ZoomImageFile(ZoomButton button) {
    switch (button) {
        case ZoomButton::Minus:
            return u"minus.png"_s;
        case ZoomButton::Plus:
            return u"plus.png"_s;
        case ZoomButton::Standard:
            return u"percent100.png"_s;
    }
    return QString();
}

QRect OverlayGeometry(const QRect& browser, const PageScrollBars& bars) {
    // Negative bar sizes count as 0 and neither side drops below 0: 800 × 600 with a vertical bar
    // of 17 leaves 783 × 600.
    const int width = qMax(0, browser.width() - qMax(0, bars.VerticalWidth));
    const int height = qMax(0, browser.height() - qMax(0, bars.HorizontalHeight));
    return {browser.topLeft(), QSize(width, height)};
}

QString ScrollBarsScript() {
    // The scrolling element is the body in quirks mode and the root element otherwise.
    return u"(function(){var s=document.scrollingElement||document.documentElement;"
           u"return [Math.max(0,window.innerWidth-s.clientWidth),"
           u"Math.max(0,window.innerHeight-s.clientHeight)];})()"_s;
}

QString ZoomScript(int zoomRitu) {
    return u"if(document.body)document.body.style.zoom=%1;"_s.arg(zoomRitu / 100.0);
}

QString FolderNameScript(const QString& folderName) {
    // A JSON string is a valid script literal: quotes, backslashes and line breaks are escaped.
    const QByteArray array = QJsonDocument(QJsonArray{folderName}).toJson(QJsonDocument::Compact);
    // The name was wrapped in an array to form a JSON document; cutting the first and last byte
    // removes the brackets and leaves the quoted string.
    const QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
    return u"(function(){var e=document.getElementsByName(\"FOLDER\");"
           u"if(e.length>0)e[0].textContent=%1;})()"_s.arg(literal);
}

QString ScrollLinesScript(int lines) {
    // A line of the browser's own scroll bar arrows.
    constexpr int kLinePixels = 40;
    return u"window.scrollBy(0,%1);"_s.arg(lines * kLinePixels);
}

}  // namespace kd
