/*
 * Drives the dialogs that extend a test's time, from the consent through the entry of the minutes
 * to the closing message, and checks what is stored, logged and shown. Each case writes the base
 * time and the old extension into a test folder, queues ModalScript steps in the order the dialogs
 * need them and then calls RunTimeExtension. That call returns only when the dialogs are closed,
 * so the steps must be queued before it. Its result is true when the extension changed, not merely
 * when a value was written.
 */
#include "clock/time_extension.h"

#include "clock_test_folder.h"
#include "common/message_box.h"
#include "controls/num_edit.h"
#include "support/modal_script.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kPart = u"1"_s;
// Names under which the script waits for the dialogs. A full run opens them in the order consent,
// entry, done, which is not the order of their numbers.
const QString kConsent = u"frmKDTP0220"_s;
const QString kEntry = u"frmKDTP0200"_s;
const QString kDone = u"frmKDTP0210"_s;

// Returns a marker text when the label is missing, so the comparison fails with a readable value
// instead of a null pointer being followed inside a running dialog.
QString LabelText(QWidget* dialog, const char* name) {
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : u"<no label>"_s;
}

// The folder holds the stored times and the log, and messages_ collects the message boxes. Both
// live for a whole test, so rows in a loop share them: times must be set again per row and
// messages counted from a starting point.
class TimeExtensionTest : public testing::Test {
protected:
    // Takes text rather than numbers, so that cases can store missing, hexadecimal or quoted
    // values.
    void SetTimes(const QString& all, const QString& add) {
        folder_.SetExamTime(kPart, u"all"_s, all);
        folder_.SetExamTime(kPart, u"add"_s, add);
    }
    QString Add() const { return folder_.ExamTime(kPart, u"add"_s); }

    // Consent given, the minutes typed and set.
    void ConsentAndSet(ModalScript& script, const QString& minutes) {
        // The entry step copies minutes because it runs after this helper has returned, when a
        // reference to the parameter would dangle.
        script.Then(kConsent, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); })
            .Then(kEntry, [minutes](QWidget* dialog) {
                TypeMinutes(dialog, minutes);
                ClickButton(dialog, "OkBtn");
            });
    }

    ClockTestFolder folder_;
    RecordingMessagePresenter messages_;
};

