/*
 * Binds a QLineEdit to a NumEditModel that owns both text and value. A key goes to the model
 * first, and Apply then copies the model's text into the widget, puts the caret at the end, beeps
 * and signals. The validator turns down edits that come by another way, so widget and model stay
 * in step.
 */
#include "controls/num_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QValidator>

namespace kd {
namespace {

// Lets no edit of the user's through: the text changes only by the model.
class ModelTextValidator : public QValidator {
public:
    ModelTextValidator(const NumEditModel& model, QObject* parent)
        : QValidator(parent), model_(model) {}

    State validate(QString& input, int&) const override {
        return input == model_.Text() ? Acceptable : Invalid;
    }

private:
    // Held by reference, so that each check compares with the model's present text.
    const NumEditModel& model_;
};

bool HasCommandModifier(Qt::KeyboardModifiers modifiers) {
    // Shift is left out, since shifted keys still type characters.
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setValidator(new ModelTextValidator(model_, this));
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

void TNumEdit::SetValue(qint64 value) {
    Apply(model_.SetValue(value));
}

void TNumEdit::Beep() {
    QApplication::beep();
}

void TNumEdit::CaretToEnd() {
    setCursorPosition(int(text().size()));
}

void TNumEdit::Apply(NumEditModel::Outcome outcome) {
    // The text is in place before OnChange goes out, so a handler reads the new state.
    if (text() != model_.Text())
        setText(model_.Text());
    CaretToEnd();
    if (outcome.Beep)
        Beep();
    if (outcome.Changed)
        Q_EMIT OnChange();
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    event->accept();
    switch (event->key()) {
        case Qt::Key_Backspace:
            Apply(model_.Backspace(isReadOnly()));
            return;
        // Swallowed to keep the caret at the end, where the model edits.
        case Qt::Key_Left:
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // When the edit is itself the window, forwarding would send the key straight back here
            // without end.
            if (window() != this) {
                QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(),
                                    event->isAutoRepeat(), event->count());
                QCoreApplication::sendEvent(window(), &forwarded);
            }
            return;
        default:
            break;
    }
    const QString text = event->text();
    // Printable keys end here even when the model ignores them, as it does letters.
    if (!text.isEmpty() && text[0].isPrint() && !HasCommandModifier(event->modifiers())) {
        Apply(model_.TypeCharacter(text[0], hasSelectedText(), isReadOnly()));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    CaretToEnd();
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    // Set before the base class tells the input method about the focus.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QLineEdit::focusInEvent(event);
    // With the text selected, the next digit, minus or point replaces the whole number.
    if (autoSelect_ && event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    Apply(model_.FocusLost());
}

}  // namespace kd
