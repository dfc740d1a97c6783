#include "common/message_box.h"

#include "common/window_helpers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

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

}  // namespace

MessageResult QtMessagePresenter::Present(QWidget* owner, const MessageBoxContent& content) {
    QWidget* parent = owner ? owner->window() : QApplication::activeWindow();
    QMessageBox box(ToQt(content.Icon), content.Title,
                    QString(content.Text).replace(u"\r\n"_s, u"\n"_s), QMessageBox::NoButton,
                    parent);
    box.setTextFormat(Qt::PlainText);
    const QList<ButtonSpec> specs = ButtonSpecs(content.Buttons);
    for (const ButtonSpec& spec : specs) {
        QPushButton* button = box.addButton(spec.Standard);
        button->setText(spec.Caption);
        if (spec.Result == content.DefaultButton)
            box.setDefaultButton(button);
    }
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

RecordingMessagePresenter::RecordingMessagePresenter() : previous_(Installed()) {
    SetMessagePresenter(this);
}

RecordingMessagePresenter::~RecordingMessagePresenter() {
    SetMessagePresenter(previous_);
}

MessageResult RecordingMessagePresenter::Present(QWidget* owner, const MessageBoxContent& content) {
    messages_.append({owner, content});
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
        if (statusBar)
            statusBar->showMessage(message.StatusText);
        return MessageResult::None;
    }
    return CurrentMessagePresenter().Present(owner, message.Box);
}

}  // namespace kd
