/*
 * Checks where the exam's files lie in the program folder and how the typed readers turn INI texts
 * into values. The path and integer tests are plain tables that need no folder. The fixture tests
 * point the program at a temporary folder, write a key there and read it back through the reader
 * under test, so writer and reader must agree on file, section and key. Texts that are no integer
 * must end in a fallback instead of an error.
 */
#include "common/exam_files.h"

#include "common/ini_file.h"
#include "common/program_folder.h"
#include "support/integer_texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace kd {
namespace {

using namespace Qt::StringLiterals;

class ExamFilesTest : public testing::Test {
protected:
    // Making the deepest folder also makes system and system/1, so INI files of part 1 and its
    // notes pages can be created. Part 2 gets no folder, which the notes test relies on.
    void SetUp() override {
        ASSERT_TRUE(QDir(folder_.path()).mkpath(u"system/1/html/c"_s));
        SetProgramFolder(folder_.path());
    }

    // The path is handed on relative, in the form the path functions give, so it leads into the
    // temporary folder only after SetUp has set the program folder.
    void Set(const QString& relativePath, const QString& section, const QString& key,
             const QString& value) const {
        WriteIniString(relativePath, section, key, true, value);
    }

    // gtest builds a new fixture for each test, so keys written by one test are not seen by the
    // next.
    QTemporaryDir folder_;
};

TEST(ExamFilePathsTest, NameTheFilesOfTheExamFolder) {
    struct Row {
        const char* name;
        QString path;
        QString expected;
    };
    // The part usually names a folder, but the answer key carries it in the file name: part 1
    // gives system/seito[1].ini directly under system. The notes page is joined from two
    // functions: page 2 gives html/c/index2.html, which PartPath puts under system/3.
    const Row rows[] = {
        {"system.ini", SystemIniPath(), u"system/system.ini"_s},
        {"shiken.ini", ShikenIniPath(), u"system/shiken.ini"_s},
        {"setup.ini", SetupIniPath(u"2"_s), u"system/2/setup.ini"_s},
        {"update_check.ini", UpdateCheckIniPath(u"2"_s), u"system/2/update_check.ini"_s},
        {"layout.ini", LayoutIniPath(u"2"_s), u"system/2/layout.ini"_s},
        {"answer sheet", AnswerSheetPath(u"1"_s), u"system/1/a.csv"_s},
        {"answer key", AnswerKeyIniPath(u"1"_s), u"system/seito[1].ini"_s},
        {"image", ImagePath(u"minus.png"), u"system/Image/minus.png"_s},
        {"correct-example status", CorrectExampleIniPath(), u"system/CorrectExample/system.ini"_s},
        {"notes page", PartPath(u"3"_s, NotesPagePartPath(2)), u"system/3/html/c/index2.html"_s},
        {"temporary package", TemporaryPackagePath(), u"system/temp.zip"_s},
        {"temporary backup", TemporaryBackupPath(), u"system/bk_temp.zip"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.path, row.expected);
    }
}

TEST(IniIntegerTest, ConvertsAsEveryIntegerOrGivesTheFallback) {
    struct Row {
        const char* name;
        QString text;
        int expected;
    };
    // The fallback 99 is the value of no valid row, so a 99 proves that the text was refused.
    // Blanks are accepted before the digits but not after them, and $10 is read as hexadecimal 16.
    // 4294967296 is 2 to the power 32: cut to 32 bits it would give 0, so the row shows that
    // overflow is noticed.
    const Row rows[] = {
        {"digits", u"15"_s, 15},
        {"sign", u"-3"_s, -3},
        {"leading blanks", u"  7"_s, 7},
        {"trailing blank", u"7 "_s, 99},
        {"hexadecimal", u"$10"_s, 16},
        {"empty", QString(), 99},
        {"full-width digits", u"１５"_s, 99},
        {"unit after the digits", u"5分"_s, 99},
        {"fraction", u"1.5"_s, 99},
        {"beyond 32 bits", u"4294967296"_s, 99},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IniInteger(row.text, 99), row.expected);
    }
}

