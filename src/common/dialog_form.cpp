/*
 * Draws and lays out the common window of the dialogs and makes it movable without a system title
 * bar. The constructor stacks a title panel with its label above a body widget, all inset by the
 * frame that paintEvent draws. An event filter on the drag handles turns mouse movement into
 * window movement, sharing dragging_ and dragOffset_ between press, move and release. Derived
 * dialogs put their controls into the body and call the base showEvent, which centres the window.
 */
#include "common/dialog_form.h"

#include "common/base_form.h"
#include "common/window_helpers.h"
#include "common/window_stacking.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace kd {
namespace {

const QColor kFrameColor(0x80, 0x80, 0x80);
const QColor kTitleColor(0x2E, 0x75, 0xB6);
constexpr int kFrameWidth = 1;
constexpr int kTitleLeft = 10;

}  // namespace

TfrmKDDialogForm::TfrmKDDialogForm(QWidget* owner, const QSize& clientSize)
    : QDialog(owner, ProgramWindowFlags(Qt::Dialog | Qt::FramelessWindowHint, owner)) {
    QFont font(BaseFontFamily());
    font.setPixelSize(kDialogFontPixelSize);
    setFont(font);
    setFixedSize(clientSize);
    FillBackground(this, Qt::white);

    // The frame takes one pixel on each side. For a 404 × 112 window the inner width is 402, the
    // body starts at y = 39 and is 112 - 39 - 1 = 72 high.
    const int innerWidth = clientSize.width() - 2 * kFrameWidth;
    titlePanel_ = new QFrame(this);
    titlePanel_->setObjectName(QStringLiteral("Panel1"));
    titlePanel_->setGeometry(kFrameWidth, kFrameWidth, innerWidth, kDialogTitleHeight);
    FillBackground(titlePanel_, kTitleColor);

    titleLabel_ = new QLabel(titlePanel_);
    titleLabel_->setObjectName(QStringLiteral("TitleLbl"));
    titleLabel_->setGeometry(kTitleLeft, 0, innerWidth - kTitleLeft, kDialogTitleHeight);
    // Plain text keeps a title containing markup characters from being rendered as rich text.
    titleLabel_->setTextFormat(Qt::PlainText);
    titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColor(titleLabel_, Qt::white);

    const int bodyTop = kFrameWidth + kDialogTitleHeight;
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("ClientPnl"));
    clientArea_->setGeometry(kFrameWidth, bodyTop, innerWidth,
                             clientSize.height() - bodyTop - kFrameWidth);

    // The label covers the panel from x = 10 to its right edge; with both as handles the whole bar
    // drags the window.
    AddDragHandle(titlePanel_);
    AddDragHandle(titleLabel_);
}

void TfrmKDDialogForm::SetFormSize(const QSize& size) {
    // Must be taken before setFixedSize, which changes size() and would leave a difference of
    // zero.
    const QSize delta = size - this->size();
    setFixedSize(size);
    // The title bar follows the width only, keeping its height; the body takes the change in both
    // directions.
    titlePanel_->resize(titlePanel_->width() + delta.width(), titlePanel_->height());
    titleLabel_->resize(titleLabel_->width() + delta.width(), titleLabel_->height());
    clientArea_->resize(clientArea_->size() + delta);
}

void TfrmKDDialogForm::SetTitle(const QString& title) {
    titleLabel_->setText(title);
    titleLabel_->setAccessibleName(title);
    titlePanel_->setAccessibleName(title);
}

void TfrmKDDialogForm::AddDragHandle(QWidget* handle) {
    handle->installEventFilter(this);
}

void TfrmKDDialogForm::CenterOnScreen() {
    CenterWindowOnScreen(this);
}

// QDialog routes Escape and close requests through reject(), so the empty body keeps the dialog
// open. Code that wants to close it calls done(), which does not pass through here.
void TfrmKDDialogForm::reject() {}

void TfrmKDDialogForm::showEvent(QShowEvent* event) {
    // Runs on each show, so a position the user dragged the window to is not kept for the next
    // one.
    CenterOnScreen();
    QDialog::showEvent(event);
}

void TfrmKDDialogForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(kFrameColor);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height; without the
    // adjustment the right and bottom edges would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool TfrmKDDialogForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton)
                break;
            dragging_ = true;
            // Screen coordinates are used because the handle moves along with the window. With the
            // window at (100, 100), a press at (150, 110) gives the offset (50, 10); moving the
            // pointer to (170, 120) then puts the window at (120, 110).
            dragOffset_ = mouse->globalPosition().toPoint() - pos();
            return true;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The held button is checked as well as the flag, so a release that never arrived here
            // does not leave the window following the pointer.
            if (!dragging_ || !(mouse->buttons() & Qt::LeftButton))
                break;
            move(mouse->globalPosition().toPoint() - dragOffset_);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                dragging_ = false;
            // The release goes on to the base filter, unlike a handled press or move, which stops
            // here.
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kd
