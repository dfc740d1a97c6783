// Helpers every screen builds its controls with.
#pragma once

namespace kd {

// Pixels per inch the screens are laid out for: the display's logical DPI across.
int ScreenDpi();

}  // namespace kd
