// PageBrowser: the embedded browser control of the program's windows. Its engine view comes from
// the browser engine, which the control loads when it is created; while a BrowserEngineDeferral
// lives, a new control waits for the engine instead and keeps what it is asked to show.
#pragma once

#include "wbui/browser_engine.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace kd {

// Gives every browser that waits for the engine its view now, loading the engine.
void AttachWaitingBrowsers();

class PageBrowser : public QWidget {
    Q_OBJECT

public:
    explicit PageBrowser(QWidget* parent = nullptr);
    ~PageBrowser() override;

    void Load(const QUrl& url);
    // The page shown, or the one asked for while the control waits for the engine.
    QUrl Url() const;
    // Needs the engine: a waiting control gets it at once.
    void RunJavaScript(const QString& script,
                       const std::function<void(const QVariant&)>& result = {});

    bool ShowScrollBars() const { return showScrollBars_; }
    void SetShowScrollBars(bool show);
    QString HostStyleSheet() const { return styleSheet_; }
    // Added to every page loaded from now on; empty adds none.
    void SetHostStyleSheet(const QString& styleSheet);
    // True: customContextMenuRequested is emitted instead of the browser's own menu.
    void SetCustomContextMenu(bool custom);

    // The engine's widget inside the control; nullptr while the control waits for the engine.
    QWidget* View() const;

Q_SIGNALS:
    void LoadFinished(bool ok);

private:
    friend void AttachWaitingBrowsers();
    void Attach(BrowserEngine& engine);

    std::unique_ptr<BrowserView> view_;
    QUrl url_;
    bool showScrollBars_ = true;
    QString styleSheet_;
};

// While one lives, new browsers wait for the engine. When the last one ends, the engine starts
// on the next turn of the event loop if a browser waits, and every waiting browser gets its view.
class BrowserEngineDeferral {
public:
    BrowserEngineDeferral();
    ~BrowserEngineDeferral();
    BrowserEngineDeferral(const BrowserEngineDeferral&) = delete;
    BrowserEngineDeferral& operator=(const BrowserEngineDeferral&) = delete;
};

}  // namespace kd
