// TWBContainer: the host of an embedded browser, deciding how the browser frames and decorates the
// local pages it shows.
#pragma once

#include "wbui/page_browser.h"

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

namespace kd {

class TWBContainer : public QObject {
    Q_OBJECT

public:
    // hostedBrowser must exist.
    explicit TWBContainer(PageBrowser* hostedBrowser);
    // Gives the browser back its plain look.
    ~TWBContainer() override;

    PageBrowser* HostedBrowser() const { return browser_; }

    // True: PopupMenu replaces the browser's context menu (nothing is shown without one).
    bool UseCustomCtxMenu() const { return useCustomCtxMenu_; }
    void SetUseCustomCtxMenu(bool useCustomCtxMenu);
    // False: the page is drawn flush with the browser's edges.
    bool Show3DBorder() const { return show3DBorder_; }
    void SetShow3DBorder(bool show3DBorder);
    bool ShowScrollBars() const { return showScrollBars_; }
    void SetShowScrollBars(bool showScrollBars);
    // False: the page behaves like a dialog; its text cannot be selected.
    bool AllowTextSelection() const { return allowTextSelection_; }
    void SetAllowTextSelection(bool allowTextSelection);
    // A style sheet added to every page loaded from now on.
    QString CSS() const { return css_; }
    void SetCSS(const QString& css);

    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* popupMenu) { popupMenu_ = popupMenu; }

    // Shows a local file, at the fragment when one is given (without "#").
    void Navigate(const QString& filePath, const QString& fragment = QString());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyBorder();
    void ApplyScrollBars();
    void ApplyContextMenu();
    void ApplyStyleSheet();
    void ShowPopupMenu(const QPoint& position);

    QPointer<PageBrowser> browser_;
    QPointer<QMenu> popupMenu_;
    bool useCustomCtxMenu_ = false;
    bool show3DBorder_ = true;
    bool showScrollBars_ = true;
    bool allowTextSelection_ = true;
    QString css_;
};

}  // namespace kd
