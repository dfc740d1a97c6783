// The question browser of both test windows and the overlay over it: what a loaded page gets and
// where the overlay goes.
#pragma once

#include "knowledge/question_pane.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace kd {

class PageBrowser;

class QuestionOverlay : public QObject {
    Q_OBJECT

public:
    QuestionOverlay(PageBrowser* browser, QWidget* overlay);

    // Page loaded: the zoom as the body's style, the program folder's name as text, the overlay.
    void PageLoaded(int zoomRitu);
    // Over the browser at once with the scroll bars last measured, and again once the page has
    // told them.
    void Place();

Q_SIGNALS:
    // The overlay lies where the page's scroll bars leave it.
    void Placed();

private:
    QPointer<PageBrowser> browser_;
    QPointer<QWidget> overlay_;
    PageScrollBars bars_;
};

}  // namespace kd
