#include "knowledge/test_window_rules.h"

#include "common/program_folder.h"
#include "common/rounding.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace kd {
using namespace Qt::StringLiterals;

QString TestTitleText(const TitleSettings& settings) {
    QString name;
    if (settings.ExamCode == u"EL")
        name = u"Excel試験"_s;
    else if (settings.ExamCode == u"AD")
        name = u"Access試験"_s;
    else if (settings.ExamCode == u"WD")
        name = u"Word試験"_s;
    else if (settings.ExamCode == u"PP")
        name = u"PowerPoint試験"_s;
    else
        name = settings.ExamName;
    QString version = settings.VersionShown ? settings.VersionName : QString();
    if (settings.PatternShown) {
        if (!version.isEmpty())
            version += u' ';
        version += settings.PatternName;
    }
    if (!version.isEmpty())
        version = u"（"_s + version + u"）"_s;
    return name + u' ' + settings.GradeName + u' ' + settings.PartName + version;
}

QString ApplicationTitleText(const QString& buKbn, const QString& partName) {
    return u'[' + buKbn + u']' + partName;
}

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

QString ZoomLogText(ZoomButton button) {
    switch (button) {
        case ZoomButton::Minus:
            return u"KDMain：縮小ボタン押下"_s;
        case ZoomButton::Plus:
            return u"KDMain：拡大ボタン押下"_s;
        case ZoomButton::Standard:
            return u"KDMain：標準ボタン押下"_s;
    }
    return {};
}

QSize ZoomImageSize(ZoomButton button, int dpi) {
    const int height = RoundHalfToEven(dpi * 5 / 24.0);
    if (button == ZoomButton::Standard)
        return {RoundHalfToEven(dpi * 7 / 24.0), height};
    return {height, height};
}

int MondaiMimSize(int dpi) {
    return RoundHalfToEven(dpi * 25 / 24.0);
}

QRect OverlayGeometry(const QRect& browser, const PageScrollBars& bars) {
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
    const QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
    return u"(function(){var e=document.getElementsByName(\"FOLDER\");"
           u"if(e.length>0)e[0].textContent=%1;})()"_s.arg(literal);
}

QString ScrollLinesScript(int lines) {
    // A line of the browser's own scroll bar arrows.
    constexpr int kLinePixels = 40;
    return u"window.scrollBy(0,%1);"_s.arg(lines * kLinePixels);
}

QString PartPagePath(const QString& buKbn, const QString& relativePath) {
    return ProgramPath(u"system/"_s + buKbn + u'/' + relativePath);
}

int CountHeadingPages(const QString& buKbn) {
    int count = 0;
    while (QFileInfo::exists(PartPagePath(buKbn, u"html/q/midashi/%1/index.html"_s.arg(count + 1))))
        ++count;
    return count;
}

}  // namespace kd
