/*
 * Tests which files go into the answer package and into the backup, and in what order, by
 * comparing entry names; nothing is archived here. Package entries from system/ are named without
 * that prefix, while backup names keep it. Each fixture test starts from a freshly built exam
 * folder, adds files with Put and then asks for the contents. Order is checked by position where
 * it is fixed, and sets are used where it is not.
 */
#include "package/answer_package_contents.h"

#include "answer_files.h"
#include "common/program_folder.h"
#include "fixtures/exam_folder_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

QStringList Names(const QList<ArchiveEntry>& entries) {
    QStringList names;
    for (const ArchiveEntry& entry : entries)
        names.append(entry.Name);
    return names;
}

// A set hides order and duplicates, so tests that care about repeats compare sizes as well.
QSet<QString> AsSet(const QStringList& list) {
    return QSet<QString>(list.begin(), list.end());
}

TEST(ListFolderFilesTest, KeepsEmptyFilesAndEntersHiddenFolders) {
    QTemporaryDir dir;
    const QString root = dir.path();
    PutFile(root + u"/a.txt"_s);
    PutFile(root + u"/empty.txt"_s, QByteArray());
    PutFile(root + u"/.hidden"_s);
    PutFile(root + u"/sub/b.txt"_s);
    PutFile(root + u"/.cache/c.txt"_s);
    // An empty folder must add no entry of its own.
    QDir(root).mkdir(u"no files"_s);
    // The link points to a sibling that has a file; following it would list b.txt a second time
    // under loop/.
    QFile::link(root + u"/sub"_s, root + u"/loop"_s);

    // The hidden file at the top is left out, yet the file inside the hidden folder is expected.
    const QSet<QString> expected = {root + u"/a.txt"_s, root + u"/empty.txt"_s,
                                    root + u"/sub/b.txt"_s, root + u"/.cache/c.txt"_s};
    EXPECT_EQ(AsSet(ListFolderFiles(root)), expected);
    EXPECT_EQ(ListFolderFiles(root).size(), expected.size()) << "the link to sub is not entered";
    // A trailing slash must give the same paths, without a doubled separator.
    EXPECT_EQ(AsSet(ListFolderFiles(root + u'/')), expected);
    EXPECT_TRUE(ListFolderFiles(root + u"/missing"_s).isEmpty());
}

class AnswerPackageContentsTest : public testing::Test {
protected:
    // The default argument lets Google Test construct the fixture without arguments, while a
    // derived fixture can pass other part kinds.
    explicit AnswerPackageContentsTest(const QList<QString>& kinds = {u"1"_s, u"2"_s})
        : exam_(ExamFolderPlanOfKinds(kinds)) {}

    void SetUp() override { SetProgramFolder(exam_.Path()); }

    void Put(const QString& relative, const QByteArray& content = "x") const {
        PutFile(exam_.FilePath(relative), content);
    }

    TestExamFolder exam_;
};

TEST_F(AnswerPackageContentsTest, PackageHoldsTheTablesFilesInOrder) {
    Put(u"system/shiken.ini"_s);
    Put(u"system/log.txt"_s);
    Put(u"system/1/a.csv"_s);
    Put(u"system/1/log.txt"_s);
    Put(u"system/1/cpu.txt"_s);
    Put(u"system/2/log.txt"_s);
    Put(u"実技用/売上集計.xlsx"_s);
    Put(u"実技用/空.txt"_s, QByteArray());
    Put(u"system/2/a.csv"_s);  // a practical part's sheet is no answer

    const QList<ArchiveEntry> entries = AnswerPackageContents(2);
    const QStringList names = Names(entries);
    const QStringList head = {u"system.ini"_s, u"shiken.ini"_s, u"log.txt"_s,
                              u"1/a.csv"_s,    u"1/log.txt"_s,  u"1/cpu.txt"_s};
    // Guards the slicing below: six leading names and the closing 2/log.txt must be there.
    ASSERT_GE(names.size(), head.size() + 1);
    EXPECT_EQ(names.mid(0, head.size()), head);
    EXPECT_EQ(names.last(), u"2/log.txt"_s);
    const QSet<QString> answers = {u"実技用/売上データ.xlsx"_s, u"実技用/資料/店舗一覧.txt"_s,
                                   u"実技用/売上集計.xlsx"_s, u"実技用/空.txt"_s};
    // What lies between the first six names and the last one is the answer folder; its inner order
    // is left open, hence the set.
    EXPECT_EQ(AsSet(names.mid(head.size(), names.size() - head.size() - 1)), answers)
        << "the whole answer folder, empty files and excluded ones too";

    for (const ArchiveEntry& entry : entries) {
        // Answer entries are named relative to the exam folder and all others relative to system/,
        // so the base differs when the source path is rebuilt.
        const QString base =
            entry.Name.startsWith(u"実技用/"_s) ? exam_.Path() : exam_.FilePath(u"system/"_s);
        EXPECT_EQ(entry.SourcePath, base + entry.Name);
    }
}

