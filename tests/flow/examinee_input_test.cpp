/*
 * Covers the check of what an examinee typed and its storage in the ini file. The check tests
 * start from one valid input and change it row by row, comparing result, field and message. The
 * storage tests run in a temporary folder that SetUp makes the program folder. Store and Stored go
 * to the ini file directly, so saving and loading can each be tested without relying on the other.
 */
#include "flow/examinee_input.h"

#include "common/exam_files.h"
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "common/text_codec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// This input passes every check, so a failing row can only fail through its own change. Tests that
// save it also rely on every field being filled.
ExamineeInput ValidInput() {
    ExamineeInput input;
    input.KaiCd = u"12345"_s;
    input.Juban = u"0001"_s;
    input.Sei = u"山田"_s;
    input.Mei = u"花子"_s;
    input.Year = u"1990"_s;
    input.Month = u"2"_s;
    input.Day = u"28"_s;
    input.Sex = ExamineeSex::Woman;
    return input;
}

TEST(CheckExamineeInputTest, FirstFailingCheckNamesFieldAndMessage) {
    struct Row {
        const char* name;
        // The lambdas capture nothing, which lets them convert to this plain function pointer.
        void (*change)(ExamineeInput&);
        bool ok;
        // The field that should get the focus. None also occurs with a failure: a missing sex
        // leaves the focus where it is.
        ExamineeField field;
        QString message;
    };
    // The leading "E11" belongs to the message given here, but the box in the stage walk test
    // shows the text without it.
    const QString kaiCdMissing = u"E11会場コードを入力してください。"_s;
    const QString kaiCdForm = u"E11会場コードは半角で5文字としてください。"_s;
    const QString jubanMissing = u"E11受験番号を入力してください。"_s;
    const QString jubanForm = u"E11受験番号は数値で入力してください。"_s;
    const QString date = u"E11生年月日を選択してください。"_s;
    // The rows follow the order of the checks: venue code, examinee number, surname, given name,
    // date, sex. A venue code needs five characters that read as an integer, which is wider than
    // five digits: "-1234", "$12AB" (hexadecimal, 4779) and " 1234" pass, whereas "1234 " fails on
    // its trailing blank. The examinee number has no fixed length, but -999999 is refused because
    // it equals the default that stands for "not a number"; 999999 without the sign passes.
    const Row rows[] = {
        {"valid", [](ExamineeInput&) {}, true, ExamineeField::None, QString()},
        {"venue code empty", [](ExamineeInput& i) { i.KaiCd.clear(); }, false, ExamineeField::KaiCd,
         kaiCdMissing},
        {"venue code and surname empty: only the first message",
         [](ExamineeInput& i) {
             i.KaiCd.clear();
             i.Sei.clear();
         },
         false, ExamineeField::KaiCd, kaiCdMissing},
        {"venue code of 4 digits", [](ExamineeInput& i) { i.KaiCd = u"1234"_s; }, false,
         ExamineeField::KaiCd, kaiCdForm},
        {"venue code of 6 digits", [](ExamineeInput& i) { i.KaiCd = u"123456"_s; }, false,
         ExamineeField::KaiCd, kaiCdForm},
        {"venue code full width", [](ExamineeInput& i) { i.KaiCd = u"１２３４５"_s; }, false,
         ExamineeField::KaiCd, kaiCdForm},
        {"venue code with a letter", [](ExamineeInput& i) { i.KaiCd = u"12a45"_s; }, false,
         ExamineeField::KaiCd, kaiCdForm},
        {"venue code with a trailing blank", [](ExamineeInput& i) { i.KaiCd = u"1234 "_s; }, false,
         ExamineeField::KaiCd, kaiCdForm},
        {"venue code negative", [](ExamineeInput& i) { i.KaiCd = u"-1234"_s; }, true,
         ExamineeField::None, QString()},
        {"venue code hexadecimal", [](ExamineeInput& i) { i.KaiCd = u"$12AB"_s; }, true,
         ExamineeField::None, QString()},
        {"venue code with a leading blank", [](ExamineeInput& i) { i.KaiCd = u" 1234"_s; }, true,
         ExamineeField::None, QString()},
        {"examinee number empty", [](ExamineeInput& i) { i.Juban.clear(); }, false,
         ExamineeField::Juban, jubanMissing},
        {"examinee number not a number", [](ExamineeInput& i) { i.Juban = u"A001"_s; }, false,
         ExamineeField::Juban, jubanForm},
        {"examinee number blanks only", [](ExamineeInput& i) { i.Juban = u"  "_s; }, false,
         ExamineeField::Juban, jubanForm},
        {"examinee number equal to the default", [](ExamineeInput& i) { i.Juban = u"-999999"_s; },
         false, ExamineeField::Juban, jubanForm},
        {"examinee number long", [](ExamineeInput& i) { i.Juban = u"2019000123"_s; }, true,
         ExamineeField::None, QString()},
        {"examinee number 999999", [](ExamineeInput& i) { i.Juban = u"999999"_s; }, true,
         ExamineeField::None, QString()},
        {"surname empty", [](ExamineeInput& i) { i.Sei.clear(); }, false, ExamineeField::Sei,
         u"E11姓を入力してください。"_s},
        {"given name empty", [](ExamineeInput& i) { i.Mei.clear(); }, false, ExamineeField::Mei,
         u"E11名を入力してください。"_s},
        {"no year", [](ExamineeInput& i) { i.Year.reset(); }, false, ExamineeField::Year, date},
        {"no month", [](ExamineeInput& i) { i.Month.reset(); }, false, ExamineeField::Month, date},
        {"no day", [](ExamineeInput& i) { i.Day.reset(); }, false, ExamineeField::Day, date},
        {"no month and no day: the month first",
         [](ExamineeInput& i) {
             i.Month.reset();
             i.Day.reset();
         },
         false, ExamineeField::Month, date},
        {"no sex: the focus stays", [](ExamineeInput& i) { i.Sex = ExamineeSex::None; }, false,
         ExamineeField::None, u"E11性別を選択してください。"_s},
        {"no date and no sex: the date first",
         [](ExamineeInput& i) {
             i.Year.reset();
             i.Sex = ExamineeSex::None;
         },
         false, ExamineeField::Year, date},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh input for each row keeps the changes from adding up.
        ExamineeInput input = ValidInput();
        row.change(input);
        const ExamineeCheck check = CheckExamineeInput(input);
        EXPECT_EQ(check.Ok, row.ok);
        EXPECT_EQ(check.Field, row.field);
        EXPECT_EQ(check.Message, row.message);
    }
}

