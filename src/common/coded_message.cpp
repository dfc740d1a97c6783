/*
 * Turns a text with a three-character code into the contents of a message box, without showing
 * anything itself. The second character is judged first, since it decides between a box and the
 * status-bar form; only for a box do the first and third characters count.
 */
#include "common/coded_message.h"

#include <QList>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr qsizetype kCodeLength = 3;

// Gives a null character past the end, so an empty or very short text needs no check of its own
// and lands in the default branches.
QChar CodeChar(const QString& text, qsizetype index) {
    return index < text.size() ? text.at(index) : QChar();
}

// An unknown letter leaves the box as it was: an empty title and no icon.
void SetKind(QChar code, MessageBoxContent& box) {
    switch (code.unicode()) {
        case u'E':
            box.Title = u"エラー"_s;
            box.Icon = MessageIcon::Error;
            break;
        case u'I':
            box.Title = u"情報"_s;
            box.Icon = MessageIcon::Information;
            break;
        case u'Q':
            box.Title = u"確認"_s;
            box.Icon = MessageIcon::Question;
            break;
        case u'W':
            box.Title = u"警告"_s;
            box.Icon = MessageIcon::Warning;
            break;
        default:
            break;
    }
}

QList<MessageResult> ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return {MessageResult::Ok};
        case MessageButtons::YesNo:
            return {MessageResult::Yes, MessageResult::No};
        case MessageButtons::YesNoCancel:
            return {MessageResult::Yes, MessageResult::No, MessageResult::Cancel};
    }
    return {MessageResult::Ok};
}

// A default beyond the last button falls back to the first, as the platform's box does.
MessageResult DefaultOf(QChar code, MessageButtons buttons) {
    const QList<MessageResult> results = ButtonsOf(buttons);
    // Only 2 and 3 choose a later button. "Q22" makes No the default, while "E13" asks for a third
    // button where there is one and gets OK.
    const qsizetype index = code == u'2' ? 1 : code == u'3' ? 2 : 0;
    return index < results.size() ? results.at(index) : results.first();
}

}  // namespace

CodedMessage ParseCodedMessage(const QString& text, const QString& detail) {
    CodedMessage message;
    switch (CodeChar(text, 1).unicode()) {
        case u'1':
            message.Box.Buttons = MessageButtons::Ok;
            break;
        case u'2':
            message.Box.Buttons = MessageButtons::YesNo;
            break;
        case u'3':
            message.Box.Buttons = MessageButtons::YesNoCancel;
            break;
        default:
            // The code is not stripped here, and the detail is not passed on.
            message.StatusBarForm = true;
            message.StatusText = text;
            return message;
    }
    SetKind(CodeChar(text, 0), message.Box);
    message.Box.DefaultButton = DefaultOf(CodeChar(text, 2), message.Box.Buttons);
    const QString full = detail.isEmpty() ? text : text + u"\r\n\r\n"_s + detail;
    // The cut comes after joining, so a long message crowds out its detail: 190 characters after
    // the code leave room for the two line breaks (4 characters) and 6 characters of detail.
    message.Box.Text = full.mid(kCodeLength, kMaxMessageLength);
    return message;
}

}  // namespace kd
