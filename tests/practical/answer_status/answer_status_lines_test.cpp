/*
 * Table-driven GoogleTest cases for the functions that turn a scan of answer files into list
 * lines, a check result and an end notice. One scan, written out by hand, feeds the two list
 * tests, while the check tests build scans from bare states. The types chain: files give an
 * AnswerCheck, the checks of several parts combine into one, and a check together with the box
 * state gives the notice. The last test drives the refresh blink tick by tick.
 */
#include "practical/answer_status/answer_status_lines.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// LastWrite stays a null QString unless the caller passes a time. State is set by hand, so the
// tests need neither a clock nor real files.
ScannedAnswerFile File(const QString& displayName, AnswerFileState state,
                       const QString& lastWrite = QString()) {
    ScannedAnswerFile file;
    file.DisplayName = displayName;
    file.Path = u"/exam/実技用/"_s + displayName;
    file.State = state;
    file.LastWrite = lastWrite;
    return file;
}

// One of each kind, in scan order.
const QList<ScannedAnswerFile> kScan = {
    File(u"A_売上.xlsx"_s, AnswerFileState::Answer, u"2024/05/10 10:30:02"_s),
    File(u"b_古い.docx"_s, AnswerFileState::Old, u"2024/05/10 09:00:00"_s),
    File(u"sub/編集1.docx"_s, AnswerFileState::Open),
    File(u"売上データ.csv"_s, AnswerFileState::Excluded),
};

TEST(AnswerStatusItemsTest, OpenFilesInRedAnswersWithTheirTimeTheRestLeftOut) {
    const QList<ListItem> expected = {
        {u"A_売上.xlsx（更新日時：2024/05/10 10:30:02）"_s, ItemColor::Black},
        {u"sub/編集1.docx（ファイルを保存して閉じてください）"_s, ItemColor::Red},
    };
    // Scan order is kept and both text and colour are compared; four scanned files give two lines.
    EXPECT_EQ(AnswerStatusItems(kScan), expected);
    EXPECT_TRUE(AnswerStatusItems({}).isEmpty());
}

TEST(AnswerStatusItemsTest, PartRowPutsASpaceBeforeTheParenthesisAndNeedsAnExamStart) {
    const QList<ListItem> started = {
        {u"A_売上.xlsx （更新日時：2024/05/10 10:30:02）"_s, ItemColor::Black},
        {u"sub/編集1.docx （ファイルを保存して閉じてください）"_s, ItemColor::Red},
    };
    EXPECT_EQ(PartRowFileItems(kScan, u"2024/05/10 10:00:00"_s), started);
    const QList<ListItem> neverStarted = {
        {u"sub/編集1.docx （ファイルを保存して閉じてください）"_s, ItemColor::Red},
    };
    // The answer listed above drops out here although its state is still Answer, so the empty
    // start text alone removes it.
    EXPECT_EQ(PartRowFileItems(kScan, QString()), neverStarted)
        << "without an exam start only open files are listed";
}

TEST(AnswerCheckTest, FirstOpenFileDecidesThenAnyAnswer) {
    struct Row {
        const char* name;
        QList<AnswerFileState> states;
        AnswerCheck expected;
    };
    using S = AnswerFileState;
    // Open wins wherever it stands: {Answer, Open} gives OpenFile. Old and Excluded count for
    // nothing, so a folder holding just these gives the same result as an empty one.
    const Row rows[] = {
        {"empty folder", {}, AnswerCheck::NoAnswerFile},
        {"only old and excluded", {S::Old, S::Excluded}, AnswerCheck::NoAnswerFile},
        {"an answer", {S::Old, S::Answer}, AnswerCheck::AnswerFiles},
        {"an open file after an answer", {S::Answer, S::Open}, AnswerCheck::OpenFile},
        {"an open file alone", {S::Excluded, S::Open}, AnswerCheck::OpenFile},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QList<ScannedAnswerFile> files;
        // The files share one name, so only their states can decide the result.
        for (AnswerFileState state : row.states)
            files.append(File(u"f.xlsx"_s, state));
        EXPECT_EQ(CheckAnswerFiles(files), row.expected);
    }
}

TEST(AnswerCheckTest, PracticalPartsTogether) {
    struct Row {
        const char* name;
        QList<AnswerCheck> parts;
        AnswerCheck expected;
    };
    using C = AnswerCheck;
    // OpenFile outranks AnswerFiles, which outranks NoAnswerFile. The empty list is the exception
    // to watch: it gives AnswerFiles, so an exam without a practical part is not held up.
    const Row rows[] = {
        {"no practical part passes", {}, C::AnswerFiles},
        {"one without answers", {C::NoAnswerFile}, C::NoAnswerFile},
        {"an answer in either part", {C::NoAnswerFile, C::AnswerFiles}, C::AnswerFiles},
        {"an open file in a later part", {C::AnswerFiles, C::OpenFile}, C::OpenFile},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CheckPracticalParts(row.parts), row.expected);
    }
}

TEST(EndNoticeTest, BoxesFirstThenOpenFilesThenMissingAnswers) {
    struct Row {
        const char* name;
        bool checked;
        AnswerCheck check;
        EndNotice expected;
    };
    const Row rows[] = {
        {"unchecked box before an open file", false, AnswerCheck::OpenFile, EndNotice::Unchecked},
        {"unchecked box with answers", false, AnswerCheck::AnswerFiles, EndNotice::Unchecked},
        {"open file", true, AnswerCheck::OpenFile, EndNotice::OpenFile},
        {"no answer file", true, AnswerCheck::NoAnswerFile, EndNotice::NoAnswerFile},
        {"all well", true, AnswerCheck::AnswerFiles, EndNotice::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FirstEndNotice(row.checked, row.check), row.expected);
    }
}

TEST(RefreshBlinkTest, MessageBlinksForSixTicksThenTheListIsRebuilt) {
    // The click shows the message and resets the counter.
    bool shown = true;
    int count = 0;
    QList<bool> shownAfterTick;
    // Ten is only a bound: if Rebuild never came, the loop would still end and the count check
    // below would fail.
    for (int tick = 1; tick <= 10; ++tick) {
        const BlinkStep step = RefreshBlinkTick(count, shown);
        shown = step.ShowMessage;
        // Recorded before Rebuild is looked at, so the value of the sixth and last tick, true, is
        // in the list too.
        shownAfterTick.append(shown);
        if (step.Rebuild)
            break;
    }
    EXPECT_EQ(count, 6);
    EXPECT_EQ(shownAfterTick, (QList<bool>{false, true, false, true, false, true}));
}

}  // namespace
}  // namespace kd
