/*
 * Gives a browser control its border, scroll bars, context menu and style sheet. Each setter
 * stores its value and lets an Apply method push it to the browser, whose signals and paint events
 * come back here through a connection and an event filter. The destructor undoes these settings,
 * since the browser can outlive its host.
 */
#include "wbui/wb_container.h"

#include "wbui/local_pages.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QMenu>
#include <QPainter>

namespace kd {

TWBContainer::TWBContainer(PageBrowser* hostedBrowser) : browser_(hostedBrowser) {
    Q_ASSERT_X(hostedBrowser != nullptr, "TWBContainer", "a host needs its browser");
    browser_->installEventFilter(this);
    connect(browser_, &QWidget::customContextMenuRequested, this, &TWBContainer::ShowPopupMenu);
    // The style sheet is not sent here; SetCSS and SetAllowTextSelection send it.
    ApplyBorder();
    ApplyScrollBars();
    ApplyContextMenu();
}

TWBContainer::~TWBContainer() {
    if (!browser_)
        return;
    browser_->removeEventFilter(this);
    browser_->setContentsMargins(0, 0, 0, 0);
    browser_->SetCustomContextMenu(false);
    browser_->SetShowScrollBars(true);
    browser_->SetHostStyleSheet(QString());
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
    browser_->Load(LocalPageUrl(filePath, fragment));
}

// The filter sees the paint event before the browser does and passes it on, so the browser's own
// painting still follows.
bool TWBContainer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == browser_ && event->type() == QEvent::Paint && show3DBorder_) {
        // The page itself sits inside the contents margins; the border fills them.
        QPainter painter(browser_);
        qDrawShadePanel(&painter, browser_->rect(), browser_->palette(), true, k3DBorderWidth);
    }
    return QObject::eventFilter(watched, event);
}

// The margins move the page inwards by the border's width, or back to the edge for 0; the update
// redraws the strip they free or give up.
void TWBContainer::ApplyBorder() {
    const int width = show3DBorder_ ? k3DBorderWidth : 0;
    browser_->setContentsMargins(width, width, width, width);
    browser_->update();
}

void TWBContainer::ApplyScrollBars() {
    browser_->SetShowScrollBars(showScrollBars_);
}

void TWBContainer::ApplyContextMenu() {
    browser_->SetCustomContextMenu(useCustomCtxMenu_);
}

// Built from both stored values each time, so the two setters may be called in either order. A
// page already shown keeps its old style until the next load.
void TWBContainer::ApplyStyleSheet() {
    browser_->SetHostStyleSheet(HostStyleSheet(css_, allowTextSelection_));
}

// The position is in the browser's coordinates, as the control emits it, and must become a screen
// position for the menu. Without a menu the request opens nothing.
void TWBContainer::ShowPopupMenu(const QPoint& position) {
    if (popupMenu_)
        popupMenu_->popup(browser_->mapToGlobal(position));
}

}  // namespace kd
