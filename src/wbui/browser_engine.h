// The browser engine behind every embedded browser of the program, and where it comes from: a
// module of its own, loaded the first time a browser needs it, so that the program's first
// windows come up without the engine's libraries.
#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <Qt>

#include <functional>
#include <memory>

class QPoint;
class QWidget;

namespace kd {

// One view of the engine: a child widget of the browser control it serves.
class BrowserView {
public:
    // Deletes Widget() too.
    virtual ~BrowserView() = default;
    virtual QWidget* Widget() const = 0;
    virtual void Load(const QUrl& url) = 0;
    virtual QUrl Url() const = 0;
    // An empty `result` drops the script's value.
    virtual void RunJavaScript(const QString& script,
                               const std::function<void(const QVariant&)>& result) = 0;
    virtual void SetShowScrollBars(bool show) = 0;
    // A style sheet added to every page loaded from now on; empty adds none.
    virtual void SetHostStyleSheet(const QString& styleSheet) = 0;
    virtual void SetContextMenuPolicy(Qt::ContextMenuPolicy policy) = 0;
};

// What a view reports to the browser control it serves.
struct BrowserViewEvents {
    std::function<void(bool ok)> LoadFinished;
    // Custom context menu policy only: where the menu was asked for, in the view's coordinates.
    std::function<void(const QPoint& position)> ContextMenuRequested;
};

class BrowserEngine {
public:
    virtual ~BrowserEngine() = default;
    // Every view shows local pages only, in one profile that keeps nothing.
    virtual std::unique_ptr<BrowserView> NewView(QWidget* parent, BrowserViewEvents events) = 0;
};

// Changes with every change of the classes above, so that the module of another build is refused.
inline constexpr int kBrowserEngineInterface = 1;
// The module exports `KdBrowserEngine`: the engine for the interface asked for, or nullptr.
using BrowserEngineEntry = BrowserEngine* (*)(int interfaceVersion);
inline constexpr char kBrowserEngineEntryName[] = "KdBrowserEngine";

// The engine; the first call loads the module of this build. Throws Error when it cannot.
BrowserEngine& RequireBrowserEngine();
bool BrowserEngineLoaded();

// Tests: where the next RequireBrowserEngine gets its engine; an empty loader means the module.
void SetBrowserEngineLoader(std::function<BrowserEngine*()> loader);

}  // namespace kd
