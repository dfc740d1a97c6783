/*
 * Looks up the icon table by id and builds the description a caller needs to draw the icon: its
 * controls, file, hint, size and place. Sizes are kept as kinds in the table and become pixels
 * only in IconPixelSize, from the metrics of the window's DPI.
 */
#include "practical/practical_icons.h"

#include "common/rounding.h"

#include <array>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// One table row. The texts point to string literals, which lets the whole table be a compile-time
// constant; SecondControl is null when the icon goes into one control.
struct IconRow {
    const char16_t* Id;
    const char16_t* Control;
    const char16_t* SecondControl;
    const char16_t* File;
    const char16_t* Hint;
    IconSize Size;
    IconPlace Place;
};

constexpr IconSize S = IconSize::Small;
constexpr IconSize L = IconSize::Large;
constexpr IconPlace K = IconPlace::Keep;

// An id stands for one look of a control, not for the control: 03 and 05 both name ToiMimMaxImg,
// with different images and hints. The array size must match the rows, since a missing row would
// leave a null Id that an empty id matches.
constexpr std::array<IconRow, 26> kIcons = {{
    {u"01", u"LeftIconImg", nullptr, u"LeftBtn.png", u"", L, K},
    {u"02", u"BottomIconImg", nullptr, u"BottomBtn.png", u"", L, K},
    {u"03", u"ToiMimMaxImg", nullptr, u"MimBtn.png", u"折りたたむ", S, K},
    {u"04", u"ShiagariMimMaxImg", nullptr, u"MimBtn.png", u"折りたたむ", S, K},
    {u"05", u"ToiMimMaxImg", nullptr, u"MaxBtn.png", u"展開", S, K},
    {u"06", u"ShiagariMimMaxImg", nullptr, u"MaxBtn.png", u"展開", S, K},
    {u"07", u"TateImg", nullptr, u"TateBtn.png", u"", S, K},
    {u"08", u"YokoImg", nullptr, u"YokoBtn.png", u"", S, K},
    {u"09", u"ShiagariMimMaxImg", nullptr, u"ShitaBtn.png", u"ウィンドウを格納", S, K},
    {u"10", u"PrintImg", nullptr, u"UpImg.png", u"画面の下側に固定する", S,
     IconPlace::PrintImgAtRight},
    {u"11", u"PrintImg", nullptr, u"DownImg.png", u"画面の下側に折りたたむ", S,
     IconPlace::PrintImgAtRight},
    {u"12", u"PrintImg", nullptr, u"RightImg.png", u"画面の左側に固定する", S,
     IconPlace::PrintImgAtRight},
    {u"13", u"PrintImg", nullptr, u"LeftImg.png", u"画面の左側に折りたたむ", S,
     IconPlace::PrintImgAtRight},
    {u"14", u"MondaiMinusImg", u"ShiagariMinusImg", u"minus.png", u"", S, K},
    {u"15", u"MondaiPlusImg", u"ShiagariPlusImg", u"plus.png", u"", S, K},
    {u"16", u"Mondai100Img", u"Shiagari100Img", u"percent100.png", u"", IconSize::Percent, K},
    {u"17", u"PageWindowImg", nullptr, u"pagewindow_on.png", u"", S, K},
    {u"18", u"PageWindowImg", nullptr, u"pagewindow_off.png", u"", S, K},
    {u"19", u"Page1Img", nullptr, u"page1_on.png", u"", S, K},
    {u"20", u"Page1Img", nullptr, u"page1_off.png", u"", S, K},
    {u"21", u"SaveImg", nullptr, u"save.png", u"", L, K},
    {u"22", u"LoadImg", nullptr, u"load.png", u"", L, K},
    {u"23", u"WindowImg", nullptr, u"PosAuto.png", u"各ウインドウを並べて配置", L, K},
    {u"24", u"WindowImg", nullptr, u"PosManu.png", u"各ウインドウを重ねて配置", L, K},
    {u"25", u"FolderImg", nullptr, u"ZFolder.png", u"", L, K},
    {u"26", u"ShiagariOutBtn", nullptr, u"UeBtn.png", u"ウィンドウを分離", S,
     IconPlace::LeftOfShiagariMimMaxImg},
}};

}  // namespace

std::optional<IconSpec> PracticalIcon(const QString& id) {
    for (const IconRow& row : kIcons) {
        // The whole text must match, so "1" does not find "01".
        if (id != QStringView(row.Id))
            continue;
        IconSpec spec;
        spec.Controls.append(QString::fromUtf16(row.Control));
        // For "14" this gives two controls, MondaiMinusImg and ShiagariMinusImg; for "01" the list
        // holds LeftIconImg alone.
        if (row.SecondControl)
            spec.Controls.append(QString::fromUtf16(row.SecondControl));
        spec.File = QString::fromUtf16(row.File);
        spec.Hint = QString::fromUtf16(row.Hint);
        spec.Size = row.Size;
        spec.Place = row.Place;
        return spec;
    }
    return std::nullopt;
}

QSize IconPixelSize(IconSize size, const ArrangementMetrics& metrics) {
    switch (size) {
        case IconSize::Small:
            return {metrics.SmallIcon, metrics.SmallIcon};
        case IconSize::Large:
            return {metrics.LargeIcon, metrics.LargeIcon};
        case IconSize::Percent:
            // Only the width is scaled here; the height is that of the small icons, so at 96 DPI
            // the result is 28 × 20.
            return {ScaleForDpi(28, metrics.DPI), metrics.SmallIcon};
    }
    return {};
}

QStringList InitialPaneIcons() {
    // Names each control at most once, so no icon here replaces another. 04 comes before 26, which
    // is placed beside the control that 04 sizes.
    return {u"01"_s, u"02"_s, u"03"_s, u"04"_s, u"07"_s, u"08"_s, u"13"_s, u"14"_s,
            u"15"_s, u"16"_s, u"18"_s, u"19"_s, u"24"_s, u"25"_s, u"26"_s};
}

}  // namespace kd
