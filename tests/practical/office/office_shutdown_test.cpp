// Closing the office application at the end of the practical test, against the stand-in.
#include "practical/office/office_shutdown.h"

#include "office_test_folder.h"

#include <gtest/gtest.h>

#include <QJsonArray>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr quint64 kOfficeWindow = 0x1400007;

class OfficeShutdownTest : public testing::Test {
protected:
    // The stand-in of `app` with `files` open and, unless `windowShown` is false, its window on
    // the desktop.
    std::unique_ptr<RunningOffice> Start(const QString& app, const QStringList& files,
                                         bool windowShown = true, bool vetoClose = false) {
        // The exam code is EL for each application. The expected calls still differ from one
        // application to the next, so the way of closing follows the application identifier and
        // not the exam code.
        folder_.SetOffice(app, u"7.4"_s, u"EL"_s);
        StandinOptions options;
        options.App = app;
        options.VetoClose = vetoClose;
        options.Files = StartFiles(folder_, files);
        auto office = std::make_unique<RunningOffice>(options);
        // A non-fatal check, because the ASSERT macros return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(office->Office.Started()) << office->Office.Error().toStdString();
        // The fixture's desktop outlives a single call: without clearing it, a window from an
        // earlier row would still be found by a row that wants none.
        windows_.Windows.clear();
        if (windowShown) {
            windows_.Windows.append(OfficeWindow(kOfficeWindow, QString()));
        }
        return office;
    }

    OfficeTestFolder folder_;
    FakeDesktopWindows windows_;
};

TEST_F(OfficeShutdownTest, EachApplicationClosesItsDocumentsWithoutSavingAndQuits) {
    struct Row {
        const char* name;
        QString app;
        QStringList files;
        bool windowShown;
        QStringList expectedCalls;  // of every attempt until the application is gone
    };
    // Excel closes from the highest index down, so that closing a workbook does not renumber those
    // still to be closed. Word closes one document per attempt and quits once the count is 0: two
    // documents therefore mean two attaches but a single quit. PowerPoint is marked as saved
    // before its close, which passes no discard.
    const QList<Row> rows = {
        {"Excel closes all workbooks in one attempt",
         kExcelApplication.toString(),
         {u"a.xlsx"_s, u"b.xlsx"_s},
         true,
         {u"attach Excel.Application"_s, u"readActiveDocument"_s, u"documentCount"_s,
          u"closeDocument 2 discard"_s, u"closeDocument 1 discard"_s, u"documentCount"_s,
          u"quit default"_s}},
        {"Word closes one document per attempt",
         kWordApplication.toString(),
         {u"a.docx"_s, u"b.docx"_s},
         true,
         {u"attach Word.Application"_s, u"documentCount"_s, u"closeActiveDocument discard"_s,
          u"documentCount"_s, u"attach Word.Application"_s, u"documentCount"_s,
          u"closeActiveDocument discard"_s, u"documentCount"_s, u"quit default"_s}},
        {"PowerPoint without a window is still reached",
         kPowerPointApplication.toString(),
         {u"a.pptx"_s},
         false,
         {u"attach PowerPoint.Application"_s, u"documentCount"_s, u"markActiveDocumentSaved"_s,
          u"closeActiveDocument default"_s, u"documentCount"_s, u"quit default"_s}},
        {"Access quits without saving at the first attempt",
         kAccessApplication.toString(),
         {u"a.accdb"_s},
         true,
         {u"attach Access.Application"_s, u"quit discard"_s}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto office = Start(row.app, row.files, row.windowShown);
        // The unsaved change makes the rows meaningful: without it, closing with or without saving
        // would come to the same thing.
        ASSERT_TRUE(office->Office.Edit(u"unsaved change"_s));
        ShutDownOfficeApplication();
        // The call list is compared only after the exit, when no further call can be added to it.
        EXPECT_TRUE(office->Office.WaitForExit());
        EXPECT_EQ(office->Office.Calls(), row.expectedCalls);
    }
}

TEST_F(OfficeShutdownTest, AttemptReportsWhetherAnythingIsLeft) {
    {
        SCOPED_TRACE("no window of Excel: nothing to close, nothing attached");
        const auto office = Start(kExcelApplication.toString(), {u"a.xlsx"_s}, false);
        // True means that there is no reason for another attempt, not that the application has
        // ended: here it was not even contacted.
        EXPECT_TRUE(CloseOfficeApplication());
        EXPECT_TRUE(office->Office.Calls().isEmpty());
    }
    {
        SCOPED_TRACE("Word with two documents: one closed, one left");
        const auto office = Start(kWordApplication.toString(), {u"a.docx"_s, u"b.docx"_s});
        // One attempt closes one Word document, so the second one is left and false asks the
        // caller to try again.
        EXPECT_FALSE(CloseOfficeApplication());
        EXPECT_EQ(office->Office.State().value(u"documents"_s).toArray().size(), 1);
    }
    {
        SCOPED_TRACE("a failed close counts as nothing left");
        const auto office = Start(kExcelApplication.toString(), {u"a.xlsx"_s}, true, true);
        EXPECT_TRUE(CloseOfficeApplication());
        EXPECT_TRUE(office->Office.Running());
    }
    {
        SCOPED_TRACE("an application the binding does not reach counts as closed");
        const auto office = Start(kExcelApplication.toString(), {u"a.xlsx"_s});
        // Has to come after Start, which writes the settings for its own application. Now the
        // settings name Word while only Excel is running, so attaching finds nothing.
        folder_.SetOffice(kWordApplication.toString(), u"7.4"_s, u"WD"_s);
        EXPECT_TRUE(CloseOfficeApplication());
    }
}

TEST_F(OfficeShutdownTest, GivesUpAfterElevenAttempts) {
    // Excel's window is there but no workbook is ready: every attempt ends with "try again".
    const auto office = Start(kExcelApplication.toString(), {});
    ShutDownOfficeApplication();
    // Each attempt attaches exactly once, so the number of attach calls is the number of attempts.
    // The limit keeps the end of the test from waiting forever for an application that stays
    // unready.
    EXPECT_EQ(office->Office.Calls().count(u"attach Excel.Application"_s), 11);
    EXPECT_TRUE(office->Office.Running());
}

}  // namespace
}  // namespace kd
