/*
 * Replaces the type and stays-on-top bits of a window's flags and passes the other hints through.
 */
#include "common/stacking_rules.h"

namespace kd {

Qt::WindowFlags StackedWindowFlags(Qt::WindowFlags flags, bool owned, bool topmost) {
    // Qt::Dialog and Qt::Tool contain the Qt::Window bit, so the masked type is compared whole.
    const Qt::WindowType type = Qt::WindowType(int(flags & Qt::WindowType_Mask));
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
        return flags;
    const bool becomesDialog = owned && type == Qt::Window;
    Qt::WindowFlags stacked = (flags & ~Qt::WindowType_Mask) | (becomesDialog ? Qt::Dialog : type);
    stacked.setFlag(Qt::WindowStaysOnTopHint, topmost);
    return stacked;
}

}  // namespace kd