TEST_F(ExamFilesTest, ExamTimesAndPartCountConvertEveryTextAlike) {
    const QString setup = u"system/1/setup.ini"_s;
    // An empty Value marks a text that does not convert; value_or then supplies the fallback
    // expected of each reader.
    for (const IntegerText& row : IntegerTexts()) {
        SCOPED_TRACE(row.Name);
        for (const QString& key : {u"all"_s, u"add"_s, u"now"_s})
            Set(setup, u"試験時間"_s, key, row.Text);
        Set(u"system/system.ini"_s, u"基本情報"_s, u"部数"_s, row.Text);
        // Two fallbacks are tried because one alone could hide a fixed result: an unconvertible
        // text must give 0 here and 1 on the next line, while a number gives itself both times.
        EXPECT_EQ(ReadBaseTime(u"1"_s, 0), row.Value.value_or(0));
        EXPECT_EQ(ReadBaseTime(u"1"_s, 1), row.Value.value_or(1));
        EXPECT_EQ(ReadExtensionTime(u"1"_s), row.Value.value_or(0));
        EXPECT_EQ(ReadElapsedTime(u"1"_s), row.Value.value_or(0));
        EXPECT_EQ(ReadPartCount(), row.Value.value_or(0));
    }
}

TEST_F(ExamFilesTest, TypedReadersFollowTheirKeys) {
    struct Row {
        const char* name;
        QString file;
        QString key;
        QString value;
        // The readers return numbers, flags and texts; each closure turns its result into a text
        // so that one table can hold them together.
        std::function<QString()> read;
        QString expected;
    };
    const QString system = u"system/system.ini"_s;
    const QString setup = u"system/1/setup.ini"_s;
    const auto flag = [](bool on) { return on ? u"on"_s : u"off"_s; };
    const Row rows[] = {
        {"parts", system, u"部数"_s, u"2"_s, [] { return QString::number(ReadPartCount()); },
         u"2"_s},
        {"no parts written: none", system, u"部数"_s, QString(),
         [] { return QString::number(ReadPartCount()); }, u"0"_s},
        {"parts not a number", system, u"部数"_s, u"二"_s,
         [] { return QString::number(ReadPartCount()); }, u"0"_s},
        {"sample edition", system, u"サンプル問題"_s, u"1"_s,
         [&] { return flag(IsSampleEdition()); }, u"on"_s},
        {"sample edition only with 1", system, u"サンプル問題"_s, u"0"_s,
         [&] { return flag(IsSampleEdition()); }, u"off"_s},
        {"time control", system, u"タイムコントロール"_s, u"1"_s,
         [&] { return flag(TimeControlOn()); }, u"on"_s},
        {"linkage pending", system, u"連携未実行"_s, u"1"_s, [&] { return flag(LinkagePending()); },
         u"on"_s},
        {"linkage done", system, u"連携未実行"_s, u"E"_s, [&] { return flag(LinkagePending()); },
         u"off"_s},
        {"part name", setup, u"部種名称"_s, u"知識試験"_s, [] { return ReadPartName(u"1"_s); },
         u"知識試験"_s},
        {"knowledge part", setup, u"試験区分"_s, u"1"_s,
         [&] { return flag(IsKnowledgePart(u"1"_s)); }, u"on"_s},
        {"practical part", setup, u"試験区分"_s, u"2"_s,
         [&] { return flag(IsKnowledgePart(u"1"_s)); }, u"off"_s},
        {"exam kind as written", setup, u"試験区分"_s, u"2"_s, [] { return ReadExamKind(u"1"_s); },
         u"2"_s},
    };
    // The rows share one folder, so each writes its own value before reading. That way a row such
    // as "sample edition only with 1" replaces the 1 left by the row before it.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Set(row.file, u"基本情報"_s, row.key, row.value);
        EXPECT_EQ(row.read(), row.expected);
    }
}

// The page is created empty, so its existence decides and not its content. Part 2 still has none,
// which shows that the answer is given per part.
TEST_F(ExamFilesTest, NotesExistWithTheFirstPage) {
    EXPECT_FALSE(HasNotesPages(u"1"_s));
    QFile page(folder_.filePath(u"system/1/html/c/index1.html"_s));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    EXPECT_TRUE(HasNotesPages(u"1"_s));
    EXPECT_FALSE(HasNotesPages(u"2"_s));
}

TEST_F(ExamFilesTest, TitleImageNeedsItsExtension) {
    Set(u"system/system.ini"_s, u"基本情報"_s, u"級個人情報画像拡張子"_s, u".bmp"_s);
    // The extension is stored with its dot and appended as it is: KyuInfoImage and .bmp give
    // KyuInfoImage.bmp. ProgramFolder() is joined without a separator, so it has to end with one.
    // No extension was written for the Exam image, and its path is therefore empty.
    EXPECT_EQ(TitleImagePath(TitleImageKind::GradeInfo),
              ProgramFolder() + u"system/Image/KyuInfoImage.bmp"_s);
    EXPECT_TRUE(TitleImagePath(TitleImageKind::Exam).isEmpty());
}

}  // namespace
}  // namespace kd
