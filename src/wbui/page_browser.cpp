/*
 * Lets a browser control exist before its engine view does. The setters record what is asked for
 * and pass it on when there is a view; Attach replays the record into a new one. Controls created
 * during a deferral, with no engine loaded yet, stand in a shared waiting list until they are
 * attached or destroyed.
 */
#include "wbui/page_browser.h"

#include <QCoreApplication>
#include <QList>
#include <QVBoxLayout>

namespace kd {
namespace {

int& Deferrals() {
    static int deferrals = 0;
    return deferrals;
}

QList<PageBrowser*>& Waiting() {
    static QList<PageBrowser*> waiting;
    return waiting;
}

// Checked again because this runs later from the event loop: a new deferral may have begun, or the
// waiting browsers may be gone.
void StartEngineIfWaiting() {
    if (Deferrals() == 0 && !Waiting().isEmpty())
        AttachWaitingBrowsers();
}

}  // namespace

PageBrowser::PageBrowser(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (Deferrals() > 0 && !BrowserEngineLoaded())
        Waiting() << this;
    else
        Attach(RequireBrowserEngine());
}

// The list holds plain pointers, so a control must leave it before it dies.
PageBrowser::~PageBrowser() {
    Waiting().removeAll(this);
}

void PageBrowser::Load(const QUrl& url) {
    url_ = url;
    if (view_)
        view_->Load(url);
}

QUrl PageBrowser::Url() const {
    return view_ ? view_->Url() : url_;
}

void PageBrowser::RunJavaScript(const QString& script,
                                const std::function<void(const QVariant&)>& result) {
    // Attaches every waiting control, this one included, so the view exists below; if the engine
    // cannot be loaded, the Error leaves before that.
    if (!view_)
        AttachWaitingBrowsers();
    view_->RunJavaScript(script, result);
}

void PageBrowser::SetShowScrollBars(bool show) {
    showScrollBars_ = show;
    if (view_)
        view_->SetShowScrollBars(show);
}

void PageBrowser::SetHostStyleSheet(const QString& styleSheet) {
    styleSheet_ = styleSheet;
    if (view_)
        view_->SetHostStyleSheet(styleSheet);
}

void PageBrowser::SetCustomContextMenu(bool custom) {
    setContextMenuPolicy(custom ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    if (view_)
        view_->SetContextMenuPolicy(contextMenuPolicy());
}

QWidget* PageBrowser::View() const {
    return view_ ? view_->Widget() : nullptr;
}

void PageBrowser::Attach(BrowserEngine& engine) {
    Waiting().removeAll(this);
    BrowserViewEvents events;
    events.LoadFinished = [this](bool ok) { Q_EMIT LoadFinished(ok); };
    // The signal promises coordinates of the control: with a 2-pixel margin, (10, 10) in the view
    // becomes (12, 12).
    events.ContextMenuRequested = [this](const QPoint& position) {
        Q_EMIT customContextMenuRequested(View()->mapTo(this, position));
    };
    view_ = engine.NewView(this, std::move(events));
    layout()->addWidget(view_->Widget());
    setFocusProxy(view_->Widget());
    view_->SetContextMenuPolicy(contextMenuPolicy());
    if (!showScrollBars_)
        view_->SetShowScrollBars(false);
    if (!styleSheet_.isEmpty())
        view_->SetHostStyleSheet(styleSheet_);
    // Loading comes last because a style sheet affects only pages loaded after it is set.
    if (!url_.isEmpty())
        view_->Load(url_);
}

void AttachWaitingBrowsers() {
    BrowserEngine& engine = RequireBrowserEngine();
    // Attach removes its control from the shared list, so the loop walks a copy.
    const QList<PageBrowser*> waiting = Waiting();
    for (PageBrowser* browser : waiting)
        browser->Attach(engine);
}

BrowserEngineDeferral::BrowserEngineDeferral() {
    ++Deferrals();
}

BrowserEngineDeferral::~BrowserEngineDeferral() {
    // Queued instead of called directly: loading can throw, and an exception leaving a destructor
    // ends the program.
    if (--Deferrals() == 0 && !Waiting().isEmpty() && QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &StartEngineIfWaiting,
                                  Qt::QueuedConnection);
}

}  // namespace kd
