#include "flow/stage_page.h"

#include "common/window_helpers.h"

#include <QCloseEvent>

namespace kd {

StagePage::StagePage(QWidget* owner, StageActions& actions, const QString& buKbn)
    : TfrmKDForm(owner, Qt::Window | Qt::FramelessWindowHint), BuKbn(buKbn), Actions(actions) {
    FillBackground(this, Qt::white);
}

void StagePage::ShowPage(int alpha) {
    opacity_ = alpha;
    setWindowOpacity(alpha / 255.0);
    // Without a compositor a transparent window would still be drawn and clicked, so a page at
    // opacity 0 is also taken off the screen; its contents stay as they are.
    setVisible(alpha > 0);
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void StagePage::closeEvent(QCloseEvent* event) {
    event->ignore();
}

}  // namespace kd
