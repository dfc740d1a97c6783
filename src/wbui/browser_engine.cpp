#include "wbui/browser_engine.h"

#include "common/error.h"

#include <QLibrary>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Built with the program; never taken from the exam folder, whose files come from outside.
BrowserEngine* LoadEngineModule() {
    // Never unloaded: views of the engine live until the program ends.
    static QLibrary module(QStringLiteral(KD_BROWSER_ENGINE_MODULE));
    if (!module.load())
        throw Error(u"the browser engine cannot be loaded: "_s + module.errorString());
    const auto entry =
        reinterpret_cast<BrowserEngineEntry>(module.resolve(kBrowserEngineEntryName));
    BrowserEngine* engine = entry ? entry(kBrowserEngineInterface) : nullptr;
    if (!engine)
        throw Error(module.fileName() + u": not the browser engine of this program's build"_s);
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
    if (!Loaded())
        throw Error(u"no browser engine"_s);
    return *Loaded();
}

bool BrowserEngineLoaded() {
    return Loaded() != nullptr;
}

void SetBrowserEngineLoader(std::function<BrowserEngine*()> loader) {
    Loader() = std::move(loader);
    Loaded() = nullptr;
}

}  // namespace kd
