// Where a stage page sits between the main window's header and footer.
#pragma once

#include <QRect>
#include <QSize>

namespace kd {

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
