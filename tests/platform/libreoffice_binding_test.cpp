// The office binding against the real office suite, started the way a candidate starts it.
#include "platform/linux/libreoffice_binding.h"

#include "office_suite/office_suite_run.h"
#include "platform/linux/office_installation.h"
#include "platform/linux/x11_desktop.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <cppuhelper/bootstrap.hxx>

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

// Whether any document of the suite has unsaved changes, asked over UNO directly.
bool AnyDocumentModified(const QString& pipeName) {
    namespace uno = com::sun::star::uno;
    using uno::Reference;
    try {
        static const Reference<uno::XComponentContext> local =
            cppu::defaultBootstrap_InitialComponentContext();
        const QString url = u"uno:"_s + OfficeConnection(pipeName);
        const Reference<uno::XComponentContext> remote(
            com::sun::star::bridge::UnoUrlResolver::create(local)->resolve(
                rtl::OUString(reinterpret_cast<const sal_Unicode*>(url.utf16()),
                              static_cast<sal_Int32>(url.size()))),
            uno::UNO_QUERY_THROW);
        const Reference<com::sun::star::container::XEnumeration> components =
            com::sun::star::frame::Desktop::create(remote)->getComponents()->createEnumeration();
        while (components->hasMoreElements()) {
            const Reference<com::sun::star::util::XModifiable> document(components->nextElement(),
                                                                        uno::UNO_QUERY);
            if (document.is() && document->isModified())
                return true;
        }
    } catch (const uno::Exception&) {
    }
    return false;
}

void Keys(const QStringList& arguments) {
    QProcess::execute(u"xdotool"_s, arguments);
}

class LibreOfficeBindingTest : public testing::Test {
protected:
    void SetUp() override {
        qputenv("SAL_USE_VCLPLUGIN", "gen");
        sheet_ = folder_.filePath(u"start.fods"_s);
        QFile file(sheet_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kStartSheet);
    }

    QByteArray SheetBytes() const {
        QFile file(sheet_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
    QString sheet_;
    X11Desktop desktop_;
};

TEST_F(LibreOfficeBindingTest, NothingToAttachToWhileNoSuiteListens) {
    LibreOfficeBinding binding(u"kdtest_nobody_"_s + QUuid::createUuid().toString(QUuid::Id128));
    EXPECT_EQ(binding.Attach(kExcel), nullptr);
}

TEST_F(LibreOfficeBindingTest, AttachesReadsTheVersionAndQuitsWithAModifiedDocumentAndNoDialog) {
    OfficeSuiteRun suite(sheet_);
    quint64 calc = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            calc = desktop_.FindTitledWindowOfClass(kCalcClass).value_or(0);
            return calc != 0;
        },
        60000))
        << "no spreadsheet window";

    LibreOfficeBinding binding(suite.PipeName());
    std::unique_ptr<OfficeApplication> calcApplication;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            calcApplication = binding.Attach(kExcel);
            return calcApplication != nullptr;
        },
        30000));
    EXPECT_EQ(calcApplication->Version(), InstalledOfficeVersion());
    EXPECT_FALSE(calcApplication->Version().isEmpty());
    EXPECT_EQ(calcApplication->DocumentCount(), 1);
    EXPECT_NO_THROW(calcApplication->ReadActiveDocument());
    EXPECT_EQ(binding.Attach(kWordApplication.toString()), nullptr) << "no text document is open";
    EXPECT_EQ(binding.Attach(u"Excel.Application.16"_s), nullptr);

    // The candidate types into the sheet.
    desktop_.BringToFront(calc);
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop_.ForegroundWindow() == calc; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            Keys({u"type"_s, u"--window"_s, QString::number(calc), u"42"_s});
            Keys({u"key"_s, u"--window"_s, QString::number(calc), u"Return"_s});
            return QTest::qWaitFor([&] { return AnyDocumentModified(suite.PipeName()); }, 2000);
        },
        20000))
        << "the typing did not reach the sheet";
    EXPECT_THROW(calcApplication->Quit(DocumentClosing::ApplicationDefault), OfficeCallError)
        << "the suite would ask about the changes and the call would wait";

    // Closed as the suite does on its own, the document asks the candidate; the call does not
    // wait for the answer, and while the question is open the document cannot be closed.
    EXPECT_NO_THROW(calcApplication->CloseDocument(1, DocumentClosing::ApplicationDefault));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return desktop_.FindWindowOfClass(kCalcClass) != calc; }, 20000))
        << "no question about the changes";
    EXPECT_THROW(calcApplication->CloseDocument(1, DocumentClosing::DiscardChanges),
                 OfficeCallError);
    EXPECT_TRUE(AnyDocumentModified(suite.PipeName())) << "a failed close keeps the changes";
    Keys({u"key"_s, u"Escape"_s});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return desktop_.FindWindowOfClass(kCalcClass) == calc; }, 20000));
    EXPECT_EQ(calcApplication->DocumentCount(), 1) << "the candidate chose to go back";

    EXPECT_NO_THROW(calcApplication->CloseDocument(1, DocumentClosing::DiscardChanges));
    EXPECT_EQ(calcApplication->DocumentCount(), 0);
    EXPECT_NO_THROW(calcApplication->Quit(DocumentClosing::ApplicationDefault));
    EXPECT_TRUE(suite.WaitForEnd());
    EXPECT_EQ(SheetBytes(), QByteArray(kStartSheet)) << "nothing was saved";
    EXPECT_FALSE(QFile::exists(folder_.filePath(u".~lock.start.fods#"_s)));
}

}  // namespace
}  // namespace kd
