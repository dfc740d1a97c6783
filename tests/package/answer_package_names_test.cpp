/*
 * Checks name building against literal expected strings, so a changed separator, bracket or number
 * format shows up at once. The package name and the backup name are built from the same venue
 * code, examinee number and key, but they count repeats differently. PackageKey supplies the text
 * between the full-width brackets. IsPlainFileName and FirstFreePath cover the step after that:
 * whether a name may be used inside a folder, and which number is still free there.
 */
#include "package/answer_package_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

AnswerPackageNameParts Parts() {
    AnswerPackageNameParts parts;
    parts.VenueCode = u"12345"_s;
    parts.ExamCode = u"EL"_s;
    parts.GradeCode = u"1"_s;
    parts.Version = u"2016"_s;
    parts.Os = u"10"_s;
    parts.Pattern = u"A"_s;
    parts.ExamDate = u"20240510"_s;
    parts.ExamineeNumber = u"101"_s;
    parts.Key = u"K7Q4MZ"_s;
    return parts;
}

TEST(AnswerPackageNamesTest, PackageNameCarriesEveryPiece) {
    struct Row {
        const char* name;
        bool extended;
        bool noAnswers;
        int number;
        QString expected;
    };
    // Extension changes the key in the brackets from K7Q4MZ to T7Q4M, while missing answers put
    // _NO behind the number. The marks are independent, so the last row carries both.
    const Row rows[] = {
        {"first package", false, false, 1,
         u"12345_EL_1_2016_10_A_20240510_101［K7Q4MZ］提出用答案(1).kdz"_s},
        {"second run", false, false, 2,
         u"12345_EL_1_2016_10_A_20240510_101［K7Q4MZ］提出用答案(2).kdz"_s},
        {"time extended", true, false, 1,
         u"12345_EL_1_2016_10_A_20240510_101［T7Q4M］提出用答案(1).kdz"_s},
        {"no practical answer", false, true, 1,
         u"12345_EL_1_2016_10_A_20240510_101［K7Q4MZ］提出用答案(1)_NO.kdz"_s},
        {"both marks", true, true, 3,
         u"12345_EL_1_2016_10_A_20240510_101［T7Q4M］提出用答案(3)_NO.kdz"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AnswerPackageNameParts parts = Parts();
        parts.Extended = row.extended;
        parts.NoAnswers = row.noAnswers;
        EXPECT_EQ(AnswerPackageFileName(parts, row.number), row.expected);
    }
}

TEST(AnswerPackageNamesTest, ExtendedKeyTakesCharactersTwoToFive) {
    struct Row {
        const char* name;
        QString key;
        QString expected;
    };
    // The extended key is T followed by characters two to five: ABCDEFG gives TBCDE, dropping A, F
    // and G. Short keys are not padded, so AB gives TB and an empty key gives T alone.
    const Row rows[] = {
        {"long key", u"ABCDEFG"_s, u"TBCDE"_s}, {"exactly five", u"ABCDE"_s, u"TBCDE"_s},
        {"shorter key", u"AB"_s, u"TB"_s},      {"one character", u"A"_s, u"T"_s},
        {"empty key", QString(), u"T"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PackageKey(row.key, true), row.expected);
        EXPECT_EQ(PackageKey(row.key, false), row.key);
    }
}

// Number 0 leaves the backup name without a number and 1 gives (1), so the second backup is the
// first to carry one. Packages carry (1) from the start.
TEST(AnswerPackageNamesTest, BackupNameCountsFromTheSecond) {
    EXPECT_EQ(BackupFileName(u"Excel2級"_s, u"12345"_s, u"101"_s, u"K7Q4MZ"_s, 0),
              u"バックアップ用_Excel2級_12345_101［K7Q4MZ］.zip"_s);
    EXPECT_EQ(BackupFileName(u"Excel2級"_s, u"12345"_s, u"101"_s, u"K7Q4MZ"_s, 1),
              u"バックアップ用_Excel2級_12345_101［K7Q4MZ］(1).zip"_s);
    EXPECT_EQ(BackupFileName(u"Excel2級"_s, u"12345"_s, u"101"_s, u"K7Q4MZ"_s, 12),
              u"バックアップ用_Excel2級_12345_101［K7Q4MZ］(12).zip"_s);
}

TEST(AnswerPackageNamesTest, OnlyPlainNamesStayInTheFolder) {
    struct Row {
        const char* name;
        QString fileName;
        bool plain;
    };
    const Row rows[] = {
        {"package name", u"12345_EL_1［K］提出用答案(1).kdz"_s, true},
        {"slash", u"12345_../../x(1).kdz"_s, false},
        {"backslash", u"a\\b.kdz"_s, false},
        {"control character", u"a\nb.kdz"_s, false},
        {"dot dot", u".."_s, false},
        {"empty", QString(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsPlainFileName(row.fileName), row.plain);
    }
}

TEST(AnswerPackageNamesTest, FirstFreePathSkipsTakenNames) {
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    const auto nameOf = [](int number) { return u"p(%1).kdz"_s.arg(number); };
    EXPECT_EQ(FirstFreePath(folder, 1, nameOf), folder + u"p(1).kdz"_s);

    for (const QString& taken : {u"p(1).kdz"_s, u"p(2).kdz"_s}) {
        QFile file(folder + taken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir(folder).mkdir(u"p(3).kdz"_s);
    // QFile::exists follows links and reports a dangling one as absent, so the search has to
    // notice the link itself. Otherwise it would hand out p(4).kdz here instead of p(5).kdz.
    QFile::link(folder + u"missing"_s, folder + u"p(4).kdz"_s);
    EXPECT_EQ(FirstFreePath(folder, 1, nameOf), folder + u"p(5).kdz"_s)
        << "files, folders and dangling links all take a name";
}

}  // namespace
}  // namespace kd
