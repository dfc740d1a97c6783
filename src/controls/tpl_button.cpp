/*
 * Keeps the state of a push button and turns mouse and keyboard input into clicks. Setters repaint
 * only on a real change, and those that alter the shape also rebuild the widget mask. A left press
 * arms the button and a release inside it fires; this path, plain Enter and Escape meet in Click,
 * which passes the modal result to the enclosing QDialog. hasFocus_ is a setting made through
 * SetHasFocus, not the live keyboard focus: the focus events only read it, and it decides whether
 * a press takes the focus and whether Enter and Escape act as dialog keys.
 */
#include "controls/tpl_button.h"

#include "controls/round_rect_geometry.h"
#include "controls/store_changed.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRegion>
#include <QShortcut>
#include <utility>

namespace kd {
namespace {

// The system's face colour of buttons and panels.
const QColor kBtnFace(0xF0, 0xF0, 0xF0);

constexpr int kDefaultWidth = 75;
constexpr int kDefaultHeight = 26;

bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool NoShiftCtrlAlt(Qt::KeyboardModifiers modifiers) {
    // The keypad modifier is not tested, so Enter on the keypad counts as plain too.
    return !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

TplButton::TplButton(QWidget* parent) : QWidget(parent), color_(kBtnFace) {
    resize(kDefaultWidth, kDefaultHeight);
    setFocusPolicy(Qt::TabFocus);
    const auto repaint = [this] { update(); };
    const auto captionChanged = [this] {
        UpdateAccessibleName();
        update();
    };
    // The captions and the image report their own changes through these hooks; a caption also
    // feeds the accessible name.
    captionA_.changed_ = captionChanged;
    captionB_.changed_ = captionChanged;
    image_.changed_ = repaint;
    // Without a parent the default caption waits for the ParentChange event.
    if (parent != nullptr)
        ApplyDefaultCaption();
}

void TplButton::SetButtonStyle(TplButtonStyle buttonStyle) {
    if (!StoreChanged(buttonStyle_, buttonStyle))
        return;
    UpdateRegion();
    update();
}

void TplButton::SetCancel(bool cancel) {
    if (!StoreChanged(cancel_, cancel))
        return;
    if (cancel) {
        cancelShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        // Only plain Escape matches; the shortcut sleeps while the button is hidden or disabled.
        cancelShortcut_->setContext(Qt::WindowShortcut);
        // hasFocus_ is read when Escape arrives, so a later SetHasFocus takes effect without a new
        // shortcut.
        connect(cancelShortcut_, &QShortcut::activated, this, [this] {
            if (hasFocus_)
                Click();
        });
    } else {
        // The member is cleared along with the deletion, so no stale pointer stays behind.
        delete std::exchange(cancelShortcut_, nullptr);
    }
}

void TplButton::SetGradation(bool gradation) {
    if (!StoreChanged(gradation_, gradation))
        return;
    // Turning the gradient on ends the use of the parent's colour; turning it off does not bring
    // that back.
    if (gradation)
        parentColor_ = false;
    update();
}

void TplButton::SetGradBeginColor(const QColor& color) {
    if (StoreChanged(gradBeginColor_, color))
        update();
}

void TplButton::SetGradEndColor(const QColor& color) {
    if (StoreChanged(gradEndColor_, color))
        update();
}

void TplButton::SetHasFocus(bool hasFocus) {
    if (StoreChanged(hasFocus_, hasFocus))
        update();
}

void TplButton::SetCaptionLineSpace(int captionLineSpace) {
    if (StoreChanged(captionLineSpace_, captionLineSpace))
        update();
}

void TplButton::SetCaptionTop(int captionTop) {
    // A fixed top and vertical centring exclude each other. If centring was on, a repaint is due
    // even when the top itself stays the same.
    const bool centred = std::exchange(captionVertCenter_, false);
    if (StoreChanged(captionTop_, captionTop) || centred)
        update();
}

void TplButton::SetCaptionVertCenter(bool captionVertCenter) {
    // Turning it off keeps the caption where the last paint put it.
    if (StoreChanged(captionVertCenter_, captionVertCenter) && captionVertCenter)
        update();
}

void TplButton::SetFlatFrameType(TplBtnFrameType flatFrameType) {
    if (StoreChanged(flatFrameType_, flatFrameType))
        update();
}

void TplButton::SetRoundDiameter(int roundDiameter) {
    if (!StoreChanged(roundDiameter_, roundDiameter))
        return;
    UpdateRegion();
    update();
}

QColor TplButton::Color() const {
    // Looked up on each call, so the button follows later changes of the parent's palette.
    if (parentColor_ && parentWidget() != nullptr) {
        return parentWidget()->palette().color(parentWidget()->backgroundRole());
    }
    return color_;
}

void TplButton::SetColor(const QColor& color) {
    const bool inherited = std::exchange(parentColor_, false);
    // StoreChanged must stand first: behind the || it would be skipped when inherited is true, and
    // the new colour would be lost.
    if (StoreChanged(color_, color) || inherited)
        update();
}

void TplButton::SetParentColor(bool parentColor) {
    if (StoreChanged(parentColor_, parentColor))
        update();
}

void TplButton::SetFontColor(const QColor& color) {
    if (StoreChanged(fontColor_, color))
        update();
}

void TplButton::SetTabStop(bool tabStop) {
    setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
}

QSize TplButton::sizeHint() const {
    return QSize(kDefaultWidth, kDefaultHeight);
}

void TplButton::Click() {
    pressed_ = false;
    // A handler of OnClick may delete the button or the dialog, so both are watched and tested
    // again after the signal.
    const QPointer<TplButton> self(this);
    const QPointer<QDialog> dialog = qobject_cast<QDialog*>(window());
    // Set before the signal, so that the handler can read or replace the result.
    if (dialog)
        dialog->setResult(modalResult_);
    Q_EMIT OnClick();
    // As with a form's modal result, a handler may still reset the result to keep the dialog open.
    if (dialog && dialog->isVisible() && dialog->result() != kModalResultNone) {
        dialog->done(dialog->result());
    }
    if (self)
        update();
}

QSize TplButton::DeviceSize() const {
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

std::vector<QRect> TplButton::DeviceShape() const {
    const QRect bounds(QPoint(0, 0), DeviceSize());
    if (!IsRoundStyle(buttonStyle_))
        return {bounds};
    // The diameter is scaled like the size, so the corners keep their proportion at ratios such as
    // 1.5.
    return RoundRectRows(bounds, DeviceLength(roundDiameter_, devicePixelRatioF()));
}

// Corners and outline are drawn in device pixels; the region covers every pixel the shape has.
void TplButton::UpdateRegion() {
    if (!IsRoundStyle(buttonStyle_)) {
        // Removes the mask that an earlier round style may have left.
        clearMask();
        return;
    }
    QRegion region;
    for (const QRect& row : CoveringLogicalRows(DeviceShape(), devicePixelRatioF()))
        region += row;
    setMask(region);
}

void TplButton::UpdateAccessibleName() {
    QString name = captionA_.Caption();
    if (!captionB_.Caption().isEmpty()) {
        name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + captionB_.Caption();
    }
    // With both captions empty the tool tip serves as the name, which is why event() calls this on
    // a tool tip change.
    setAccessibleName(name.isEmpty() ? toolTip() : name);
}

// A button placed without a caption shows its name, so that it can be told apart at a glance.
void TplButton::ApplyDefaultCaption() {
    // Done once only: a caption emptied later is not filled again when the button moves to another
    // parent.
    if (std::exchange(defaultCaptionApplied_, true))
        return;
    if (captionA_.Caption().isEmpty())
        captionA_.SetCaption(objectName());
}

bool TplButton::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange && parentWidget() != nullptr)
        ApplyDefaultCaption();
    if (event->type() == QEvent::ToolTipChange)
        UpdateAccessibleName();
    return QWidget::event(event);
}

void TplButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateRegion();
}

void TplButton::PressLeft() {
    if (hasFocus_)
        setFocus(Qt::MouseFocusReason);
    pressed_ = true;
    // Stays set until the release, whereas pressed_ is also cleared when the pointer leaves.
    mouseCaptured_ = true;
    update();
}

void TplButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    PressLeft();
    // Armed here and not in PressLeft, which the double click shares.
    clickArmed_ = true;
}

void TplButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // The second press of a double click does not click again on release.
    Q_EMIT OnDblClick();
    PressLeft();
}

void TplButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    mouseCaptured_ = false;
    // All press state is reset before Click, because the handler may open another dialog or delete
    // the button; nothing is touched afterwards.
    const bool armed = std::exchange(clickArmed_, false);
    update();
    if (armed && rect().contains(event->position().toPoint()))
        Click();
}

void TplButton::keyPressEvent(QKeyEvent* event) {
    if (!IsEnterKey(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A plain Enter is the dialog key, which also hands over the modal result.
    if (hasFocus_ && NoShiftCtrlAlt(event->modifiers())) {
        Click();
    } else {
        // With Shift, Ctrl or Alt, or with hasFocus_ off, the signal goes out but the dialog's
        // result stays as it is.
        Q_EMIT OnClick();
    }
    // Accepted, so that Enter does not travel on to the dialog and press its default button.
    event->accept();
}

void TplButton::keyReleaseEvent(QKeyEvent* event) {
    if (!IsEnterKey(event->key())) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    pressed_ = false;
    update();
}

void TplButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // OnEnter and its counterpart OnExit are signalled only while hasFocus_ is on.
    if (!hasFocus_)
        return;
    Q_EMIT OnEnter();
    update();
}

void TplButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (!hasFocus_)
        return;
    Q_EMIT OnExit();
    update();
}

void TplButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    Q_EMIT OnMouseEnter(QGuiApplication::keyboardModifiers(), QGuiApplication::mouseButtons(),
                        event->position().toPoint());
    if (mouseCaptured_)
        update();
}

void TplButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // A leave event carries no position, so it is taken from the cursor and may lie outside the
    // button.
    Q_EMIT OnMouseLeave(QGuiApplication::keyboardModifiers(), QGuiApplication::mouseButtons(),
                        mapFromGlobal(QCursor::pos()));
    // clickArmed_ is kept, so a release back inside the button still clicks.
    pressed_ = false;
    update();
}

}  // namespace kd
