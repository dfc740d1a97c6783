#include "wbui/wb_container.h"

#include "wbui/local_pages.h"
#include "wbui/local_pages_profile.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace kd {
namespace {

const QString kStyleSheetScriptName = QStringLiteral("kd-host-style-sheet");

}  // namespace

TWBContainer::TWBContainer(QWebEngineView* hostedBrowser) : browser_(hostedBrowser) {
    Q_ASSERT_X(hostedBrowser != nullptr, "TWBContainer", "a host needs its browser");
    // Every page of the program must be in the local pages profile, whatever page it had.
    if (browser_->page()->profile() != LocalPagesProfile())
        browser_->setPage(new QWebEnginePage(LocalPagesProfile(), browser_));
    browser_->installEventFilter(this);
    connect(browser_, &QWidget::customContextMenuRequested, this, &TWBContainer::ShowPopupMenu);
    ApplyBorder();
    ApplyScrollBars();
    ApplyContextMenu();
}

TWBContainer::~TWBContainer() {
    if (!browser_)
        return;
    browser_->removeEventFilter(this);
    browser_->setContentsMargins(0, 0, 0, 0);
    browser_->setContextMenuPolicy(Qt::DefaultContextMenu);
    browser_->page()->settings()->resetAttribute(QWebEngineSettings::ShowScrollBars);
    RemoveStyleSheet();
}

void TWBContainer::SetUseCustomCtxMenu(bool useCustomCtxMenu) {
    useCustomCtxMenu_ = useCustomCtxMenu;
    ApplyContextMenu();
}

void TWBContainer::SetShow3DBorder(bool show3DBorder) {
    show3DBorder_ = show3DBorder;
    ApplyBorder();
}

void TWBContainer::SetShowScrollBars(bool showScrollBars) {
    showScrollBars_ = showScrollBars;
    ApplyScrollBars();
}

void TWBContainer::SetAllowTextSelection(bool allowTextSelection) {
    allowTextSelection_ = allowTextSelection;
    ApplyStyleSheet();
}

void TWBContainer::SetCSS(const QString& css) {
    css_ = css;
    ApplyStyleSheet();
}

void TWBContainer::Navigate(const QString& filePath, const QString& fragment) {
    browser_->load(LocalPageUrl(filePath, fragment));
}

bool TWBContainer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == browser_ && event->type() == QEvent::Paint && show3DBorder_) {
        // The page itself sits inside the contents margins; the border fills them.
        QPainter painter(browser_);
        qDrawShadePanel(&painter, browser_->rect(), browser_->palette(), true, k3DBorderWidth);
    }
    return QObject::eventFilter(watched, event);
}

void TWBContainer::ApplyBorder() {
    const int width = show3DBorder_ ? k3DBorderWidth : 0;
    browser_->setContentsMargins(width, width, width, width);
    browser_->update();
}

void TWBContainer::ApplyScrollBars() {
    browser_->page()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, showScrollBars_);
}

void TWBContainer::ApplyContextMenu() {
    browser_->setContextMenuPolicy(useCustomCtxMenu_ ? Qt::CustomContextMenu
                                                     : Qt::DefaultContextMenu);
}

void TWBContainer::ApplyStyleSheet() {
    RemoveStyleSheet();
    const QString styleSheet = HostStyleSheet(css_, allowTextSelection_);
    if (styleSheet.isEmpty())
        return;
    QWebEngineScript script;
    script.setName(kStyleSheetScriptName);
    script.setSourceCode(StyleSheetScript(styleSheet));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    browser_->page()->scripts().insert(script);
}

void TWBContainer::RemoveStyleSheet() {
    QWebEngineScriptCollection& scripts = browser_->page()->scripts();
    for (const QWebEngineScript& script : scripts.find(kStyleSheetScriptName))
        scripts.remove(script);
}

void TWBContainer::ShowPopupMenu(const QPoint& position) {
    if (popupMenu_)
        popupMenu_->popup(browser_->mapToGlobal(position));
}

}  // namespace kd
