/*
 * Drives OfficeAutomation against a second process that plays an office application and writes the
 * calls it receives to a log. The fixture registers a unique programmatic identifier for a unique
 * class, Serve starts the peer for that class, and Attach then finds it as it would a running
 * application. The tests compare the log with the calls each kind of application should get, and
 * check that failures surface as AutomationError. A peer has to be ready before Attach is called.
 */
#include "platform/win32/office_automation.h"
#include "peer_process.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd::win32::test {
namespace {

// A programmatic identifier of the test's own, so that an office application of the machine is
// never touched, among the system's classes, where office applications register theirs (wine reads
// no per-user classes for programmatic identifiers).
class OfficeAutomationTest : public testing::Test {
protected:
    // Attach is given only the programmatic identifier; this key leads from it to the class the
    // peer serves. The size is in bytes and includes the closing zero.
    void SetUp() override {
        const std::wstring key = progId_ + L"\\CLSID";
        ASSERT_EQ(
            ::RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, classId_.c_str(),
                              static_cast<DWORD>((classId_.size() + 1) * sizeof(wchar_t))),
            ERROR_SUCCESS);
    }
    void TearDown() override { ::RegDeleteTreeW(HKEY_CLASSES_ROOT, progId_.c_str()); }

    // The peer reads its arguments by position, so busy is passed as an empty word when it is off,
    // and whatever follows keeps its place.
    std::unique_ptr<PeerProcess> Serve(const std::wstring& kind, bool busy = false) {
        auto peer = std::make_unique<PeerProcess>(std::vector<std::wstring>{
            L"automation", classId_, kind, L"16.0", log_.wstring(), busy ? L"busy" : L""});
        // Only EXPECT works here: a failing ASSERT returns without a value, which this function
        // cannot do.
        EXPECT_TRUE(peer->Ready());
        return peer;
    }
    std::unique_ptr<OfficeAutomation> Attach(OfficeApplicationKind kind) {
        return OfficeAutomation::Attach(progId_, kind);
    }
    std::vector<std::wstring> Calls() const { return ReadLines(log_); }

    const std::wstring progId_ = UniqueName(L"KdExamTest.Application.");
    const std::wstring classId_ = UniqueName(L"");
    const TemporaryFolder folder_;
    // Stays below folder_, as members are initialised in the order of their declaration.
    const std::filesystem::path log_ = folder_.Path() / L"calls.txt";
};

TEST_F(OfficeAutomationTest, AttachesOnlyToARunningApplication) {
    EXPECT_EQ(
        OfficeAutomation::Attach(UniqueName(L"KdExamTest.Unknown."), OfficeApplicationKind::Excel),
        nullptr);
    EXPECT_EQ(Attach(OfficeApplicationKind::Excel), nullptr) << "registered but not running";

    // Declared before the application, so at the end of the test the application is released while
    // its peer still runs.
    const auto peer = Serve(L"Excel");
    const std::unique_ptr<OfficeAutomation> application = Attach(OfficeApplicationKind::Excel);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->Version(), L"16.0");
}

