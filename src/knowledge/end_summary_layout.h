// Geometry of the end-of-test summary in its two variants, in logical pixels.
#pragma once

#include <QRect>
#include <QSize>

namespace kd {

struct EndSummaryLayout {
    QSize WindowSize;  // frame and title bar included
    // In the body below the title bar:
    QRect Message;  // MidashiMem
    QRect List;     // kaitoBox
    QRect Link;     // ShikenTimeLbl
    QRect EndButton;
    QRect CancelButton;
};

// The time-over variant is a larger window: the list, anchored on both sides, and the message
// widen by the difference, the buttons follow the bottom edge, and EndBtn ends where the list ends.
EndSummaryLayout EndSummaryGeometry(bool timeOver);

}  // namespace kd
