/*
 * Checks the rules for the order of the stages without opening a window. FirstStage gives the
 * stage and opacities at program start, FirstPages the pages to make and when, and NextStep and
 * BackStep the move for a button press. All of them work from the same four conditions, and the
 * steps also from the current stage number. They only return a decision, which the tests compare
 * field by field.
 */
#include "flow/stage_sequence.h"

#include <gtest/gtest.h>

namespace kd {
namespace {

using P = StagePageId;
using A = StageAction;

TEST(FirstStage, FollowsLinkageNextAndNotes) {
    struct Row {
        const char* name;
        StageConditions conditions;
        int printKbn;
        int examinee, notes, start;
        P front;
    };
    // The four conditions are, in order, answer-file creation, linkage pending, -next and notes
    // present. Pending linkage wins over the others: the stage is 10 and all three opacities are
    // 0, even for answer-file creation.
    const Row rows[] = {
        {"normal start", {false, false, false, true}, 20, 255, 0, 0, P::Examinee},
        {"-next with notes", {false, false, true, true}, 25, 0, 255, 0, P::Notes},
        {"-next without notes", {false, false, true, false}, 30, 0, 0, 255, P::Start},
        {"linkage pending", {false, true, false, true}, 10, 0, 0, 0, P::Linkage},
        {"answer-file creation", {true, false, false, false}, 60, 255, 0, 0, P::Examinee},
        {"answer-file creation, linkage pending",
         {true, true, false, false},
         10,
         0,
         0,
         0,
         P::Linkage},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FirstStages first = FirstStage(row.conditions);
        EXPECT_EQ(first.PrintKbn, row.printKbn);
        EXPECT_EQ(first.ExamineeOpacity, row.examinee);
        EXPECT_EQ(first.NotesOpacity, row.notes);
        EXPECT_EQ(first.StartOpacity, row.start);
        EXPECT_EQ(first.Front, row.front);
    }
}

TEST(FirstPages, PagesBehindTheOneInFrontWaitForTheFirstFrame) {
    struct Row {
        const char* name;
        StageConditions conditions;
        QList<FirstPage> expected;
    };
    // The last value of a page tells whether it waits for the first frame. Pages up to the one in
    // front are made at once, even if transparent: with -next and notes, the examinee page has
    // opacity 0 but false, and only the start page waits. While linkage is pending none of them
    // waits, as its own page is still to come.
    const Row rows[] = {
        {"normal start",
         {false, false, false, true},
         {{P::Examinee, 255, false}, {P::Notes, 0, true}, {P::Start, 0, true}}},
        {"normal start without notes",
         {false, false, false, false},
         {{P::Examinee, 255, false}, {P::Start, 0, true}}},
        {"-next with notes",
         {false, false, true, true},
         {{P::Examinee, 0, false}, {P::Notes, 255, false}, {P::Start, 0, true}}},
        {"-next without notes",
         {false, false, true, false},
         {{P::Examinee, 0, false}, {P::Start, 255, false}}},
        {"linkage pending: its page is made last",
         {false, true, false, true},
         {{P::Examinee, 0, false}, {P::Notes, 0, false}, {P::Start, 0, false}}},
        {"answer-file creation", {true, false, false, false}, {{P::Examinee, 255, false}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QList<FirstPage> pages = FirstPages(row.conditions);
        // The loop indexes both lists with one counter, so it must not run if their lengths
        // differ.
        ASSERT_EQ(pages.size(), row.expected.size());
        for (qsizetype i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pages[i].Page, row.expected[i].Page);
            EXPECT_EQ(pages[i].Opacity, row.expected[i].Opacity);
            EXPECT_EQ(pages[i].AfterFirstFrame, row.expected[i].AfterFirstFrame);
        }
    }
}

TEST(StageSteps, FollowTheStateTable) {
    // Linkage and -next are false in all three sets; they matter for the first stage, while these
    // steps depend on the first and last condition.
    const StageConditions notes{false, false, false, true};
    const StageConditions noNotes{false, false, false, false};
    const StageConditions answerFile{true, false, false, false};
    struct Row {
        const char* name;
        bool next;  // false: back
        int from;
        StageConditions conditions;
        StageStep expected;
    };
    // A step that switches no page still carries a stage number, the one it came from: 30 next
    // gives None and 30. Rows that leave out Hide, Show and the refresh flag expect their default
    // values. The flag is true just where back returns to the examinee page, from 25 or, without
    // notes, from 30.
    const Row rows[] = {
        {"10 next: linkage done",
         true,
         10,
         notes,
         {A::CrossFadeFromLinkage, 20, P::Linkage, P::Examinee}},
        {"10 next in answer-file mode",
         true,
         10,
         answerFile,
         {A::CrossFadeFromLinkage, 60, P::Linkage, P::Examinee}},
        {"20 next with notes", true, 20, notes, {A::SwitchPage, 25, P::Examinee, P::Notes}},
        {"20 next without notes", true, 20, noNotes, {A::SwitchPage, 30, P::Examinee, P::Start}},
        {"25 next", true, 25, notes, {A::SwitchPage, 30, P::Notes, P::Start}},
        {"50 next", true, 50, notes, {A::GoToNextPart, 50}},
        {"60 next", true, 60, answerFile, {A::AnswerFileConfirmation, 60}},
        {"30 next does nothing", true, 30, notes, {A::None, 30}},
        {"40 next does nothing", true, 40, notes, {A::None, 40}},
        {"25 back", false, 25, notes, {A::SwitchPage, 20, P::Notes, P::Examinee, true}},
        {"30 back with notes", false, 30, notes, {A::SwitchPage, 25, P::Start, P::Notes}},
        {"30 back without notes",
         false,
         30,
         noNotes,
         {A::SwitchPage, 20, P::Start, P::Examinee, true}},
        {"60 back", false, 60, answerFile, {A::ShowAnswerFileExamineeAgain, 60}},
        {"20 back does nothing", false, 20, notes, {A::None, 20}},
        {"10 back does nothing", false, 10, notes, {A::None, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // from is passed in with each call, so a row does not depend on the steps tried before it.
        const StageStep step =
            row.next ? NextStep(row.from, row.conditions) : BackStep(row.from, row.conditions);
        EXPECT_EQ(step.Action, row.expected.Action);
        EXPECT_EQ(step.PrintKbn, row.expected.PrintKbn);
        EXPECT_EQ(step.Hide, row.expected.Hide);
        EXPECT_EQ(step.Show, row.expected.Show);
        EXPECT_EQ(step.RefreshExamineeTime, row.expected.RefreshExamineeTime);
    }
}

}  // namespace
}  // namespace kd
