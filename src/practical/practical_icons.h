// The icons of the practical test window (SetIcon): which control shows which image of
// system/Image/, with what hint and at what size.
#pragma once

#include "practical/arrangement/arrangement_metrics.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace kd {

enum class IconSize {
    Small,    // 20 × 20 at 96 DPI
    Large,    // 24 × 24
    Percent,  // 28 × 20, the 100% buttons
};

// Where SetIcon moves the control after sizing it.
enum class IconPlace {
    Keep,
    // PrintImg 5 pixels in from the right end of MidashiTopPnl.
    PrintImgAtRight,
    // ShiagariOutBtn 5 pixels left of ShiagariMimMaxImg.
    LeftOfShiagariMimMaxImg,
};

struct IconSpec {
    QStringList Controls;  // object names; "14" to "16" draw into two controls
    QString File;          // below system/Image/
    QString Hint;          // empty: the control keeps its designed hint
    IconSize Size = IconSize::Small;
    IconPlace Place = IconPlace::Keep;
};

// The icon with id "01" .. "26"; none for any other id.
std::optional<IconSpec> PracticalIcon(const QString& id);

QSize IconPixelSize(IconSize size, const ArrangementMetrics& metrics);

// The icons InitPanes shows.
QStringList InitialPaneIcons();

}  // namespace kd
