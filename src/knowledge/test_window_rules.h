// The decisions of the knowledge test window outside navigation: its title, zoom, the sizes it
// scales, the overlay over the question page, the scripts it runs in the page and how it ends.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace kd {

// system.ini 基本情報 values of the title.
struct TitleSettings {
    QString ExamCode;           // 試験コード
    QString ExamName;           // 試験名
    QString VersionName;        // バージョン名
    bool VersionShown = false;  // バージョン表示 = "1"
    QString PatternName;        // パターン名
    bool PatternShown = false;  // パターン表示 = "1"
    QString GradeName;          // 級名
    QString PartName;           // setup.ini 基本情報/部種名称
};

// "Excel試験 2級 知識試験（2019 A）": test name, grade, part and version.
QString TestTitleText(const TitleSettings& settings);

// "[1]知識試験"
QString ApplicationTitleText(const QString& buKbn, const QString& partName);

inline constexpr int kMinZoom = 50;
inline constexpr int kMaxZoom = 200;
inline constexpr int kZoomStep = 10;

enum class ZoomButton { Minus, Plus, Standard };

// The zoom after a press; the limits stop a press without a change.
int ZoomAfter(ZoomButton button, int zoomRitu);
// "KDMain：縮小ボタン押下" and the other two.
QString ZoomLogText(ZoomButton button);
// The image control of each button: 20 × 20 at 96 DPI, 28 × 20 for 100%.
QSize ZoomImageSize(ZoomButton button, int dpi);

// The smallest width of the question pane: 100 at 96 DPI.
int MondaiMimSize(int dpi);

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

// The largest k with html/q/midashi/1/index.html .. <k>/index.html all present; 0 without headings.
int CountHeadingPages(const QString& buKbn);

// system/<buKbn>/ + relativePath, under the program folder.
QString PartPagePath(const QString& buKbn, const QString& relativePath);

}  // namespace kd
