/*
 * Checks how a message text with a three-character code in front is split into the parts of a
 * message box. ParseCodedMessage takes the kind from the first character, the number of buttons
 * from the second and the default button from the third; the message follows, with the detail
 * after a blank line. If the second character is not a valid button count, the text goes to the
 * status bar instead, code included.
 */
#include "common/coded_message.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(CodedMessageTest, CodeChoosesKindButtonsAndDefault) {
    struct Row {
        const char* name;
        QString text;
        QString detail;
        QString title;
        MessageIcon icon;
        MessageButtons buttons;
        MessageResult defaultButton;
        QString message;
    };
    // W33 reads as warning, three buttons, third as default, which is Cancel; Q22 gives Yes and No
    // with No as default. A third character that is no number, or one beyond the buttons shown,
    // falls back to the first button: Q23 has only two, so Yes is chosen. An unknown kind loses
    // title and icon but keeps its buttons.
    const Row rows[] = {
        {"error with detail", u"E11圧縮エラー"_s, u"disk full"_s, u"エラー"_s, MessageIcon::Error,
         MessageButtons::Ok, MessageResult::Ok, u"圧縮エラー\r\n\r\ndisk full"_s},
        {"information", u"I11試験は終了しています。"_s, QString(), u"情報"_s,
         MessageIcon::Information, MessageButtons::Ok, MessageResult::Ok,
         u"試験は終了しています。"_s},
        {"question, No as default", u"Q22終了しますか？"_s, QString(), u"確認"_s,
         MessageIcon::Question, MessageButtons::YesNo, MessageResult::No, u"終了しますか？"_s},
        {"warning, three buttons, Cancel as default", u"W33続けますか？"_s, QString(), u"警告"_s,
         MessageIcon::Warning, MessageButtons::YesNoCancel, MessageResult::Cancel,
         u"続けますか？"_s},
        {"three buttons, other third character: first default", u"Q3x続けますか？"_s, QString(),
         u"確認"_s, MessageIcon::Question, MessageButtons::YesNoCancel, MessageResult::Yes,
         u"続けますか？"_s},
        {"other kind: no title, no icon", u"X11abc"_s, QString(), QString(), MessageIcon::None,
         MessageButtons::Ok, MessageResult::Ok, u"abc"_s},
        {"default beyond one button", u"E13abc"_s, QString(), u"エラー"_s, MessageIcon::Error,
         MessageButtons::Ok, MessageResult::Ok, u"abc"_s},
        {"default beyond two buttons", u"Q23abc"_s, QString(), u"確認"_s, MessageIcon::Question,
         MessageButtons::YesNo, MessageResult::Yes, u"abc"_s},
        {"line breaks kept", u"I11一行目\r\n二行目"_s, QString(), u"情報"_s,
         MessageIcon::Information, MessageButtons::Ok, MessageResult::Ok, u"一行目\r\n二行目"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CodedMessage parsed = ParseCodedMessage(row.text, row.detail);
        EXPECT_FALSE(parsed.StatusBarForm);
        EXPECT_EQ(parsed.Box.Title, row.title);
        EXPECT_EQ(parsed.Box.Icon, row.icon);
        EXPECT_EQ(parsed.Box.Buttons, row.buttons);
        EXPECT_EQ(parsed.Box.DefaultButton, row.defaultButton);
        EXPECT_EQ(parsed.Box.Text, row.message);
    }
}

// Texts too short to have a second character take this path as well, so an empty text gives an
// empty status text.
TEST(CodedMessageTest, OtherSecondCharacterIsTheStatusBarFormWithTheWholeText) {
    struct Row {
        const char* name;
        QString text;
    };
    const Row rows[] = {
        {"second character 0", u"E01保存しました。"_s},
        {"empty text", QString()},
        {"code of one character", u"E"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A detail is passed on purpose: it must not turn up in the status text.
        const CodedMessage parsed = ParseCodedMessage(row.text, u"detail"_s);
        EXPECT_TRUE(parsed.StatusBarForm);
        EXPECT_EQ(parsed.StatusText, row.text);
    }
}

TEST(CodedMessageTest, MessageIsCutAfter200CharactersDetailIncluded) {
    struct Row {
        const char* name;
        QString text;
        QString detail;
        QString expected;
    };
    // The code does not count towards the 200, but the line breaks and the detail do: 2 characters
    // of message and 4 of line breaks leave room for 194 of the 300 in the detail. The two
    // different letters in the first row show that the end is cut and not the start.
    const Row rows[] = {
        {"250 characters after the code", u"E11"_s + QString(200, u'あ') + QString(50, u'い'),
         QString(), QString(200, u'あ')},
        {"exactly 200", u"E11"_s + QString(200, u'あ'), QString(), QString(200, u'あ')},
        {"long detail", u"E11ab"_s, QString(300, u'x'), u"ab\r\n\r\n"_s + QString(194, u'x')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseCodedMessage(row.text, row.detail).Box.Text, row.expected);
    }
}

}  // namespace
}  // namespace kd