TEST_F(TimeExtensionTest, AcceptedEntryChangesAddAndSaysHow) {
    struct Row {
        const char* name;
        QString all;
        QString oldAdd;
        QString entry;
        QString expectedAdd;
        QString doneText;
    };
    // The limit is half the base time, rounded up: 45 gives 22.5 and so 23, which is still
    // accepted. A missing base time gives a limit of 0, and an entry of 0 does not exceed it. An
    // entry of 0 over an old 10 counts as a change and gets its own closing text.
    const Row rows[] = {
        {"half of 45 rounded up", u"45"_s, u"0"_s, u"23"_s, u"23"_s,
         u"試験時間を23分延長しました。"_s},
        {"0 removes the extension", u"50"_s, u"10"_s, u"0"_s, u"0"_s,
         u"試験時間の延長を解除しました。"_s},
        {"0 is allowed without a base time", QString(), u"10"_s, u"0"_s, u"0"_s,
         u"試験時間の延長を解除しました。"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetTimes(row.all, row.oldAdd);
        ModalScript script;
        ConsentAndSet(script, row.entry);
        QString shown;
        script.Then(kDone, [&](QWidget* dialog) {
            // Read inside the step, while the dialog and its label still exist.
            shown = LabelText(dialog, "EntyoTimeLbl");
            ClickButton(dialog, "OkBtn");
        });

        EXPECT_TRUE(RunTimeExtension(nullptr, kPart));
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(Add(), row.expectedAdd);
        EXPECT_EQ(shown, row.doneText);
        // Covers the earlier rows too, as the recorder is not emptied between them.
        EXPECT_TRUE(messages_.Messages().isEmpty());
    }
}

TEST_F(TimeExtensionTest, EntryAboveHalfTheBaseTimeIsRefused) {
    struct Row {
        const char* name;
        QString all;
        QString entry;
        QString message;
    };
    // The message quotes the limit and not the refused entry: 24 against a base of 45 names 23,
    // and 1 without a base time names 0.
    const Row rows[] = {
        {"one above half of 45", u"45"_s, u"24"_s, u"23分以上は設定できません。"_s},
        {"no base time allows nothing", QString(), u"1"_s, u"0分以上は設定できません。"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetTimes(row.all, u"0"_s);
        // Earlier rows leave their messages behind, so this row's one message is counted from
        // here.
        const qsizetype before = messages_.Messages().size();
        ModalScript script;
        ConsentAndSet(script, row.entry);
        bool editFocused = false;
        // The refusal leaves the entry open, so the same dialog takes a second step. The focus is
        // read before Cancel closes it and must be back in the edit, although the OK button was
        // clicked last.
        script.Then(kEntry, [&](QWidget* dialog) {
            editFocused =
                QApplication::focusWidget() == dialog->findChild<TNumEdit*>(u"TimeNEdt"_s);
            ClickButton(dialog, "CancelBtn");
        });

        EXPECT_FALSE(RunTimeExtension(nullptr, kPart));
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(Add(), u"0"_s);
        EXPECT_TRUE(editFocused);
        // An ASSERT, because last() must not be called on an empty list.
        ASSERT_EQ(messages_.Messages().size(), before + 1);
        EXPECT_EQ(messages_.Messages().last().Content.Icon, MessageIcon::Error);
        EXPECT_EQ(messages_.Messages().last().Content.Text, row.message);
    }
}

// Learns how both stored texts are read without looking at the numbers themselves: the preset
// shows the old extension, and the refusal of 999 shows half the base time.
TEST_F(TimeExtensionTest, EntryReadsBaseAndExtensionAsEveryNumber) {
    struct Row {
        const char* name;
        QString all;
        QString add;
        QString preset;   // the entry's edit when it opens
        QString refusal;  // the message for an entry of 999
    };
    // $3C is 60, so the limit is 30, and 0x0A presets 10. Leading zeros do not mean octal: 050 is
    // 50 and gives 25. Blanks before the digits are skipped, but one after them makes the text no
    // number, which leaves the edit empty and counts as a base of 0.
    const Row rows[] = {
        {"hexadecimal", u"$3C"_s, u"0x0A"_s, u"10"_s, u"30分以上は設定できません。"_s},
        {"sign and quoted leading blanks", u"+45"_s, u"\"  5\""_s, u"5"_s,
         u"23分以上は設定できません。"_s},
        {"leading zeros", u"050"_s, u"010"_s, u"10"_s, u"25分以上は設定できません。"_s},
        {"a quoted trailing blank is no number", u"\"50 \""_s, u"\"10 \""_s, QString(),
         u"0分以上は設定できません。"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetTimes(row.all, row.add);
        const qsizetype before = messages_.Messages().size();
        QString preset;
        ModalScript script;
        script.Then(kConsent, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); })
            .Then(kEntry,
                  [&](QWidget* dialog) {
                      preset = dialog->findChild<TNumEdit*>(u"TimeNEdt"_s)->Text();
                      // 999 lies above the limit of each row, so the entry is refused whatever the
                      // base text was read as.
                      TypeMinutes(dialog, u"999"_s);
                      ClickButton(dialog, "OkBtn");
                  })
            .Then(kEntry, [](QWidget* dialog) { ClickButton(dialog, "CancelBtn"); });

        EXPECT_FALSE(RunTimeExtension(nullptr, kPart));
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(preset, row.preset);
        ASSERT_EQ(messages_.Messages().size(), before + 1);
        EXPECT_EQ(messages_.Messages().last().Content.Text, row.refusal);
    }
}

// Setting 10 over 10 goes through the set step, as the log line shows, yet the call returns false.
// No step for the closing dialog is queued, because this path ends at the entry.
TEST_F(TimeExtensionTest, SameValueAgainIsWrittenButNotAChange) {
    SetTimes(u"50"_s, u"10"_s);
    QString preset;
    ModalScript script;
    script.Then(kConsent, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); })
        .Then(kEntry, [&](QWidget* dialog) {
            preset = dialog->findChild<TNumEdit*>(u"TimeNEdt"_s)->Text();
            TypeMinutes(dialog, u"10"_s);
            ClickButton(dialog, "OkBtn");
        });

    EXPECT_FALSE(RunTimeExtension(nullptr, kPart));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(preset, u"10"_s);
    EXPECT_EQ(Add(), u"10"_s);
    EXPECT_TRUE(folder_.Log(kPart).contains(u"KDTP0200：試験時間延長(2/3)：延長時間設定：10分"_s));
}

// The closing text depends on the old value: from 0 to 15 it speaks of an extension, from 15 to 20
// of a change to 20 minutes.
TEST_F(TimeExtensionTest, FirstExtensionThenAChange) {
    SetTimes(u"50"_s, u"0"_s);
    const QString expected[] = {u"試験時間を15分延長しました。"_s,
                                u"試験時間の延長を20分に変更しました。"_s};
    const QString entries[] = {u"15"_s, u"20"_s};
    // The second run needs the 15 stored by the first, so the times are set once before the loop
    // and not per run.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ModalScript script;
        ConsentAndSet(script, entries[run]);
        QString shown;
        script.Then(kDone, [&](QWidget* dialog) {
            shown = LabelText(dialog, "EntyoTimeLbl");
            ClickButton(dialog, "OkBtn");
        });
        EXPECT_TRUE(RunTimeExtension(nullptr, kPart));
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(shown, expected[run]);
        EXPECT_EQ(Add(), entries[run]);
    }
}

