/*
 * Runs the notices that can stop the end of a practical exam and checks their texts, their buttons
 * and the answer each button gives. The table test scripts a reply before each modal call, because
 * the call does not return until the notice is closed. The second test builds one notice directly
 * and reads its question, warning and button colours without running it.
 */
#include "practical/answer_status/answer_notices.h"

#include "controls/tpl_button.h"
#include "support/modal_script.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// A missing label yields a text that matches no expected one, so the comparison fails with a
// readable message instead of crashing on null.
QString Text(QWidget* dialog, const QString& name) {
    auto* label = dialog->findChild<QLabel*>(name);
    return label ? label->text() : u"<none>"_s;
}

TEST(AnswerNoticesTest, TextsButtonsAndWhetherTheEndGoesOn) {
    struct Row {
        const char* name;
        EndNotice notice;
        QString dialog;
        QString title;
        QString message;
        const char* button;
        bool goesOn;
    };
    const Row rows[] = {
        {"open file", EndNotice::OpenFile, u"frmKDZK0010"_s, u"ファイルの保存確認"_s,
         u"開いているファイルがあります。\n開いているファイルはすべて閉じてください。"_s,
         "CloseBtn", false},
        {"no answer file, go on", EndNotice::NoAnswerFile, u"frmKDZK0020"_s,
         u"採点対象のファイルチェック"_s,
         u"実技試験で作成したファイルが「実技用」フォルダーに保存されてい\n"
         u"ないため、採点対象ファイルがありません。"_s,
         "OkBtn", true},
        {"no answer file, go back", EndNotice::NoAnswerFile, u"frmKDZK0020"_s,
         u"採点対象のファイルチェック"_s,
         u"実技試験で作成したファイルが「実技用」フォルダーに保存されてい\n"
         u"ないため、採点対象ファイルがありません。"_s,
         "CancelBtn", false},
        {"unchecked box", EndNotice::Unchecked, u"frmKDZK0030"_s, u"未チェックの項目"_s,
         u"未チェックの項目があります。\nチェックボックスの内容を確認し、全てチェックしてください。"_s,
         "CloseBtn", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModalScript script;
        // The row is captured by reference, which is fine because the script runs and ends within
        // the same loop pass.
        script.Then(row.dialog, [&](QWidget* dialog) {
            EXPECT_EQ(Text(dialog, u"TitleLbl"_s), row.title);
            EXPECT_EQ(Text(dialog, u"MessageMem"_s), row.message);
            ClickButton(dialog, row.button);
        });
        EXPECT_EQ(EndNoticeLetsGoOn(nullptr, row.notice), row.goesOn);
        EXPECT_TRUE(script.Finished());
    }
    // With no notice to show, the answer is yes at once; no script is set up to close a dialog
    // here.
    EXPECT_TRUE(EndNoticeLetsGoOn(nullptr, EndNotice::None));
}

TEST(AnswerNoticesTest, NoAnswerFileNoticeAsksAndWarnsInRed) {
    TfrmKDZK0020 notice;
    EXPECT_EQ(Text(&notice, u"QuestionMem"_s), u"このまま次へ進みますか？"_s);
    auto* note = notice.findChild<QLabel*>(u"NoteMem"_s);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), u"（実技試験は採点対象ファイルなしとして採点されます。）"_s);
    EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    auto* yes = notice.findChild<TplButton*>(u"OkBtn"_s);
    auto* no = notice.findChild<TplButton*>(u"CancelBtn"_s);
    // Stops the test before the pointers are used below.
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(yes->CaptionA().Caption(), u"はい"_s);
    EXPECT_EQ(yes->Color(), QColor(0xFF, 0x66, 0x00));
    EXPECT_EQ(no->CaptionA().Caption(), u"いいえ"_s);
    EXPECT_EQ(no->Color(), QColor(Qt::white));
    EXPECT_LT(yes->x(), no->x());
}

}  // namespace
}  // namespace kd
