/*
 * Keeps the overlay fitted to the browser's page area: each load applies the zoom and folder name
 * scripts, then places the overlay by the page's scroll bars.
 */
#include "knowledge/question_overlay.h"

#include "common/program_folder.h"
#include "wbui/page_browser.h"

#include <QDir>

namespace kd {

QuestionOverlay::QuestionOverlay(PageBrowser* browser, QWidget* overlay)
    : browser_(browser), overlay_(overlay) {}

void QuestionOverlay::PageLoaded(int zoomRitu) {
    if (!browser_)
        return;
    browser_->RunJavaScript(ZoomScript(zoomRitu));
    browser_->RunJavaScript(FolderNameScript(QDir(ProgramFolder()).dirName()));
    Place();
}

void QuestionOverlay::Place() {
    if (!browser_ || !overlay_)
        return;
    // Uses the scroll bar sizes from the last answer until the script below reports the current
    // ones.
    overlay_->setGeometry(OverlayGeometry(browser_->geometry(), bars_));
    overlay_->raise();
    // The answer may come after this object is gone; the guarded pointer is then null.
    QPointer<QuestionOverlay> guard(this);
    browser_->RunJavaScript(ScrollBarsScript(), [guard](const QVariant& result) {
        if (!guard || !guard->browser_ || !guard->overlay_)
            return;
        const QVariantList sizes = result.toList();
        // Any result other than two values counts as no scroll bars.
        guard->bars_ = sizes.size() == 2 ? PageScrollBars{sizes[0].toInt(), sizes[1].toInt()}
                                         : PageScrollBars{};
        guard->overlay_->setGeometry(OverlayGeometry(guard->browser_->geometry(), guard->bars_));
        Q_EMIT guard->Placed();
    });
}

}  // namespace kd