class ShikenIniTest : public testing::Test {
protected:
    void SetUp() override {
        // Only the folder is created, not the ini file, so each test begins without stored data.
        ASSERT_TRUE(QDir(dir_.path()).mkpath(u"system"_s));
        SetProgramFolder(dir_.path() + u'/');
    }

    QString Stored(const QString& key) const {
        return ReadIniString(ShikenIniPath(), u"受験者情報"_s, key);
    }
    void Store(const QString& key, const QString& value) const {
        WriteIniString(ShikenIniPath(), u"受験者情報"_s, key, true, value);
    }

    QTemporaryDir dir_;
};

TEST_F(ShikenIniTest, SavedInputLoadsBackAsTyped) {
    const ExamineeInput input = ValidInput();
    // With true a failed write raises an error, so a save that went wrong cannot pass unnoticed
    // here.
    SaveExamineeInput(input, true);

    EXPECT_EQ(LoadExamineeInput(), input);
    // The number is kept as text; storing it as an integer would turn 0001 into 1.
    EXPECT_EQ(Stored(u"受験番号"_s), u"0001"_s) << "stored as typed, zeros kept";
    EXPECT_EQ(Stored(u"月"_s), u"2"_s);
    EXPECT_EQ(Stored(u"性別"_s), u"2"_s);

    QFile file(ProgramPath(ShikenIniPath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reading the raw bytes checks what a round trip cannot: the section line, the order of the
    // keys, CR LF line ends and the encoding.
    EXPECT_EQ(DecodeCp932(file.readAll()),
              u"[受験者情報]\r\n会場コード=12345\r\n受験番号=0001\r\n姓=山田\r\n名=花子\r\n"
              u"年=1990\r\n月=2\r\n日=28\r\n性別=2\r\n"_s)
        << "keys in their order, in CP932";
}

TEST_F(ShikenIniTest, UnselectedListsKeepTheirKeysAndTypedTextsAreAlwaysWritten) {
    // Old values are stored first, so that a key left alone can be told from one written empty.
    Store(u"会場コード"_s, u"54321"_s);
    Store(u"年"_s, u"1985"_s);
    Store(u"月"_s, u"7"_s);
    Store(u"日"_s, u"9"_s);
    Store(u"性別"_s, u"1"_s);

    ExamineeInput onlySurname;
    onlySurname.Sei = u"山田"_s;
    // Only the surname is filled. Year, month and day hold no value and the sex is None, so their
    // keys are left alone, while the text fields are written even when empty: 54321 is replaced by
    // nothing.
    SaveExamineeInput(onlySurname, false);

    EXPECT_EQ(Stored(u"姓"_s), u"山田"_s);
    EXPECT_EQ(Stored(u"会場コード"_s), QString()) << "an emptied field is stored empty";
    EXPECT_EQ(Stored(u"年"_s), u"1985"_s);
    EXPECT_EQ(Stored(u"月"_s), u"7"_s);
    EXPECT_EQ(Stored(u"日"_s), u"9"_s);
    EXPECT_EQ(Stored(u"性別"_s), u"1"_s);
}

TEST_F(ShikenIniTest, LoadWithoutFileOrWithUnknownValuesSelectsNothing) {
    // A missing file is no error: the result equals a freshly built input.
    EXPECT_EQ(LoadExamineeInput(), ExamineeInput());

    // 3 stands for no known sex and must load as None, not as a number cast to the enum.
    Store(u"性別"_s, u"3"_s);
    Store(u"年"_s, QString());
    const ExamineeInput loaded = LoadExamineeInput();
    EXPECT_EQ(loaded.Sex, ExamineeSex::None);
    // An empty year loads as no value and not as an empty string, so the input check can report it
    // as not selected.
    EXPECT_FALSE(loaded.Year.has_value());
}

TEST_F(ShikenIniTest, RaisingSaveReportsAFileThatCannotBeWritten) {
    // A folder in the file's place makes every attempt fail.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(u"system/shiken.ini"_s));
    // A folder of the same name cannot be opened for writing by any user, whereas removed write
    // permission would not stop a test run as root.
    EXPECT_THROW(SaveExamineeInput(ValidInput(), true), IniWriteError);
}

}  // namespace
}  // namespace kd
