// The display-scaled sizes every arrangement rule works with, computed once from the display's DPI.
#pragma once

namespace kd {

// Each is Round(DPI × designed / 96), halves to even; the names are the window's fields.
struct ArrangementMetrics {
    int DPI = 96;
    int DPI_MIM_SIZE_WIDTH = 90;
    int DPI_MIM_SIZE_HEIGHT = 80;
    int DPI_DEF_SIZE_WIDTH = 365;
    int DPI_DEF_SIZE_HEIGHT = 250;
    int DPI_MIM_SUB_SIZE_WIDTH = 34;
    int DPI_MIDASHI_WIDTH = 365;
    int DPI_MIDASHI_HEIGHT = 250;
    int DPI_SHIAGARI_WIDTH = 365;
    int DPI_SHIAGARI_HEIGHT = 365;
    int DPI_TITLE_HEIGHT = 26;
    int DPI_TITLE_WIDTH = 26;
    int DPI_MIDASHI_TITLE_HEIGHT = 92;
    int DPI_DEF_WAKU_SIZE = 5;
    int DPI_SELF_BORDER = 3;
    // The icons' side: 20 (small) and 24 (large) at 96 DPI.
    int SmallIcon = 20;
    int LargeIcon = 24;
};

ArrangementMetrics MetricsForDpi(int dpi);

}  // namespace kd
