// Message boxes of coded texts, shown through a presenter that tests replace with a recording one.
#pragma once

#include "common/coded_message.h"

#include <QList>

class QStatusBar;
class QWidget;

namespace kd {

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // Shows a modal box over owner (nullptr: the modal or active window) and returns the button
    // pressed.
    virtual MessageResult Present(QWidget* owner, const MessageBoxContent& content) = 0;
};

// The real boxes, stacked like every window of the program and brought to the foreground.
class QtMessagePresenter final : public MessagePresenter {
public:
    MessageResult Present(QWidget* owner, const MessageBoxContent& content) override;
};

// Records every box instead of showing it and answers with the queued buttons, then with each
// box's default button. Installs itself for its lifetime and then restores the presenter it
// replaced.
class RecordingMessagePresenter final : public MessagePresenter {
public:
    struct Shown {
        QWidget* Owner;
        MessageBoxContent Content;
    };

    RecordingMessagePresenter();
    ~RecordingMessagePresenter() override;
    RecordingMessagePresenter(const RecordingMessagePresenter&) = delete;
    RecordingMessagePresenter& operator=(const RecordingMessagePresenter&) = delete;

    void QueueAnswer(MessageResult answer) { answers_.append(answer); }
    const QList<Shown>& Messages() const { return messages_; }

    MessageResult Present(QWidget* owner, const MessageBoxContent& content) override;

private:
    QList<Shown> messages_;
    QList<MessageResult> answers_;
    MessagePresenter* previous_;
};

// nullptr puts the real boxes back.
void SetMessagePresenter(MessagePresenter* presenter);
MessagePresenter& CurrentMessagePresenter();

// Shows the coded message text (detail appended) over owner and returns the button pressed. The
// status-bar form sets the text of statusBar, when given, and returns MessageResult::None.
MessageResult ShowCodedMessage(QWidget* owner, QStatusBar* statusBar, const QString& text,
                               const QString& detail = QString());

}  // namespace kd
