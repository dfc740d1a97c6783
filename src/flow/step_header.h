// Layout of the main window's header: the step indicator's circles, bars, titles, part labels and
// brackets, and the places of the logo and the close button.
#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kd {

// 0xRRGGBB
inline constexpr quint32 kStepBlue = 0x2F5598;         // done or current
inline constexpr quint32 kStepGrey = 0xBFBFBF;         // not yet reached
inline constexpr quint32 kStepLightOrange = 0xF4B183;  // test not yet reached
inline constexpr quint32 kStepOrange = 0xFF6600;       // test current
inline constexpr quint32 kBracketColor = 0xBFBFBF;

struct StepHeaderPart {
    QString Name;  // 部種名称
    bool HasNotes = false;
};

// 部数 of system.ini, and per part its name and whether its first notes page exists.
QList<StepHeaderPart> ReadStepHeaderParts();

// Every title text a circle can carry, for measuring.
QStringList StepTitleTexts();

// Sizes of the texts as the header's fonts draw them.
struct StepHeaderMeasures {
    QSize CircleSize;    // the "●" label
    int TextHeight = 0;  // one line of the 13-pixel font: the numbers and the part labels
    QHash<QString, QSize> TitleSizes;  // by title text; "\r\n" breaks the line
};

struct StepHeaderInput {
    QList<StepHeaderPart> Parts;
    QString BuKbn;
    int PrintKbn = 0;
    int Dpi = 96;
    int MainWidth = 0;
    StepHeaderMeasures Measures;
};

struct StepCircle {
    QRect Rect;
    quint32 Color = kStepGrey;
    QString Number;  // "１" … "９", then "10", "11", …
    QRect NumberRect;
    QString Title;
    QRect TitleRect;
};

// A bar joins circle j and circle j + 1; its fill grows from the left edge.
struct StepBar {
    QRect Rect;
    int FillWidth = 0;
};

struct PartLabel {
    QString Text;
    QRect Rect;
};

struct Bracket {
    QList<QPoint> Points;
    quint32 Color = kBracketColor;
};

// Coordinates inside the step indicator panel, except PanelRect (inside the header band).
struct StepHeaderLayout {
    QList<StepCircle> Circles;
    QList<StepBar> Bars;
    QList<PartLabel> PartLabels;
    QList<Bracket> Brackets;
    QRect PanelRect;
    int BandHeight = 0;
};

// One circle per step: the venue entry, per part its examinee page, its notes (when it has any)
// and its test, and the answer file. The state shown follows BuKbn and PrintKbn alone.
StepHeaderLayout LayOutStepHeader(const StepHeaderInput& input);

// Where an image of the header is drawn: Panel inside the header band, Image inside the panel.
struct HeaderImagePlace {
    QRect Panel;
    QRect Image;
};

// The pictures of the header's close button and logo, below system/Image/.
inline constexpr char16_t kCloseButtonImage[] = u"CloseBtn.png";
inline constexpr char16_t kLogoImage[] = u"zandrel_logo.bmp";

// The close button at a quarter of the image's pixel size, in the top right corner.
HeaderImagePlace PlaceCloseButton(QSize imagePixels, int dpi, int mainWidth);
// The logo at 136 × 27 at 96 per inch, in the top left corner.
HeaderImagePlace PlaceLogo(int dpi);

}  // namespace kd
