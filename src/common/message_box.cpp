/*
 * Turns coded texts into message boxes or status-bar messages. ShowCodedMessage parses the text
 * and either fills the status bar or passes the box to the current presenter. That presenter is
 * one process-wide pointer, not owned, where null stands for the real Qt boxes. Recording
 * presenters put themselves there and restore the previous pointer when destroyed, so nested ones
 * must end in reverse order of their creation.
 */
#include "common/message_box.h"

#include "common/window_helpers.h"
#include "common/window_stacking.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QWindow>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Returns a reference so that SetMessagePresenter can assign through it. An installed presenter
// must stay alive until it is replaced.
MessagePresenter*& Installed() {
    static MessagePresenter* presenter = nullptr;
    return presenter;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None:
            return QMessageBox::NoIcon;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec {
    MessageResult Result;
    QMessageBox::StandardButton Standard;
    QString Caption;
};

// The order matters beyond the layout: Present answers with the last entry when the box is closed
// without a button.
QList<ButtonSpec> ButtonSpecs(MessageButtons buttons) {
    const ButtonSpec ok{MessageResult::Ok, QMessageBox::Ok, u"OK"_s};
    const ButtonSpec yes{MessageResult::Yes, QMessageBox::Yes, u"はい(&Y)"_s};
    const ButtonSpec no{MessageResult::No, QMessageBox::No, u"いいえ(&N)"_s};
    const ButtonSpec cancel{MessageResult::Cancel, QMessageBox::Cancel, u"キャンセル"_s};
    switch (buttons) {
        case MessageButtons::Ok:
            return {ok};
        case MessageButtons::YesNo:
            return {yes, no};
        case MessageButtons::YesNoCancel:
            return {yes, no, cancel};
    }
    return {ok};
}

// Raises the box whenever the window it belongs to comes onto the screen while the box is open.
// A window manager keeps the box above anyway; on a screen without one, a window that shows its
// box while it is being shown, or whose native window is made anew for its embedded browser,
// would otherwise cover its own modal box.
class KeepAboveOwner : public QObject {
public:
    KeepAboveOwner(QWidget* box, QWidget* owner) : box_(box), owner_(owner) {
        if (!owner_)
            return;
        owner_->installEventFilter(this);
        Watch();
    }

protected:
    // Two objects are watched: the owner widget reports a new native window, and that window
    // reports being exposed. Events are only observed and go on to their receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == owner_ && event->type() == QEvent::WinIdChange)
            Watch();
        else if (watched != owner_ && event->type() == QEvent::Expose)
            box_->raise();
        return QObject::eventFilter(watched, event);
    }

private:
    void Watch() {
        // There is no handle before the native window exists; the WinIdChange event then brings a
        // later call. Installing the filter twice on one window does no harm, as Qt keeps a single
        // entry.
        if (QWindow* handle = owner_->windowHandle())
            handle->installEventFilter(this);
    }

    QWidget* box_;
    QPointer<QWidget> owner_;
};

}  // namespace

MessageResult QtMessagePresenter::Present(QWidget* owner, const MessageBoxContent& content) {
    // The box belongs to the top-level window, even when owner is a control inside it.
    QWidget* parent = owner ? owner->window() : FrontWindow();
    QMessageBox box(ToQt(content.Icon), content.Title,
                    QString(content.Text).replace(u"\r\n"_s, u"\n"_s), QMessageBox::NoButton,
                    parent,
                    ProgramWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint, parent));
    box.setObjectName(u"MessageBox"_s);
    // Keeps Qt from interpreting markup-like characters in a message as rich text.
    box.setTextFormat(Qt::PlainText);
    const QList<ButtonSpec> specs = ButtonSpecs(content.Buttons);
    for (const ButtonSpec& spec : specs) {
        QPushButton* button = box.addButton(spec.Standard);
        button->setText(spec.Caption);
        // A default that is not among the buttons matches none of them and leaves the choice to
        // Qt.
        if (spec.Result == content.DefaultButton)
            box.setDefaultButton(button);
    }
    // Declared after the box so that it is destroyed first and cannot raise a box that is already
    // gone.
    const KeepAboveOwner keepAbove(&box, parent);
    // Shown before exec(), which blocks until the box closes, so that there is a visible window to
    // bring to the front.
    box.show();
    BringWindowToFront(&box);
    box.exec();
    // Closed without a button (Esc, window close): the last button answers, as No or Cancel would.
    const QAbstractButton* clicked = box.clickedButton();
    for (const ButtonSpec& spec : specs) {
        if (clicked && clicked == box.button(spec.Standard))
            return spec.Result;
    }
    return specs.last().Result;
}

// The initialiser reads the old pointer before the body overwrites it.
RecordingMessagePresenter::RecordingMessagePresenter() : previous_(Installed()) {
    SetMessagePresenter(this);
}

RecordingMessagePresenter::~RecordingMessagePresenter() {
    SetMessagePresenter(previous_);
}

MessageResult RecordingMessagePresenter::Present(QWidget* owner, const MessageBoxContent& content) {
    messages_.append({owner, content});
    // Answers are used up in the order they were queued.
    return answers_.isEmpty() ? content.DefaultButton : answers_.takeFirst();
}

void SetMessagePresenter(MessagePresenter* presenter) {
    Installed() = presenter;
}

MessagePresenter& CurrentMessagePresenter() {
    static QtMessagePresenter real;
    return Installed() ? *Installed() : real;
}

MessageResult ShowCodedMessage(QWidget* owner, QStatusBar* statusBar, const QString& text,
                               const QString& detail) {
    const CodedMessage message = ParseCodedMessage(text, detail);
    if (message.StatusBarForm) {
        // Without a status bar the text is dropped; no box takes its place.
        if (statusBar)
            statusBar->showMessage(message.StatusText);
        return MessageResult::None;
    }
    return CurrentMessagePresenter().Present(owner, message.Box);
}

}  // namespace kd
