// The office binding against the real office suite, started the way a candidate starts it.
#include "platform/linux/libreoffice_binding.h"

#include "office_suite/office_suite_run.h"
#include "platform/linux/office_installation.h"
#include "platform/linux/x11_desktop.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kCalcClass = u"libreoffice-calc"_s;
const QString kExcel = kExcelApplication.toString();

// A spreadsheet the suite opens without asking anything (a text file would bring up its import
// dialog first).
constexpr char kStartSheet[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:body><office:spreadsheet><table:table table:name="Sheet1"><table:table-row>
  <table:table-cell><text:p>sales</text:p></table:table-cell>
 </table:table-row></table:table></office:spreadsheet></office:body>
</office:document>
)";

// Attached once the suite has loaded its document; nullptr after the time-out.
std::unique_ptr<OfficeApplication> AttachOnceLoaded(LibreOfficeBinding& binding) {
    // Attach gives nullptr until the document is there, so it is tried again for up to 60 seconds.
    // The lambda stores its result outside, and the successful attempt is the one returned.
    std::unique_ptr<OfficeApplication> application;
    QTest::qWaitFor(
        [&] {
            application = binding.Attach(kExcel);
            return application != nullptr;
        },
        60000);
    return application;
}

class LibreOfficeBindingTest : public testing::Test {
protected:
    void SetUp() override {
        // Selects LibreOffice's plain X11 interface. It is set in this process's environment, so
        // the suite has to be started afterwards to inherit it.
        qputenv("SAL_USE_VCLPLUGIN", "gen");
        sheet_ = folder_.filePath(u"start.fods"_s);
        QFile file(sheet_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed when SetUp ends, so its content is on disk before a test starts the
        // suite.
        file.write(kStartSheet);
    }

    QByteArray SheetBytes() const {
        QFile file(sheet_);
        // An unreadable file gives empty bytes, which differ from kStartSheet and so fail the
        // comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
    QString sheet_;
    X11Desktop desktop_;
};

TEST_F(LibreOfficeBindingTest, NothingToAttachToWhileNoSuiteListens) {
    // The random id makes a pipe name that no running suite can be listening on.
    LibreOfficeBinding binding(u"kdtest_nobody_"_s + QUuid::createUuid().toString(QUuid::Id128));
    EXPECT_EQ(binding.Attach(kExcel), nullptr);
    EXPECT_FALSE(binding.QuitWithoutDocuments());
}

TEST_F(LibreOfficeBindingTest, AttachesReadsTheVersionAndQuitsWithAModifiedDocumentAndNoDialog) {
    OfficeSuiteRun suite(sheet_);
    quint64 calc = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // No window yet counts as 0, so the wait goes on until a titled spreadsheet window has
            // a real id.
            calc = desktop_.FindTitledWindowOfClass(kCalcClass).value_or(0);
            return calc != 0;
        },
        60000))
        << "no spreadsheet window";

    LibreOfficeBinding binding(suite.PipeName());
    const std::unique_ptr<OfficeApplication> calcApplication = AttachOnceLoaded(binding);
    ASSERT_NE(calcApplication, nullptr);
    EXPECT_EQ(calcApplication->Version(), InstalledOfficeVersion());
    EXPECT_FALSE(calcApplication->Version().isEmpty());
    EXPECT_EQ(calcApplication->DocumentCount(), 1);
    EXPECT_NO_THROW(calcApplication->ReadActiveDocument());
    EXPECT_EQ(binding.Attach(kWordApplication.toString()), nullptr) << "no text document is open";
    // The versioned name gives nothing, though a spreadsheet is open and the plain name has just
    // worked.
    EXPECT_EQ(binding.Attach(u"Excel.Application.16"_s), nullptr);

    ASSERT_TRUE(suite.TypeUntilModified(calc)) << "the typing did not reach the sheet";
    // With a changed document the default way of quitting has to throw at once, and the suite must
    // stay alive for the steps below.
    EXPECT_THROW(calcApplication->Quit(DocumentClosing::ApplicationDefault), OfficeCallError)
        << "the suite would ask about the changes and the call would wait";

    // Closed as the suite does on its own, the document asks the candidate; the call does not
    // wait for the answer, and while the question is open the document cannot be closed.
    EXPECT_NO_THROW(calcApplication->CloseDocument(1, DocumentClosing::ApplicationDefault));
    // The question is a window of the same class. It is noticed by the search no longer giving the
    // spreadsheet window, and its end by the search giving that window again.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return desktop_.FindWindowOfClass(kCalcClass) != calc; }, 20000))
        << "no question about the changes";
    // Even discarding the changes fails while the question is open, and it must fail with an error
    // and not wait.
    EXPECT_THROW(calcApplication->CloseDocument(1, DocumentClosing::DiscardChanges),
                 OfficeCallError);
    EXPECT_TRUE(suite.AnyDocumentModified()) << "a failed close keeps the changes";
    // Escape answers the question with going back, so the document stays open and still modified.
    TypeKeys({u"key"_s, u"Escape"_s});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return desktop_.FindWindowOfClass(kCalcClass) == calc; }, 20000));
    EXPECT_EQ(calcApplication->DocumentCount(), 1) << "the candidate chose to go back";

    // The same call that failed under the open question now works. Document numbers start at 1, so
    // this is the only document.
    EXPECT_NO_THROW(calcApplication->CloseDocument(1, DocumentClosing::DiscardChanges));
    EXPECT_EQ(calcApplication->DocumentCount(), 0);
    // The default way of quitting threw above; with no document left there is nothing to ask about
    // and it goes through.
    EXPECT_NO_THROW(calcApplication->Quit(DocumentClosing::ApplicationDefault));
    EXPECT_TRUE(suite.WaitForEnd());
    // The typed text was in the document when it was closed, so equal bytes show that the changes
    // were dropped and not written.
    EXPECT_EQ(SheetBytes(), QByteArray(kStartSheet)) << "nothing was saved";
    EXPECT_FALSE(QFile::exists(folder_.filePath(u".~lock.start.fods#"_s)));
}

TEST_F(LibreOfficeBindingTest, ASuiteWithoutDocumentsIsEndedAndOneWithADocumentIsNot) {
    OfficeSuiteRun suite(sheet_);
    LibreOfficeBinding binding(suite.PipeName());
    const std::unique_ptr<OfficeApplication> calcApplication = AttachOnceLoaded(binding);
    ASSERT_NE(calcApplication, nullptr);
    // Must refuse without side effects: the document is still counted afterwards.
    EXPECT_FALSE(binding.QuitWithoutDocuments());
    EXPECT_EQ(calcApplication->DocumentCount(), 1) << "the suite runs on";

    // The suite goes on without a document, once the closed one is gone from its list.
    calcApplication->CloseDocument(1, DocumentClosing::DiscardChanges);
    // Each refused attempt leaves the suite running, so the call can be repeated. The first one
    // that returns true has ended the suite, and the wait stops there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return binding.QuitWithoutDocuments(); }, 20000));
    EXPECT_TRUE(suite.WaitForEnd());
}

}  // namespace
}  // namespace kd