TEST_F(TimeExtensionTest, EnterInTheEditSets) {
    SetTimes(u"50"_s, u"0"_s);
    ModalScript script;
    script.Then(kConsent, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); })
        .Then(kEntry,
              [](QWidget* dialog) {
                  TypeMinutes(dialog, u"12"_s);
                  // The key goes to the edit itself and must have the same effect as the OK
                  // button, including the closing dialog.
                  QTest::keyClick(dialog->findChild<TNumEdit*>(u"TimeNEdt"_s), Qt::Key_Return);
              })
        .Then(kDone, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); });

    EXPECT_TRUE(RunTimeExtension(nullptr, kPart));
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(Add(), u"12"_s);
}

TEST_F(TimeExtensionTest, BackingOutLeavesAddAlone) {
    SetTimes(u"50"_s, u"10"_s);
    {
        SCOPED_TRACE("at the consent");
        ModalScript script;
        script.Then(kConsent, [](QWidget* dialog) { ClickButton(dialog, "CancelBtn"); });
        EXPECT_FALSE(RunTimeExtension(nullptr, kPart));
        EXPECT_TRUE(script.Finished());
    }
    {
        SCOPED_TRACE("at the entry, after typing");
        ModalScript script;
        script.Then(kConsent, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); })
            .Then(kEntry, [](QWidget* dialog) {
                TypeMinutes(dialog, u"5"_s);
                ClickButton(dialog, "CancelBtn");
            });
        EXPECT_FALSE(RunTimeExtension(nullptr, kPart));
        EXPECT_TRUE(script.Finished());
    }
    EXPECT_EQ(Add(), u"10"_s);
    // Checked after both attempts: neither leaving at the consent nor typing 5 and then cancelling
    // may log a set value.
    EXPECT_FALSE(folder_.Log(kPart).contains(u"延長時間設定"_s));
}

TEST_F(TimeExtensionTest, EachStepIsLoggedInOrder) {
    SetTimes(u"45"_s, u"0"_s);
    ModalScript script;
    ConsentAndSet(script, u"23"_s);
    script.Then(kDone, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); });
    ASSERT_TRUE(RunTimeExtension(nullptr, kPart));

    const QString log = folder_.Log(kPart);
    // The position of the last match. Searching on from there proves the order, since a line
    // logged too early is no longer found.
    qsizetype at = 0;
    for (const QString& line : {u"\tKDTP0220：試験時間延長(1/3)：表示処理\r\n"_s,
                                u"\tKDTP0200：試験時間延長(2/3)：表示処理\r\n"_s,
                                u"\tKDTP0200：試験時間延長(2/3)：延長時間設定：23分\r\n"_s,
                                u"\tKDTP0210：試験時間延長(3/3)：表示処理\r\n"_s}) {
        SCOPED_TRACE(line.toStdString());
        // A miss gives −1, which indexOf takes as the last character, so the lines after a missing
        // one fail as well.
        at = log.indexOf(line, at);
        EXPECT_GE(at, 0);
    }
}

TEST_F(TimeExtensionTest, FailedWriteOfAddIsShownAndTheEntryStaysOpen) {
    SetTimes(u"50"_s, u"0"_s);
    // Locked only after SetTimes has stored its values, which must themselves be written.
    folder_.SetSetupWritable(kPart, false);
    bool stillOpen = false;
    ModalScript script;
    ConsentAndSet(script, u"5"_s);
    // The failed write brings the script back to the entry instead of on to the closing dialog, so
    // the candidate's minutes can be tried again or given up.
    script.Then(kEntry, [&](QWidget* dialog) {
        stillOpen = dialog->isVisible();
        ClickButton(dialog, "CancelBtn");
    });

    EXPECT_FALSE(RunTimeExtension(nullptr, kPart));
    // Made writable again before the checks, so an ASSERT that leaves the test early cannot leave
    // the setup locked.
    folder_.SetSetupWritable(kPart, true);
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(Add(), u"0"_s);
    ASSERT_EQ(messages_.Messages().size(), 1);
    // Only the start is compared, because the rest of the text depends on where the test folder
    // lies.
    EXPECT_TRUE(messages_.Messages().first().Content.Text.startsWith(
        u"システム情報の書き込みに失敗しました。\r\n\r\nCannot write "_s));
}

}  // namespace
}  // namespace kd
