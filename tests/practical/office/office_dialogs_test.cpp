// The version notice and the end confirmation: their texts and what their buttons do.
#include "practical/office/office_application_names.h"
#include "practical/office/office_end_confirmation.h"
#include "practical/office/office_version_notice.h"

#include "controls/modal_result.h"
#include "office_test_folder.h"
#include "support/modal_script.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// A missing label yields "(no <name>)" instead of a null dereference, so the failed comparison
// names the label that was not found.
QString TextOf(QWidget* dialog, const char* name) {
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : u"(no %1)"_s.arg(QString::fromLatin1(name));
}

// Each row feeds both lookups, which have to agree on one expected name. The last two rows expect
// an empty name: the match is case-sensitive, and an unknown identifier or code is no error.
TEST(OfficeApplicationNames, FromTheAutomationIdentifierAndFromTheExamCode) {
    struct Row {
        const char* name;
        QString app;
        QString examCode;
        QString expected;
    };
    const QList<Row> rows = {
        {"Excel", u"Excel.Application"_s, u"EL"_s, u"Excel"_s},
        {"Word", u"Word.Application"_s, u"WD"_s, u"Word"_s},
        {"PowerPoint", u"PowerPoint.Application"_s, u"PP"_s, u"PowerPoint"_s},
        {"Access", u"Access.Application"_s, u"AD"_s, u"Access"_s},
        {"exact spelling only", u"excel.application"_s, u"el"_s, QString()},
        {"anything else", u"Calc.Application"_s, u"LO"_s, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ApplicationNameOfApp(row.app), row.expected);
        EXPECT_EQ(ApplicationNameOfExamCode(row.examCode), row.expected);
    }
}

TEST(OfficeApplicationNames, PlaceholdersAreReplacedEverywhereOnEveryLine) {
    // The office name goes in first: "#Office##Version# #Office#" becomes "Word#Version# Word",
    // then "Word2019 Word". The second line stays as it is because "#Office" lacks the closing
    // "#".
    EXPECT_EQ(
        WithVersionName(WithOfficeName({u"#Office##Version# #Office#"_s, u"#Office"_s}, u"Word"_s),
                        u"2019"_s),
        (QStringList{u"Word2019 Word"_s, u"#Office"_s}));
}

class OfficeDialogsTest : public testing::Test {
protected:
    // Constructing it makes the exam folder the program folder, so the settings a test writes
    // through it are the ones the dialogs show.
    OfficeTestFolder folder_;
    FakeDesktopWindows windows_;
};

TEST_F(OfficeDialogsTest, VersionNoticeNamesTheApplicationAndItsVersion) {
    struct Row {
        const char* name;
        QString app;
        QString title;
        QString message1;
        QString message2;
    };
    const QList<Row> rows = {
        {"Word 2019", u"Word.Application"_s, u"Wordのバージョン確認"_s,
         u"起動したWordのバージョンが異なります。\nファイルをWord2019で開き直してください。"_s,
         u"※［OK］ボタンをクリックすると現在起動中の\n　Wordが終了します。"_s},
        {"an identifier outside the four leaves the name out", u"Calc.Application"_s,
         u"のバージョン確認"_s,
         u"起動したのバージョンが異なります。\nファイルを2019で開き直してください。"_s,
         u"※［OK］ボタンをクリックすると現在起動中の\n　が終了します。"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The exam code stays WD in both rows while only the application identifier changes. The
        // second row still expects no name, which ties the notice's name to the identifier and not
        // to the exam code.
        folder_.SetOffice(row.app, u"16.0"_s, u"WD"_s, u"2019"_s);
        ModalScript script;
        // The step is queued before the notice opens, because the modal call below returns only
        // once the dialog has been closed. The click at the end of the step is what closes it.
        script.Then(u"frmKDTP0230"_s, [&](QWidget* dialog) {
            EXPECT_EQ(TextOf(dialog, "MidashiTitle"), row.title);
            EXPECT_EQ(TextOf(dialog, "Message1Mem"), row.message1);
            EXPECT_EQ(TextOf(dialog, "Message2Mem"), row.message2);
            ClickButton(dialog, "CancelBtn");
        });
        RunOfficeVersionNotice(nullptr, u"1"_s);
        EXPECT_TRUE(script.Finished()) << "closed by its button";
    }
}

TEST_F(OfficeDialogsTest, EndConfirmationShutsTheApplicationDownOnYesOnly) {
    folder_.SetOffice(kExcelApplication.toString(), u"7.4"_s, u"EL"_s);
    StandinOptions options;
    options.Files = StartFiles(folder_, {u"a.xlsx"_s});
    RunningOffice office(options);
    ASSERT_TRUE(office.Office.Started()) << office.Office.Error().toStdString();
    // The end confirmation needs this entry: with no Excel window on the desktop the shutdown
    // finds nothing to close and leaves the application running.
    windows_.Windows = {OfficeWindow(0x1400007, u"a.xlsx"_s)};

    {
        // The "no" case comes first because both blocks share one running office, which has to be
        // still alive for the "yes" case.
        SCOPED_TRACE("いいえ");
        TfrmKDZE0010 confirmation;
        ModalScript script;
        script.Then(u"frmKDZE0010"_s, [&](QWidget* dialog) {
            EXPECT_EQ(TextOf(dialog, "Label2"), u"実技試験を終了してよろしいですか？"_s);
            EXPECT_EQ(
                TextOf(dialog, "NaiyoMem"),
                u"[はい]ボタンをクリックすると、Excelが自動終了し、実技試験\nが終了します。"_s);
            ClickButton(dialog, "CancelBtn");
        });
        EXPECT_EQ(confirmation.exec(), kModalResultCancel);
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(confirmation.ShikenName, u"Excel"_s);
        // An empty call list is stricter than a running application: answering "no" must not even
        // attach to it.
        EXPECT_TRUE(office.Office.Calls().isEmpty());
    }
    {
        SCOPED_TRACE("はい");
        TfrmKDZE0010 confirmation;
        ModalScript script;
        script.Then(u"frmKDZE0010"_s, [&](QWidget* dialog) { ClickButton(dialog, "OkBtn"); });
        EXPECT_EQ(confirmation.exec(), kModalResultOk);
        // The modal result only shows which button was pressed; waiting for the exit proves that
        // the application really ended.
        EXPECT_TRUE(office.Office.WaitForExit());
    }
}

}  // namespace
}  // namespace kd
