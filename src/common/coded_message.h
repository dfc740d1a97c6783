// Coded message texts: the first three characters choose the box's kind, buttons and default
// button.
#pragma once

#include <QString>

namespace kd {

enum class MessageIcon { None, Error, Information, Question, Warning };

enum class MessageButtons { Ok, YesNo, YesNoCancel };

// The values of the platform's message box results; None is the status-bar form.
enum class MessageResult { None = 0, Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct MessageBoxContent {
    QString Title;
    MessageIcon Icon = MessageIcon::None;
    MessageButtons Buttons = MessageButtons::Ok;
    MessageResult DefaultButton = MessageResult::Ok;
    // Lines are broken by CR LF.
    QString Text;
};

struct CodedMessage {
    // No box: the whole text, code included, goes to a status bar.
    bool StatusBarForm = false;
    QString StatusText;
    MessageBoxContent Box;
};

// Characters of the message shown at most (the code does not count).
inline constexpr qsizetype kMaxMessageLength = 200;

// A non-empty detail is appended after an empty line; the message is cut after
// kMaxMessageLength characters, detail included.
CodedMessage ParseCodedMessage(const QString& text, const QString& detail);

}  // namespace kd
