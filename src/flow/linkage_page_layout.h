// Where the controls of the linkage page sit at a display's DPI.
#pragma once

#include <QRect>
#include <QSize>

namespace kd {

struct LinkagePageLayout {
    QSize Page;
    QRect MessageLabel;  // RenMesLbl, with room for the two-line error
    QRect EndButton;
    int MessagePixelSize = 0;
    int ButtonPixelSize = 0;
};

// Designed at 96 DPI and scaled to `dpi`.
LinkagePageLayout LayOutLinkagePage(int dpi);

}  // namespace kd
