/*
 * Shows the notice that a part's time has run out and checks its texts, its log entry, how it can
 * be closed and what its key shortcut does. The notice runs modally inside ShowTimeOverNotice, so
 * each case queues its ModalScript steps first and reads the dialog from within them. The shortcut
 * depends on the time control setting in the test folder: without it nothing opens, with it the
 * time extension dialogs run on top and the notice remains.
 */
#include "clock/time_over_notice.h"

#include "clock_test_folder.h"
#include "controls/modal_result.h"
#include "support/modal_script.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kNotice = u"frmKDTP0240"_s;

// A missing label gives a marker text, so the failure shows up in the comparison after the dialog
// has closed.
QString LabelText(QWidget* dialog, const char* name) {
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : u"<no label>"_s;
}

void PressShortcut(QWidget* dialog) {
    // Ctrl+Shift+T, sent to the dialog itself and not to a control in it.
    QTest::keyClick(dialog, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
}

// As the part status check at start-up shows it: true when the program is to end.
bool ShowTimeOverNotice(const QString& part) {
    TfrmKDTP0240 notice;
    // Set before exec(), because the texts and the log both depend on the part.
    notice.BuKbn = part;
    return notice.exec() == kModalResultOk;
}

class TimeOverNoticeTest : public testing::Test {
protected:
    ClockTestFolder folder_;
};

TEST_F(TimeOverNoticeTest, NamesTheTestThatRanOutOfTime) {
    struct Row {
        const char* name;
        QString part;
        QString title;
        QString message;
    };
    // Part 1 is the knowledge test and part 2 the practical test; the same value selects the log
    // that is read below.
    const Row rows[] = {
        {"knowledge part", u"1"_s, u"試験時間経過による知識試験終了"_s,
         u"試験時間経過により、知識試験は終了しています。"_s},
        {"practical part", u"2"_s, u"試験時間経過による実技試験終了"_s,
         u"試験時間経過により、実技試験は終了しています。"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString title;
        QString message;
        ModalScript script;
        script.Then(kNotice, [&](QWidget* dialog) {
            title = LabelText(dialog, "TitleLbl");
            message = LabelText(dialog, "MesLbl");
            // Despite its name this button closes the notice with kModalResultOk, which is why the
            // call is expected to return true.
            ClickButton(dialog, "CancelBtn");
        });

        EXPECT_TRUE(ShowTimeOverNotice(row.part));
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(title, row.title);
        EXPECT_EQ(message, row.message);
        EXPECT_TRUE(folder_.Log(row.part).contains(u"\tKDTP0240：開始\r\n"_s));
    }
}

// Only its button ends it: the candidate must not get back into the part.
TEST_F(TimeOverNoticeTest, EscapeDoesNotDismissIt) {
    bool openAfterEscape = false;
    ModalScript script;
    script.Then(kNotice, [&](QWidget* dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Read before the button is clicked, as the click would hide the notice in any case.
        openAfterEscape = dialog->isVisible();
        ClickButton(dialog, "CancelBtn");
    });
    EXPECT_TRUE(ShowTimeOverNotice(u"1"_s));
    EXPECT_TRUE(openAfterEscape);
}

TEST_F(TimeOverNoticeTest, ShortcutDoesNothingWithoutTimeControl) {
    folder_.SetTimeControl(false);
    QWidget* activeAfterShortcut = nullptr;
    QWidget* notice = nullptr;
    ModalScript script;
    script.Then(kNotice, [&](QWidget* dialog) {
        notice = dialog;
        // Key shortcuts work only in the active window, so without this wait a shortcut that did
        // nothing would prove nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        PressShortcut(dialog);
        activeAfterShortcut = QApplication::activeModalWidget();
        ClickButton(dialog, "CancelBtn");
    });
    EXPECT_TRUE(ShowTimeOverNotice(u"1"_s));
    EXPECT_TRUE(script.Finished());
    // The pointers are only compared here, not followed, as the dialog is gone. If the step had
    // not run both would be null and equal, which the check of Finished() rules out.
    EXPECT_EQ(activeAfterShortcut, notice);
    EXPECT_FALSE(folder_.Log(u"1"_s).contains(u"KDTP0220"_s));
}

TEST_F(TimeOverNoticeTest, ShortcutWithTimeControlExtendsAndTheNoticeStays) {
    folder_.SetTimeControl(true);
    // A base of 50 allows up to 25 minutes, so the 10 typed below are accepted.
    folder_.SetExamTime(u"1"_s, u"all"_s, u"50"_s);
    folder_.SetExamTime(u"1"_s, u"add"_s, u"0"_s);
    bool noticeOpenAfterExtension = false;
    ModalScript script;
    script
        .Then(kNotice,
              [](QWidget* dialog) {
                  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
                  PressShortcut(dialog);
              })
        .Then(u"frmKDTP0220"_s, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); })
        .Then(u"frmKDTP0200"_s,
              [](QWidget* dialog) {
                  TypeMinutes(dialog, u"10"_s);
                  ClickButton(dialog, "OkBtn");
              })
        .Then(u"frmKDTP0210"_s, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); })
        .Then(kNotice, [&](QWidget* dialog) {
            // The notice comes up a second time in the script once the closing dialog is gone. It
            // must still be open, and its own button still has to end it.
            noticeOpenAfterExtension = dialog->isVisible();
            ClickButton(dialog, "CancelBtn");
        });

    EXPECT_TRUE(ShowTimeOverNotice(u"1"_s));
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(noticeOpenAfterExtension);
    EXPECT_EQ(folder_.ExamTime(u"1"_s, u"add"_s), u"10"_s);
    EXPECT_TRUE(folder_.Log(u"1"_s).contains(u"KDTP0200：試験時間延長(2/3)：延長時間設定：10分"_s));
}

}  // namespace
}  // namespace kd
