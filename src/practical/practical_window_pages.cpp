// The question pane of the practical test window: display modes, back and next, page loaded,
// zoom, the overlay and the wheel.
#include "practical/practical_window.h"

#include "common/operation_log.h"
#include "controls/tpl_button.h"
#include "controls/transparent_panel.h"
#include "knowledge/question_overlay.h"
#include "practical/viewer/picture_view.h"
#include "practical/viewer/viewer_pane.h"
#include "wbui/wb_container.h"

#include <QComboBox>
#include <QWheelEvent>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr QColor kSilver(0xC0, 0xC0, 0xC0);
constexpr QColor kDisabledGrey(0x80, 0x80, 0x80);

// The 100% button leaves the switch and takes the last return, which also gives the function a
// result for a value outside the enum.
QString ZoomLog(ZoomButton button) {
    switch (button) {
        case ZoomButton::Minus:
            return u"KDMainZ：問題＞縮小アイコンをクリック"_s;
        case ZoomButton::Plus:
            return u"KDMainZ：問題＞拡大アイコンをクリック"_s;
        case ZoomButton::Standard:
            break;
    }
    return u"KDMainZ：問題＞100%表示アイコンをクリック"_s;
}

}  // namespace

void TfrmKDMainZ::SetNavigationButtons(bool enabled) {
    for (TplButton* button : {controls_.BackBtn, controls_.NextBtn}) {
        button->setEnabled(enabled);
        button->SetColor(enabled ? kSilver : kDisabledGrey);
    }
}

void TfrmKDMainZ::ShowQuestionPage() {
    const QuestionPage page = ShowPracticalPage(Pages);
    fWBContainer->Navigate(PartPagePath(BuKbn, page.Page), page.Fragment);
}

void TfrmKDMainZ::PrintCmbSelect() {
    // Text that names no display mode ends here, so the log, the buttons and the shown page stay
    // as they were.
    const std::optional<DisplayMode> mode = DisplayModeFromText(controls_.PrintCmb->currentText());
    if (!mode)
        return;
    // The mode is selected before ShowQuestionPage runs, because that method takes the page to
    // load from Pages.
    const ModeChange change = SelectPracticalMode(*mode, Pages);
    WriteLog(change.LogText, BuKbn);
    SetNavigationButtons(change.ButtonsEnabled);
    ShowQuestionPage();
}

void TfrmKDMainZ::BackBtnClick() {
    NavigationButtonClick(NavigationButton::Back);
}

void TfrmKDMainZ::NextBtnClick() {
    NavigationButtonClick(NavigationButton::Next);
}

// Both buttons share this path. An empty log text from StepPracticalPage means there is nothing to
// show: no log entry is written and the current page is not loaded again.
void TfrmKDMainZ::NavigationButtonClick(NavigationButton button) {
    const QString log = StepPracticalPage(button, SetumonSuList, Pages);
    if (log.isEmpty())
        return;
    WriteLog(log, BuKbn);
    ShowQuestionPage();
}

void TfrmKDMainZ::DocumentComplete() {
    overlay_->PageLoaded(ZoomRitu);
}

void TfrmKDMainZ::ZoomClick(ZoomButton button) {
    WriteLog(ZoomLog(button), BuKbn);
    // The new zoom is worked out from the current one and kept in ZoomRitu, from where ApplyZoom
    // and DocumentComplete both read it.
    ZoomRitu = ZoomAfter(button, ZoomRitu);
    if (button == ZoomButton::Standard)
        setWindowOpacity(1.0);
    ApplyZoom();
}

void TfrmKDMainZ::ApplyZoom() {
    // The zoom goes to the page as a script, then the overlay is placed again. Focus ends on the
    // browser, so keys reach the question and not the control last used.
    controls_.QuestionBrowser->RunJavaScript(ZoomScript(ZoomRitu));
    UpdateOverlay();
    controls_.QuestionBrowser->setFocus();
}

void TfrmKDMainZ::UpdateOverlay() {
    overlay_->Place();
}

// True means the event is swallowed. False lets it go on to the widget, which happens for other
// windows and for the picture area with its children.
bool TfrmKDMainZ::Wheel(QObject* watched, QEvent* event) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    // The picture area scrolls itself by one line and takes the wheel.
    if (controls_.Viewer->PictureArea()->isAncestorOf(widget) ||
        widget == controls_.Viewer->PictureArea())
        return false;
    if (watched == controls_.NkTransparent) {
        // Just the sign counts: a delta of 120 or 240 scrolls by -1 line, a delta of -120 by 1.
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        controls_.QuestionBrowser->RunJavaScript(ScrollLinesScript(delta > 0 ? -1 : 1));
    }
    // Other widgets of this window lose the wheel too, so turning it over a combo box does not
    // change the selection.
    return true;
}

bool TfrmKDMainZ::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Wheel:
            if (Wheel(watched, event))
                return true;
            break;
        case QEvent::Resize:
            // The filter can see a resize before the browser exists, hence the null check.
            if (watched != controls_.QuestionArea || !controls_.QuestionBrowser)
                break;
            controls_.QuestionBrowser->setGeometry(controls_.QuestionArea->rect());
            if (ShowFlg)
                UpdateOverlay();
            break;
        default:
            break;
    }
    return TfrmKDForm::eventFilter(watched, event);
}

}  // namespace kd
