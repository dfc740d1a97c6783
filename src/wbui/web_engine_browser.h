// The browser engine over Qt WebEngine; it lives in the engine's module.
#pragma once

#include "wbui/browser_engine.h"

namespace kd {

// The one engine of the process.
BrowserEngine& WebEngineBrowser();

}  // namespace kd