TEST_F(AnswerPackageContentsTest, MissingFilesAreLeftOut) {
    ASSERT_TRUE(QDir(exam_.FilePath(u"実技用"_s)).removeRecursively());
    // The untouched fixture has no logs or answer sheets, so system.ini is all that remains, with
    // two parts or with none.
    EXPECT_EQ(Names(AnswerPackageContents(2)), QStringList{u"system.ini"_s});
    EXPECT_EQ(Names(AnswerPackageContents(0)), QStringList{u"system.ini"_s});
}

class TwoPracticalPartsTest : public AnswerPackageContentsTest {
protected:
    TwoPracticalPartsTest() : AnswerPackageContentsTest({u"2"_s, u"2"_s}) {}
};

// Both parts are practical and share one answer folder, which must be added once, with the first
// part, and so stand before 1/log.txt. Equal list and set sizes show that no other name repeats
// either.
TEST_F(TwoPracticalPartsTest, AnswerFolderGoesInOnce) {
    Put(u"system/1/log.txt"_s);
    Put(u"system/2/log.txt"_s);
    const QStringList names = Names(AnswerPackageContents(2));
    EXPECT_EQ(names.count(u"実技用/売上データ.xlsx"_s), 1);
    EXPECT_EQ(names.size(), AsSet(names).size());
    EXPECT_LT(names.indexOf(u"実技用/売上データ.xlsx"_s), names.indexOf(u"1/log.txt"_s));
    EXPECT_EQ(names.last(), u"2/log.txt"_s);
}

TEST_F(AnswerPackageContentsTest, BackupHoldsTheWholeExamFolderButItself) {
    Put(u"system/bk_temp.zip"_s);
    Put(u"system/temp.zip"_s);
    Put(u"system/1/a.csv"_s);
    Put(u"実技用/sub/売上集計.xlsx"_s);

    const QStringList names = Names(BackupContents());
    EXPECT_FALSE(names.contains(u"system/bk_temp.zip"_s));
    for (const QString& name : {u"system/system.ini"_s, u"system/temp.zip"_s, u"system/1/a.csv"_s,
                                u"system/2/setup.ini"_s, u"system/Image/ZitugiFolder.png"_s,
                                u"実技用/sub/売上集計.xlsx"_s, u"実技用/資料/店舗一覧.txt"_s}) {
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
    }
    // If no answer name is found this equals the size of the list. The loop then demands system/
    // for every name before this index and for none from it on.
    const qsizetype firstAnswer =
        std::find_if(names.begin(), names.end(),
                     [](const QString& name) { return name.startsWith(u"実技用/"_s); }) -
        names.begin();
    ASSERT_GT(firstAnswer, 0);
    for (qsizetype i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i].startsWith(u"system/"_s), i < firstAnswer) << "system/ comes first";
    }
}

// Leftovers of interrupted writes hold half-written answers: they never go into the backup.
TEST_F(AnswerPackageContentsTest, BackupLeavesOutStaleTemporaries) {
    // Each name is a normal file name plus a dot and six letters or digits. Under system/ that
    // form is left out, but the same form in the answer folder stays in.
    Put(u"system/1/a.csv.a1b2c3"_s);
    Put(u"system/2/setup.ini.ABCDEF"_s);
    Put(u"system/temp.zip.k3j4h5"_s);
    Put(u"実技用/メモ.txt.AbCdEf"_s);

    const QStringList names = Names(BackupContents());
    for (const QString& name :
         {u"system/1/a.csv.a1b2c3"_s, u"system/2/setup.ini.ABCDEF"_s, u"system/temp.zip.k3j4h5"_s})
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
    EXPECT_TRUE(names.contains(u"実技用/メモ.txt.AbCdEf"_s)) << "the candidate's files all go in";
    // The real file next to a leftover must still be included, although the leftover's name begins
    // with its name.
    EXPECT_TRUE(names.contains(u"system/2/setup.ini"_s));
}

}  // namespace
}  // namespace kd
