/*
 * Puts a Qt WebEngine widget behind the BrowserView interface and hands out such views through one
 * shared engine object. The two callbacks in BrowserViewEvents move into signal handlers when a
 * view is built; later calls are forwarded to the widget or its page. A host style sheet travels
 * as a named script in the page's collection, so it takes effect on documents loaded after it was
 * set.
 */
#include "wbui/web_engine_browser.h"

#include "wbui/local_pages.h"
#include "wbui/local_pages_profile.h"

#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace kd {
namespace {

const QString kStyleSheetScriptName = QStringLiteral("kd-host-style-sheet");

class WebEngineView final : public BrowserView {
public:
    WebEngineView(QWidget* parent, BrowserViewEvents events) : view_(new QWebEngineView(parent)) {
        // The page is a child of the view, so deleting the view ends both; the profile has to
        // outlive them.
        view_->setPage(new QWebEnginePage(LocalPagesProfile(), view_));
        QObject::connect(view_, &QWebEngineView::loadFinished, view_,
                         [finished = std::move(events.LoadFinished)](bool ok) {
                             if (finished)
                                 finished(ok);
                         });
        QObject::connect(view_, &QWidget::customContextMenuRequested, view_,
                         [requested = std::move(events.ContextMenuRequested)](QPoint position) {
                             if (requested)
                                 requested(position);
                         });
    }
    // If the parent widget has already deleted the view, the QPointer is null and the delete does
    // nothing.
    ~WebEngineView() override { delete view_; }

    QWidget* Widget() const override { return view_; }
    void Load(const QUrl& url) override { view_->load(url); }
    QUrl Url() const override { return view_->url(); }

    void RunJavaScript(const QString& script,
                       const std::function<void(const QVariant&)>& result) override {
        if (result)
            view_->page()->runJavaScript(script, result);
        else
            view_->page()->runJavaScript(script);
    }

    void SetShowScrollBars(bool show) override {
        view_->page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, show);
    }

    void SetHostStyleSheet(const QString& styleSheet) override {
        QWebEngineScriptCollection& scripts = view_->page()->scripts();
        // The old script goes first, so the page carries at most one sheet and an empty text just
        // clears it. find() returns a list of its own, which stays valid while the collection
        // shrinks.
        for (const QWebEngineScript& script : scripts.find(kStyleSheetScriptName))
            scripts.remove(script);
        if (styleSheet.isEmpty())
            return;
        QWebEngineScript script;
        script.setName(kStyleSheetScriptName);
        script.setSourceCode(StyleSheetScript(styleSheet));
        // Runs once the document tree is built, in a JavaScript world apart from the page's own
        // variables.
        script.setInjectionPoint(QWebEngineScript::DocumentReady);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setRunsOnSubFrames(true);
        scripts.insert(script);
    }

    void SetContextMenuPolicy(Qt::ContextMenuPolicy policy) override {
        view_->setContextMenuPolicy(policy);
    }

private:
    QPointer<QWebEngineView> view_;
};

class WebEngine final : public BrowserEngine {
public:
    std::unique_ptr<BrowserView> NewView(QWidget* parent, BrowserViewEvents events) override {
        return std::make_unique<WebEngineView>(parent, std::move(events));
    }
};

}  // namespace

BrowserEngine& WebEngineBrowser() {
    static WebEngine engine;
    return engine;
}

}  // namespace kd
