// The entry of the browser engine's module.
#include "wbui/web_engine_browser.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT kd::BrowserEngine* KdBrowserEngine(int interfaceVersion) {
    return interfaceVersion == kd::kBrowserEngineInterface ? &kd::WebEngineBrowser() : nullptr;
}
