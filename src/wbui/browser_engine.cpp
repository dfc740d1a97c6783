/*
 * Hands out one shared engine, kept with its optional loader in function-local statics. The first
 * request fills the pointer and later ones reuse it; a failed load leaves it null, so the next
 * request tries again.
 */
#include "wbui/browser_engine.h"

#include "common/error.h"
#include "platform/program_module.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

BrowserEngine* LoadEngineModule() {
    QString error;
    BrowserEngine* engine = LoadProgramModule<BrowserEngine>(
        QStringLiteral(KD_BROWSER_ENGINE_MODULE), kBrowserEngineEntryName, kBrowserEngineInterface,
        u"the browser engine"_s, error);
    if (!engine)
        throw Error(error);
    return engine;
}

std::function<BrowserEngine*()>& Loader() {
    static std::function<BrowserEngine*()> loader;
    return loader;
}

BrowserEngine*& Loaded() {
    static BrowserEngine* engine = nullptr;
    return engine;
}

}  // namespace

BrowserEngine& RequireBrowserEngine() {
    if (!Loaded())
        Loaded() = Loader() ? Loader()() : LoadEngineModule();
    // A custom loader may return nullptr; the module path has already thrown by then.
    if (!Loaded())
        throw Error(u"no browser engine"_s);
    return *Loaded();
}

bool BrowserEngineLoaded() {
    return Loaded() != nullptr;
}

void SetBrowserEngineLoader(std::function<BrowserEngine*()> loader) {
    Loader() = std::move(loader);
    // Forgetting the engine sends the next request through the new loader.
    Loaded() = nullptr;
}

}  // namespace kd
