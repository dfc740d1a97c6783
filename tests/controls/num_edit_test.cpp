/*
 * Drives a TNumEdit with synthetic keys and clicks and compares its text, value, caret and
 * selection. The fixture puts the edit on a Host window beside a plain line edit: the Host records
 * keys the edit passes up, and the line edit is where the focus comes from or goes to. Tests that
 * depend on focus call ShowActive first, because a widget holds the keyboard focus only while its
 * window is active.
 */
#include "controls/num_edit.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

class CountingNumEdit : public TNumEdit {
public:
    using TNumEdit::TNumEdit;
    int Beeps = 0;

protected:
    void Beep() override { ++Beeps; }
};

// The window the edit sits on; it notes the keys that reach it.
class Host : public QWidget {
public:
    QList<int> Keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { Keys << event->key(); }
};

class NumEditTest : public testing::Test {
protected:
    // other_ is created before edit_, and Qt's default tab order follows creation, so Tab in
    // other_ leads to edit_.
    NumEditTest() : other_(&host_), edit_(&host_) {
        host_.resize(300, 100);
        edit_.move(10, 40);
    }

    void ShowActive() {
        host_.show();
        host_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host_));
    }

    // The host comes first: both edits take its address as their parent, and as members die in
    // reverse order they are gone before the host would delete its children.
    Host host_;
    QLineEdit other_;
    CountingNumEdit edit_;
};

TEST_F(NumEditTest, TypingEditsAtTheEnd) {
    edit_.SetMaxDegits(3);
    QSignalSpy changes(&edit_, &TNumEdit::OnChange);
    QTest::keyClicks(&edit_, u"12"_s);
    QTest::keyClick(&edit_, Qt::Key_Home);
    // Home must not move the point of entry, so 3 is appended to 12 and fills the three digits; 4
    // is one too many and beeps.
    QTest::keyClicks(&edit_, u"34"_s);
    EXPECT_EQ(edit_.Text(), u"123"_s);
    EXPECT_EQ(edit_.Value(), 123 * kNumEditScale);
    EXPECT_EQ(edit_.Beeps, 1);
    EXPECT_EQ(edit_.cursorPosition(), 3);
    EXPECT_EQ(changes.count(), 3) << "the refused digit changes nothing";
    EXPECT_TRUE(edit_.alignment() & Qt::AlignRight);
}

TEST_F(NumEditTest, MinusAndBackspace) {
    // The minus typed last changes the sign instead of landing behind the 4. Backspace then takes
    // the 4, and with three digits left the separator goes too.
    QTest::keyClicks(&edit_, u"1234-"_s);
    EXPECT_EQ(edit_.Text(), u"-1,234"_s);
    EXPECT_EQ(edit_.Value(), -1234 * kNumEditScale);
    QTest::keyClick(&edit_, Qt::Key_Backspace);
    EXPECT_EQ(edit_.Text(), u"-123"_s);
    EXPECT_EQ(edit_.Value(), -123 * kNumEditScale);
}

TEST_F(NumEditTest, KeyboardFocusSelectsAllAndTheNextDigitReplaces) {
    ShowActive();
    edit_.SetValue(120 * kNumEditScale);
    other_.setFocus();
    QTest::keyClick(&other_, Qt::Key_Tab);
    ASSERT_TRUE(edit_.hasFocus());
    EXPECT_EQ(edit_.selectedText(), u"120"_s);
    QTest::keyClick(&edit_, Qt::Key_5);
    EXPECT_EQ(edit_.Text(), u"5"_s);
    EXPECT_EQ(edit_.Value(), 5 * kNumEditScale);

    // Given by the program, as after a refused entry.
    other_.setFocus();
    edit_.setFocus();
    EXPECT_EQ(edit_.selectedText(), u"5"_s);
}

TEST_F(NumEditTest, MouseFocusPutsTheCaretAtTheEnd) {
    ShowActive();
    edit_.SetValue(120 * kNumEditScale);
    other_.setFocus();
    // The text is right-aligned, so the click at x 3 falls left of 120; the caret still goes
    // behind the last digit.
    QTest::mouseClick(&edit_, Qt::LeftButton, {}, QPoint(3, 5));
    ASSERT_TRUE(edit_.hasFocus());
    EXPECT_FALSE(edit_.hasSelectedText());
    EXPECT_EQ(edit_.cursorPosition(), 3);
}

TEST_F(NumEditTest, FocusLossPadsTheDecimals) {
    ShowActive();
    edit_.SetFixDecimal(2);
    edit_.setFocus();
    QTest::keyClicks(&edit_, u"1.5"_s);
    other_.setFocus();
    EXPECT_EQ(edit_.Text(), u"1.50"_s);
    EXPECT_EQ(edit_.Value(), 15000);
}

TEST_F(NumEditTest, ArrowKeys) {
    QTest::keyClicks(&edit_, u"12"_s);
    QTest::keyClick(&edit_, Qt::Key_Up);
    QTest::keyClick(&edit_, Qt::Key_Down);
    EXPECT_EQ(host_.Keys, (QList<int>{Qt::Key_Up, Qt::Key_Down})) << "sent on to the window";
    QTest::keyClick(&edit_, Qt::Key_Left);
    EXPECT_EQ(edit_.cursorPosition(), 2) << "Left does nothing";
    EXPECT_EQ(host_.Keys.size(), 2);
}

TEST_F(NumEditTest, OnlyTheControlChangesTheText) {
    QTest::keyClicks(&edit_, u"12"_s);
    edit_.selectAll();
    QTest::keyClick(&edit_, Qt::Key_Delete);
    EXPECT_EQ(edit_.Text(), u"12"_s);
    QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit_.Text(), u"12"_s);
    // insert is not virtual, so this runs QLineEdit's own code with 12 still selected and due to
    // be replaced; text and value must both survive it.
    static_cast<QLineEdit&>(edit_).insert(u"99"_s);
    EXPECT_EQ(edit_.Text(), u"12"_s);
    EXPECT_EQ(edit_.Value(), 12 * kNumEditScale);
}

TEST_F(NumEditTest, ReadOnlyIgnoresTyping) {
    edit_.SetValue(12 * kNumEditScale);
    edit_.setReadOnly(true);
    QTest::keyClicks(&edit_, u"5-"_s);
    QTest::keyClick(&edit_, Qt::Key_Backspace);
    EXPECT_EQ(edit_.Text(), u"12"_s);
    EXPECT_EQ(edit_.Beeps, 0);
}

TEST_F(NumEditTest, InputMethodStaysOff) {
    ShowActive();
    // QLineEdit::setReadOnly sets the input method attribute anew, and leaving read-only would
    // switch it on, so the edit has to keep it off itself.
    edit_.setReadOnly(true);
    edit_.setReadOnly(false);
    edit_.setFocus();
    ASSERT_TRUE(edit_.hasFocus());
    EXPECT_FALSE(edit_.testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(NumEditTest, EnterReachesTheWindow) {
    QSignalSpy returns(&edit_, &QLineEdit::returnPressed);
    QTest::keyClicks(&edit_, u"7"_s);
    QTest::keyClick(&edit_, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1);
}

}  // namespace
}  // namespace kd
