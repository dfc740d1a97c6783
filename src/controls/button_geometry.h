// Geometry and colours of the rounded button: gradient rows, caption rows and anchors, even
// spacing, picture position, frame lines and focus rectangle.
#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

namespace kd {

enum class TplButtonStyle { bsNormal, bsFlat, bsFlatNoFrame, bsRoundRect, bsRoundRectNoFrame };
enum class TplBtnAlignment { taCenter, taLeft, taRight, taEven };
enum class TplBtnFrameType { bffFlat, bffEtched, bffBump };

bool IsRoundStyle(TplButtonStyle style);

struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Colour of row `row` of a vertical gradient over `height` rows; each component moves in integer
// steps truncated toward zero, so the first row is `begin` and the last `end`.
Rgb GradientRowColor(Rgb begin, Rgb end, int row, int height);

struct CaptionRowsInput {
    int Height = 0;      // button height
    int TextHeight = 0;  // height of a caption line in the button's font
    int LineSpace = 4;   // CaptionLineSpace
    bool LineAEmpty = true;
    bool LineBEmpty = true;
    bool VertCenter = true;  // CaptionVertCenter
    int CaptionTop = 0;      // used when VertCenter is false
};

struct CaptionRows {
    int LineA = 0;       // top of line A
    int LineB = 0;       // top of line B
    int CaptionTop = 0;  // what CaptionTop holds after the paint
};

CaptionRows CaptionLineRows(const CaptionRowsInput& input);

enum class TextAnchor { Left, Center, Right };

struct CaptionAnchor {
    int X = 0;
    TextAnchor Anchor = TextAnchor::Left;
    bool Even = false;  // letters spread over EvenWidth
    int EvenWidth = 0;
};

// Where a caption line of `characterCount` characters is anchored on a button `buttonWidth` wide,
// before the pressed offset.
CaptionAnchor CaptionLineAnchor(TplBtnAlignment alignment, int characterCount, int buttonWidth,
                                int left, int right);

// Left edge of a text `textWidth` wide drawn at anchor x.
int TextLeft(int x, TextAnchor anchor, int textWidth);

// x of every character of a line spread evenly from x over `evenWidth`: the spare width
// (evenWidth − lineWidth) is shared between the gaps, the remainder one pixel at a time to the
// leftmost gaps (taken away from them when negative).
std::vector<int> EvenCharacterXs(int x, int evenWidth, int lineWidth,
                                 const std::vector<int>& characterWidths);

struct PictureInput {
    int ButtonWidth = 0;
    int ButtonHeight = 0;
    int PictureWidth = 0;
    int PictureHeight = 0;
    int Left = 10;
    int Top = 0;
    bool VertCenter = true;
    bool HorzCenter = false;
};

// Left and top of the picture; centring replaces the stored value.
QPoint PicturePosition(const PictureInput& input);

enum class ButtonFrame {
    None,
    RaisedEdge,         // bsNormal
    PressedRectangles,  // bsNormal while pressed
    FlatEdge,           // bsFlat, bffFlat
    EtchedEdge,         // bsFlat, bffEtched
    BumpEdge,           // bsFlat, bffBump
    RoundOutline,       // bsRoundRect
};

ButtonFrame FrameFor(TplButtonStyle style, TplBtnFrameType frameType, bool pressed);

// Colours of the 3-D frames, named as the system's colour scheme names them.
enum class FrameColor { BtnHighlight, Light3D, BtnShadow, DarkShadow3D, BtnFace, Gray808080 };

struct FrameLine {
    QRect Line;  // one pixel thick
    FrameColor Color;
};

// The lines of a rectangular frame around a button `width` × `height`, in drawing order.
// RoundOutline and None have none.
std::vector<FrameLine> FrameLines(ButtonFrame frame, int width, int height);

// Rectangle of the focus mark of the rectangular styles.
QRect FocusRectangle(int width, int height, TplButtonStyle style, TplBtnFrameType frameType);

// Pixels of a dotted focus rectangle: every other pixel of its border.
std::vector<QPoint> FocusRectanglePixels(QRect rectangle);

}  // namespace kd
