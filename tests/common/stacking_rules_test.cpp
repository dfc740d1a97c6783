/*
 * Tabulates how StackedWindowFlags rewrites window flags from two inputs: whether the window has
 * an owner and whether the program is topmost. An owned Qt::Window becomes a Qt::Dialog, and the
 * stay-on-top hint is added or taken off to match the program. Pop-ups, tool tips and plain child
 * widgets pass through unchanged.
 */
#include "common/stacking_rules.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

TEST(StackedWindowFlags, OwnedWindowsAreDialogsAndTheHintFollowsTheProgram) {
    const Qt::WindowFlags frameless = Qt::FramelessWindowHint;
    struct Row {
        const char* name;
        Qt::WindowFlags flags;
        bool owned;
        bool topmost;
        Qt::WindowFlags expected;
    };
    // Qt's window types share bits: Dialog, Tool and Popup each contain the Window bit. A test for
    // that bit alone would turn a tool window into a dialog or put the hint on a pop-up, so the
    // type has to be compared as a whole.
    const Row rows[] = {
        {"main window, topmost", Qt::Window | frameless, false, true,
         Qt::Window | frameless | Qt::WindowStaysOnTopHint},
        {"main window with -debug", Qt::Window | frameless, false, false, Qt::Window | frameless},
        {"page of the main window", Qt::Window | frameless, true, true,
         Qt::Dialog | frameless | Qt::WindowStaysOnTopHint},
        {"page while the practical test runs", Qt::Window | frameless, true, false,
         Qt::Dialog | frameless},
        {"topmost hint taken off", Qt::Dialog | Qt::WindowStaysOnTopHint, true, false, Qt::Dialog},
        {"box without an owner stays a dialog", Qt::Dialog, false, true,
         Qt::Dialog | Qt::WindowStaysOnTopHint},
        {"tool window of its owner stays one", Qt::Tool | frameless, true, false,
         Qt::Tool | frameless},
        {"tool window while topmost", Qt::Tool, true, true, Qt::Tool | Qt::WindowStaysOnTopHint},
        {"pop-up of a list untouched", Qt::Popup | frameless, true, true, Qt::Popup | frameless},
        {"tool tip untouched", Qt::ToolTip, false, true, Qt::ToolTip},
        {"control inside a window untouched", Qt::Widget, true, true, Qt::Widget},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(StackedWindowFlags(row.flags, row.owned, row.topmost), row.expected);
    }
}

}  // namespace
}  // namespace kd
