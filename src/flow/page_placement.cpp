/*
 * Works out where a stage page goes inside the main window from the bands above and below it,
 * keeping no state and sharing one helper for the horizontal centring.
 */
#include "flow/page_placement.h"

#include "common/rounding.h"

namespace kd {
namespace {

int CentredLeft(const MainWindowBands& bands, QSize pageSize) {
    return RoundHalfToEven((bands.MainSize.width() - pageSize.width()) / 2.0);
}

}  // namespace

QSize DesignedScreenSize(int dpi) {
    const int pageWidth = qMax(kExamineePageSize.width(), kStartPageSize.width());
    const int pageHeight = qMax(kExamineePageSize.height(), kStartPageSize.height());
    return {ScaleForDpi(pageWidth, dpi), ScaleForDpi(kDesignedHeaderBandHeight, dpi) +
                                             ScaleForDpi(pageHeight, dpi) +
                                             ScaleForDpi(kDesignedFooterHeight, dpi)};
}

// With a main window of 1024x768, a header band of 145, a footer of 23, an indicator bottom of 120
// and a page of 806x565, the space is 600, so nothing is cut: left is 109 and top is (745 - 120 -
// 565) / 2 + 120 = 150.
QRect PlacePage(const MainWindowBands& bands, QSize pageSize) {
    const int left = CentredLeft(bands, pageSize);
    const int space = bands.MainSize.height() - bands.FooterHeight - bands.HeaderBandHeight;
    if (space < pageSize.height()) {
        return QRect(left, bands.HeaderBandHeight, pageSize.width(), space);
    }
    const int footerTop = bands.MainSize.height() - bands.FooterHeight;
    const int b = bands.IndicatorBottom;
    const int top = RoundHalfToEven((footerTop - b - pageSize.height()) / 2.0) + b;
    return QRect(QPoint(left, top), pageSize);
}

QRect PlaceLinkagePage(const MainWindowBands& bands, QSize pageSize) {
    return QRect(QPoint(CentredLeft(bands, pageSize), bands.IndicatorBottom + 5), pageSize);
}

}  // namespace kd