TEST_F(OfficeAutomationTest, DocumentsAreClosedWithTheirKindsArguments) {
    struct Row {
        const wchar_t* Kind;
        OfficeApplicationKind Application;
        std::vector<std::wstring> Calls;
    };
    // Discarding differs by kind: Excel and Word take it as an argument to Close, while
    // PowerPoint's Close has none, so the document is marked saved first. The later Saved and
    // Close() come from the separate calls on the remaining document.
    const Row rows[] = {
        {L"Excel",
         OfficeApplicationKind::Excel,
         {L"Book2.Close(False)", L"Book1.Saved=(True)", L"Book1.Close()"}},
        {L"Word",
         OfficeApplicationKind::Word,
         {L"Doc2.Close(0)", L"Doc1.Saved=(True)", L"Doc1.Close()"}},
        {L"PowerPoint",
         OfficeApplicationKind::PowerPoint,
         {L"Pres2.Saved=(True)", L"Pres2.Close()", L"Pres1.Saved=(True)", L"Pres1.Close()"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Kind);
        // All rows share one log, so the calls of the row before must go first.
        std::filesystem::remove(log_);
        const auto peer = Serve(row.Kind);
        std::unique_ptr<OfficeAutomation> application = Attach(row.Application);
        ASSERT_NE(application, nullptr);

        EXPECT_EQ(application->DocumentCount(), 2);
        // Reading leaves no line in the log; the expected calls begin with the first close.
        application->ReadActiveDocument();
        // Documents are numbered from 1, so this closes the second and the first becomes the
        // active one.
        application->CloseDocument(2, /*discardChanges=*/true);
        EXPECT_EQ(application->DocumentCount(), 1);
        application->MarkActiveDocumentSaved();
        application->CloseActiveDocument(/*discardChanges=*/false);
        EXPECT_EQ(application->DocumentCount(), 0);
        // This failed call adds nothing to the expected log either.
        EXPECT_THROW(application->CloseActiveDocument(false), AutomationError) << "none is active";
        application->Quit(false);

        std::vector<std::wstring> calls = row.Calls;
        calls.push_back(L"Quit()");
        EXPECT_EQ(Calls(), calls);
        // The peer is waited for only after this process has let go of its reference to it.
        application.reset();
        EXPECT_EQ(peer->WaitForExit(), 0u);
    }
}

TEST_F(OfficeAutomationTest, QuitWithoutSavingTakesTheKindsArgument) {
    struct Row {
        const wchar_t* Kind;
        OfficeApplicationKind Application;
        bool DiscardChanges;
        const wchar_t* Call;
    };
    // Word and Access take an argument for leaving without saving, and get none when changes are
    // not to be discarded. Excel and PowerPoint get a plain Quit() even when discarding.
    const Row rows[] = {
        {L"Excel", OfficeApplicationKind::Excel, true, L"Quit()"},
        {L"Word", OfficeApplicationKind::Word, true, L"Quit(0)"},
        {L"Word", OfficeApplicationKind::Word, false, L"Quit()"},
        {L"PowerPoint", OfficeApplicationKind::PowerPoint, true, L"Quit()"},
        {L"Access", OfficeApplicationKind::Access, true, L"Quit(2)"},
        {L"Access", OfficeApplicationKind::Access, false, L"Quit()"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Kind << (row.DiscardChanges ? " discarding" : ""));
        std::filesystem::remove(log_);
        const auto peer = Serve(row.Kind);
        std::unique_ptr<OfficeAutomation> application = Attach(row.Application);
        ASSERT_NE(application, nullptr);

        application->Quit(row.DiscardChanges);

        EXPECT_EQ(Calls(), std::vector<std::wstring>{row.Call});
        application.reset();
        EXPECT_EQ(peer->WaitForExit(), 0u);
    }
}

TEST_F(OfficeAutomationTest, FailedCallsThrowWithTheMemberAndTheReason) {
    const auto peer = Serve(L"Excel", /*busy=*/true);
    const std::unique_ptr<OfficeAutomation> application = Attach(OfficeApplicationKind::Excel);
    ASSERT_NE(application, nullptr);

    try {
        application->ReadActiveDocument();
        ADD_FAILURE() << "a busy application answered";
    } catch (const AutomationError& error) {
        // The text must name both the member that was asked for and the application's own
        // description of the failure.
        EXPECT_NE(error.Text().find(L"ActiveWorkbook"), std::wstring::npos) << error.what();
        EXPECT_NE(error.Text().find(L"The application is busy."), std::wstring::npos)
            << error.what();
    }
    EXPECT_THROW(application->CloseDocument(3, true), AutomationError) << "there are two";

    // The kind is the caller's word: attaching as Access to the peer that serves Excel succeeds,
    // and the refusal comes from the kind given here.
    const auto access = Attach(OfficeApplicationKind::Access);
    ASSERT_NE(access, nullptr);
    EXPECT_THROW(access->DocumentCount(), AutomationError) << "Access has no documents here";
}

TEST_F(OfficeAutomationTest, ApplicationThatWentAwayFailsItsCalls) {
    const auto peer = Serve(L"Word");
    const std::unique_ptr<OfficeAutomation> application = Attach(OfficeApplicationKind::Word);
    ASSERT_NE(application, nullptr);

    // The application object on this side outlives the process it speaks to, so the next call
    // fails in the connection and must still arrive as an AutomationError.
    peer->Kill();

    EXPECT_THROW(application->Version(), AutomationError);
}

}  // namespace
}  // namespace kd::win32::test
