#include "controls/widget_helpers.h"

#include "platform/display_screen.h"

namespace kd {

int ScreenDpi() {
    return CurrentDisplayScreen().LogicalDpi();
}

}  // namespace kd
