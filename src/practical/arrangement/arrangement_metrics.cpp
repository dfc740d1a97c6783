/*
 * Scales the sizes designed at 96 DPI to the given display, one independent rounding per size.
 */
#include "practical/arrangement/arrangement_metrics.h"

#include "common/rounding.h"

namespace kd {

ArrangementMetrics MetricsForDpi(int dpi) {
    // Since each size is rounded by itself, sums of scaled sizes can differ from a scaled sum. At
    // 120 DPI the 90 gives 112.5 and becomes 112, the 26 gives 32.5 and becomes 32.
    const auto scaled = [dpi](int designed) { return ScaleForDpi(designed, dpi); };
    ArrangementMetrics m;
    m.DPI = dpi;
    m.DPI_MIM_SIZE_WIDTH = scaled(90);
    m.DPI_MIM_SIZE_HEIGHT = scaled(80);
    m.DPI_DEF_SIZE_WIDTH = scaled(365);
    m.DPI_DEF_SIZE_HEIGHT = scaled(250);
    m.DPI_MIM_SUB_SIZE_WIDTH = scaled(34);
    m.DPI_MIDASHI_WIDTH = scaled(365);
    m.DPI_MIDASHI_HEIGHT = scaled(250);
    m.DPI_SHIAGARI_WIDTH = scaled(365);
    m.DPI_SHIAGARI_HEIGHT = scaled(365);
    m.DPI_TITLE_HEIGHT = scaled(26);
    m.DPI_TITLE_WIDTH = scaled(26);
    m.DPI_MIDASHI_TITLE_HEIGHT = scaled(92);
    m.DPI_DEF_WAKU_SIZE = scaled(5);
    m.DPI_SELF_BORDER = scaled(3);
    m.SmallIcon = scaled(20);
    m.LargeIcon = scaled(24);
    return m;
}

}  // namespace kd
