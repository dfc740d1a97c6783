// Where a stage page sits between the main window's header and footer.
#pragma once

#include <QRect>
#include <QSize>

namespace kd {

// Designed at 96 pixels per inch: the main window's header band and footer, the examinee page
// (and the notes pages, of the same size) and the start screen.
inline constexpr int kDesignedHeaderBandHeight = 145;
inline constexpr int kDesignedFooterHeight = 23;
inline constexpr QSize kExamineePageSize(806, 565);
inline constexpr QSize kStartPageSize(915, 562);

// The smallest screen on which every stage page shows whole between the header band and the
// footer, at dpi.
QSize DesignedScreenSize(int dpi);

struct MainWindowBands {
    QSize MainSize;
    int HeaderBandHeight = 0;  // MidashiAlignPnl
    int IndicatorBottom = 0;   // MidashiPnl top + height
    int FooterHeight = 0;
};

// Centred horizontally; vertically centred between the step indicator and the footer, or cut to
// the space between header and footer when it does not fit.
QRect PlacePage(const MainWindowBands& bands, QSize pageSize);

// The linkage page: centred horizontally, 5 pixels below the step indicator.
QRect PlaceLinkagePage(const MainWindowBands& bands, QSize pageSize);

}  // namespace kd
