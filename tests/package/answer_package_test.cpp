/*
 * Writes real packages and backups from a prepared exam folder and inspects them with the
 * program's own reader and with unzip and 7z. An archive is first built as a temporary file in the
 * system folder and then appears under its final name beside the exam folder, so the failure tests
 * look in both places for remains. Names come from the ini files, the password from a setting or
 * the built-in default. CleanUpAnswers is tested separately, since neither writer deletes answers.
 * Tests that need a full, read-only or busy file system mount one and skip themselves where that
 * is not permitted.
 */
#include "package/answer_package.h"

#include "answer_files.h"
#include "common/program_folder.h"
#include "exam_folder_builder.h"
#include "fixtures/exam_folder_fixture.h"
#include "package/archive_password.h"
#include "package/encrypted_archive.h"
#include "support/integer_texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <sys/mount.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kSystemIni = u"system/system.ini"_s;
const QString kShikenIni = u"system/shiken.ini"_s;
const QString kPackage1 = u"12345_EL_1_2016_10_A_20240510_101［K7Q4MZ］提出用答案(1).kdz"_s;
const QString kBackup0 = u"バックアップ用_Excel2級_12345_101［K7Q4MZ］.zip"_s;

// Sorted, so that comparisons do not depend on the order in which the archive stores its entries.
QStringList EntryNames(const QString& archive) {
    const ArchiveReader reader(archive, DefaultArchivePassword());
    QStringList names;
    for (const ArchiveEntryInfo& info : reader.Entries())
        names.append(info.Name);
    names.sort();
    return names;
}

// Hidden files are listed too, so that a leftover with a leading dot would not go unnoticed.
QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class AnswerPackageTest : public testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(exam_.Path());
        PrepareExamForPackage(exam_.Path());
    }

    void SetIni(const QString& file, const QString& section, const QString& key,
                const QString& value) const {
        exam_.SetIni(file, section, key, value);
    }

    bool Exists(const QString& relative) const {
        return QFileInfo::exists(exam_.FilePath(relative));
    }

    ScopedConfigFolder config_;
    TestExamFolder exam_;
};

TEST_F(AnswerPackageTest, WritesPackageAndBackupUnderTheirNamesBesideTheExamFolder) {
    const ArchiveOutcome package = WriteAnswerPackage();
    ASSERT_TRUE(package.Success) << package.ErrorText.toStdString();
    EXPECT_EQ(package.Path, exam_.ParentPath() + kPackage1);
    const ArchiveOutcome backup = WriteBackupArchive();
    ASSERT_TRUE(backup.Success) << backup.ErrorText.toStdString();
    EXPECT_EQ(backup.Path, exam_.ParentPath() + kBackup0);
    EXPECT_FALSE(Exists(u"system/temp.zip"_s));
    EXPECT_FALSE(Exists(u"system/bk_temp.zip"_s));

    // The first names are taken now, so the package moves from (1) to (2) and the backup from no
    // number to (1). Nothing is overwritten.
    const ArchiveOutcome second = WriteAnswerPackage();
    ASSERT_TRUE(second.Success) << second.ErrorText.toStdString();
    EXPECT_EQ(second.Path, exam_.ParentPath() +
                               u"12345_EL_1_2016_10_A_20240510_101［K7Q4MZ］提出用答案(2).kdz"_s);
    const ArchiveOutcome secondBackup = WriteBackupArchive();
    EXPECT_EQ(secondBackup.Path,
              exam_.ParentPath() + u"バックアップ用_Excel2級_12345_101［K7Q4MZ］(1).zip"_s);
}

TEST_F(AnswerPackageTest, PackageHoldsExamineeDataLogsAndAnswers) {
    const ArchiveOutcome package = WriteAnswerPackage();
    ASSERT_TRUE(package.Success) << package.ErrorText.toStdString();
    // Files from the system folder lose that prefix, so system/1/a.csv is stored as 1/a.csv, while
    // the practical folder keeps its name. The list is exact: setup.ini of part 2, for example,
    // must not turn up.
    EXPECT_EQ(EntryNames(package.Path),
              (QStringList{u"1/a.csv"_s, u"1/log.txt"_s, u"2/log.txt"_s, u"shiken.ini"_s,
                           u"system.ini"_s, u"実技用/売上データ.xlsx"_s, u"実技用/売上集計.xlsx"_s,
                           u"実技用/資料/店舗一覧.txt"_s}));

    QProcess unzip;
    // With -p unzip writes the entry's bytes to standard output, so the content is checked by a
    // tool that shares no code with the writer.
    unzip.start(u"unzip"_s, {u"-p"_s, u"-P"_s, QString::fromLatin1(DefaultArchivePassword()),
                             package.Path, u"実技用/売上集計.xlsx"_s});
    ASSERT_TRUE(unzip.waitForFinished());
    EXPECT_EQ(unzip.exitCode(), 0);
    EXPECT_EQ(unzip.readAllStandardOutput(), "answer") << "the build's password opens it";
}

TEST_F(AnswerPackageTest, BackupHoldsTheExamFolder) {
    const ArchiveOutcome backup = WriteBackupArchive();
    ASSERT_TRUE(backup.Success) << backup.ErrorText.toStdString();
    // Here paths stay relative to the exam folder, system/ included, and files the package omits,
    // such as update_check.ini, are kept.
    const QStringList names = EntryNames(backup.Path);
    for (const QString& name : {u"system/system.ini"_s, u"system/shiken.ini"_s, u"system/1/a.csv"_s,
                                u"system/2/update_check.ini"_s, u"実技用/売上集計.xlsx"_s}) {
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
    }
    // The temporary backup lies inside the folder being archived, so it has to be left out of its
    // own content.
    EXPECT_FALSE(names.contains(u"system/bk_temp.zip"_s));
}

// The examining body's readers may rely on Deflate: pictures and office files, which do not
// compress, are Deflate entries too.
TEST_F(AnswerPackageTest, EveryEntryOfBothArchivesIsDeflateAndOpensInStandardTools) {
    // 300000 random bytes, filled as 75000 numbers of four bytes, cannot be compressed. A writer
    // that stores such data unpacked would be caught by the method check below. The fixed seed
    // gives the same picture in each run.
    QByteArray picture(300000, Qt::Uninitialized);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
    PutFile(exam_.FilePath(u"実技用/写真.jpg"_s), picture, AnswerSaveTime());
    const ArchiveOutcome package = WriteAnswerPackage();
    ASSERT_TRUE(package.Success) << package.ErrorText.toStdString();
    const ArchiveOutcome backup = WriteBackupArchive();
    ASSERT_TRUE(backup.Success) << backup.ErrorText.toStdString();

    const QString password = QString::fromLatin1(DefaultArchivePassword());
    for (const QString& archive : {package.Path, backup.Path}) {
        SCOPED_TRACE(archive.toStdString());
        QProcess sevenZip;
        sevenZip.start(u"7z"_s, {u"l"_s, u"-slt"_s, u"-p"_s + password, archive});
        ASSERT_TRUE(sevenZip.waitForFinished(60000));
        const QString listing = QString::fromUtf8(sevenZip.readAllStandardOutput());
        const qsizetype entries = EntryNames(archive).size();
        // Guards the two counts below: with an empty listing and no entries they would compare 0
        // with 0 and pass.
        EXPECT_GT(entries, 5);
        // The technical listing has one method line for each entry. The first count shows that no
        // entry is missing, the second that they all use the same method. The line break in the
        // second pattern keeps a longer name such as Deflate64 from matching.
        EXPECT_EQ(listing.count(u"Method = "_s), entries);
        EXPECT_EQ(listing.count(u"Method = ZipCrypto Deflate\n"_s), entries)
            << listing.toStdString();
        // Both tools unpack the entries in test mode and compare checksums, so exit code 0 covers
        // the data and not just the directory.
        for (const auto& [program, arguments] :
             {std::pair{u"unzip"_s, QStringList{u"-tq"_s, u"-P"_s, password, archive}},
              std::pair{u"7z"_s, QStringList{u"t"_s, u"-p"_s + password, archive}}}) {
            QProcess tool;
            tool.start(program, arguments);
            ASSERT_TRUE(tool.waitForFinished(60000));
            EXPECT_EQ(tool.exitCode(), 0)
                << program.toStdString() << ": " << tool.readAllStandardOutput().toStdString();
        }
    }
}

TEST_F(AnswerPackageTest, NameMarksExtensionAndMissingAnswers) {
    struct Row {
        const char* name;
        QString add2;       // setup.ini of part 2, 試験時間/add
        QString examStart;  // shiken.ini 試験時間
        bool keepAnswer;    // 実技用/売上集計.xlsx stays
        QString expected;
    };
    const QString base = u"12345_EL_1_2016_10_A_20240510_101"_s;
    // An add of 10 is above zero and switches the key to T7Q4M; abc counts as no extension. In the
    // third row 売上データ.xlsx is still in the folder but does not count as an answer. In the last row
    // the answer exists, yet an empty start time alone is enough for _NO.
    const Row rows[] = {
        {"extended by 10 minutes", u"10"_s, u"2024/05/10 10:00:00"_s, true,
         base + u"［T7Q4M］提出用答案(1).kdz"_s},
        {"add not a number", u"abc"_s, u"2024/05/10 10:00:00"_s, true,
         base + u"［K7Q4MZ］提出用答案(1).kdz"_s},
        {"only excluded files", u"0"_s, u"2024/05/10 10:00:00"_s, false,
         base + u"［K7Q4MZ］提出用答案(1)_NO.kdz"_s},
        {"practical test never started", u"0"_s, QString(), true,
         base + u"［K7Q4MZ］提出用答案(1)_NO.kdz"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetIni(u"system/2/setup.ini"_s, u"試験時間"_s, u"add"_s, row.add2);
        SetIni(kShikenIni, u"試験情報"_s, u"試験時間"_s, row.examStart);
        if (!row.keepAnswer)
            QFile::remove(exam_.FilePath(u"実技用/売上集計.xlsx"_s));
        const ArchiveOutcome package = WriteAnswerPackage();
        ASSERT_TRUE(package.Success) << package.ErrorText.toStdString();
        EXPECT_EQ(package.Path, exam_.ParentPath() + row.expected);
        // Without this the next row would find (1) taken and get (2), and the expected names would
        // no longer fit.
        QFile::remove(package.Path);
        // Puts back the answer that a row may have removed, since the rows share one exam folder.
        PutFile(exam_.FilePath(u"実技用/売上集計.xlsx"_s), "answer", AnswerSaveTime());
    }
}

TEST_F(AnswerPackageTest, ExtensionMarkReadsAddAsEveryNumber) {
    for (const IntegerText& row : IntegerTexts()) {
        SCOPED_TRACE(row.Name);
        SetIni(u"system/2/setup.ini"_s, u"試験時間"_s, u"add"_s, row.Text);
        // Text that yields no number counts as 0, and only values above 0 mark an extension, so a
        // negative number does not.
        EXPECT_EQ(ReadAnswerPackageNameParts(2).Extended, row.Value.value_or(0) > 0);
    }
}

// Part 2 without answer files: only a practical part of kind "2" marks the package.
TEST_F(AnswerPackageTest, MissingAnswersCountOnlyInPartsOfKind2) {
    struct Row {
        const char* name;
        QString kind;
        bool noAnswers;
    };
    const Row rows[] = {
        {"kind 2", u"2"_s, true},
        {"another kind that is no knowledge part", u"3"_s, false},
        {"no kind", QString(), false},
    };
    // Removed once for the whole loop; the rows differ only in the kind written to setup.ini.
    QFile::remove(exam_.FilePath(u"実技用/売上集計.xlsx"_s));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetIni(u"system/2/setup.ini"_s, u"基本情報"_s, u"試験区分"_s, row.kind);
        EXPECT_EQ(ReadAnswerPackageNameParts(2).NoAnswers, row.noAnswers);
    }
}

TEST_F(AnswerPackageTest, LeftoverThatIsNoArchiveFailsThePackageOnly) {
    // The same unusable content goes in both temporary places, because the two writers treat it
    // differently: the package fails over it and names the file, the backup replaces it.
    PutFile(exam_.FilePath(u"system/temp.zip"_s), "left over, not an archive");
    PutFile(exam_.FilePath(u"system/bk_temp.zip"_s), "left over, not an archive");

    const ArchiveOutcome package = WriteAnswerPackage();
    EXPECT_FALSE(package.Success);
    EXPECT_TRUE(package.ErrorText.contains(u"temp.zip"_s)) << package.ErrorText.toStdString();
    EXPECT_FALSE(QFileInfo::exists(exam_.ParentPath() + kPackage1));

    const ArchiveOutcome backup = WriteBackupArchive();
    EXPECT_TRUE(backup.Success) << "the backup's leftover is replaced: "
                                << backup.ErrorText.toStdString();
}

TEST_F(AnswerPackageTest, NamesThatWouldLeaveTheParentFolderAreRefused) {
    // With this folder in place the examinee number would lead the package two folders up.
    ASSERT_TRUE(QDir().mkpath(exam_.ParentPath() + u"12345_EL_1_2016_10_A_20240510_"_s));
    // The name becomes 12345_EL_1_2016_10_A_20240510_/../../escaped［K7Q4MZ］…: the first .. leads
    // back to the parent folder, the second one above it. Without the folder created above, the
    // system could not resolve the path, and the write would fail even if the name were never
    // checked.
    SetIni(kShikenIni, u"受験者情報"_s, u"受験番号"_s, u"/../../escaped"_s);
    const QString escaped = exam_.ParentPath() + u"../escaped［K7Q4MZ］提出用答案(1).kdz"_s;

    const ArchiveOutcome package = WriteAnswerPackage();
    EXPECT_FALSE(package.Success);
    EXPECT_TRUE(package.ErrorText.contains(u"parent folder"_s)) << package.ErrorText.toStdString();
    EXPECT_FALSE(QFile::exists(escaped));
    // The file would lie outside the parent folder, so it is removed here in case the expectation
    // above failed.
    QFile::remove(escaped);
    // The examinee number is part of the backup name as well, so the same value has to be refused
    // there.
    EXPECT_FALSE(WriteBackupArchive().Success);
    EXPECT_TRUE(FilesIn(exam_.ParentPath()).isEmpty());
    EXPECT_FALSE(Exists(u"system/temp.zip"_s));
}

TEST_F(AnswerPackageTest, OperatorsPasswordSettingIsUsed) {
    // The setting ends in a line break, yet the archive opens with the text alone: the break is
    // not part of the password.
    PutFile(ArchivePasswordSettingPath(), "Venue-Secret-9\n");
    const ArchiveOutcome package = WriteAnswerPackage();
    ASSERT_TRUE(package.Success) << package.ErrorText.toStdString();
    EXPECT_NO_THROW(VerifyArchive(package.Path, "Venue-Secret-9", {}));
    // Shows that the setting replaces the default password; an archive that ignored the setting
    // would verify here.
    EXPECT_THROW(VerifyArchive(package.Path, DefaultArchivePassword(), {}), ArchiveError);

    // An empty setting is not the same as none. Tests that write no setting get archives under the
    // default password, whereas here the write has to fail.
    PutFile(ArchivePasswordSettingPath(), "");
    EXPECT_FALSE(WriteAnswerPackage().Success) << "an unusable setting is no reason to guess";
}

TEST_F(AnswerPackageTest, CleanUpRemovesTheAnswers) {
    PutFile(exam_.FilePath(u"実技用/sub/読み取り専用.docx"_s), "x");
    // On Linux, deleting an entry needs write permission on the folder holding it. For an ordinary
    // user the clean-up therefore has to restore that permission before it can empty this one.
    QFile::setPermissions(exam_.FilePath(u"実技用"_s), QFile::ReadOwner | QFile::ExeOwner);

    CleanUpAnswers();
    EXPECT_FALSE(Exists(u"実技用"_s));
    EXPECT_FALSE(Exists(u"system/1/a.csv"_s));
    // Only answers go; the part's log and the examinee data stay.
    EXPECT_TRUE(Exists(u"system/1/log.txt"_s));
    EXPECT_TRUE(Exists(u"system/shiken.ini"_s));
}

TEST_F(AnswerPackageTest, SampleEditionKeepsTheAnswers) {
    // With this value at 1 the clean-up leaves both the practical files and a.csv alone, although
    // temporaries are still removed, as the next test shows.
    SetIni(kSystemIni, u"基本情報"_s, u"サンプル問題"_s, u"1"_s);
    CleanUpAnswers();
    EXPECT_TRUE(Exists(u"実技用/売上集計.xlsx"_s));
    EXPECT_TRUE(Exists(u"system/1/a.csv"_s));
}

TEST_F(AnswerPackageTest, CleanUpRemovesStaleTemporariesOfEveryPartInEveryEdition) {
    for (const QString& sample : {QString(), u"1"_s}) {
        SCOPED_TRACE(sample.toStdString());
        SetIni(kSystemIni, u"基本情報"_s, u"サンプル問題"_s, sample);
        // Real file names followed by a dot and six characters, in the system folder and in both
        // parts. They are written anew for each edition because the previous round has removed
        // them.
        const QStringList stale = {u"system/shiken.ini.Ab3xYz"_s, u"system/temp.zip.k3j4h5"_s,
                                   u"system/1/a.csv.a1b2c3"_s, u"system/2/setup.ini.ABCDEF"_s};
        for (const QString& path : stale)
            PutFile(exam_.FilePath(path));

        CleanUpAnswers();
        for (const QString& path : stale)
            EXPECT_FALSE(Exists(path)) << path.toStdString();
        // The last temporary extends this very name, so the match must depend on the six-character
        // ending and not on the beginning of the name.
        EXPECT_TRUE(Exists(u"system/2/setup.ini"_s));
    }
}

TEST_F(AnswerPackageTest, CleanUpStopsAtTheFirstFailure) {
    // A folder that is a mount point cannot be removed.
    const SmallFileSystem busy(64 * 1024, exam_.FilePath(u"実技用/busy"_s));
    if (!busy.Mounted())
        GTEST_SKIP() << "this process may not mount a file system";

    CleanUpAnswers();
    EXPECT_TRUE(Exists(u"実技用/busy"_s));
    // This also fixes the order: the practical folder is removed before the a.csv files, so a
    // failure there leaves them in place.
    EXPECT_TRUE(Exists(u"system/1/a.csv"_s)) << "nothing after the failure is deleted";
}

TEST(FolderWindowTitlesTest, NameAndFullPath) {
    // The name comes first, then the full path, both without the trailing slash that the program
    // folder carries.
    EXPECT_EQ(FolderWindowTitles(u"/home/exam/EL2級/"_s),
              (QStringList{u"EL2級"_s, u"/home/exam/EL2級"_s}));
}

// A file system too small for the package: the archive fails like a full disk, the answers stay,
// and once there is room again the package is written.
TEST(AnswerPackageDiskFullTest, FullDiskFailsWithoutLosingAnything) {
    SmallFileSystem disk(6 * 1024 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "this process may not mount a file system";
    const ScopedConfigFolder config;
    const QString exam = disk.Path() + u"/exam/"_s;
    // Built by hand instead of through the fixture, because the exam folder has to lie on the
    // small file system.
    WriteExamFolder(ExamFolderPlan(), exam);
    SetProgramFolder(exam);
    PrepareExamForPackage(exam);

    // The answer takes 60 percent of the free space and its archive would need about as much
    // again. With 5 MiB free, for example, a 3 MiB answer leaves 2 MiB for an archive of about 3
    // MiB.
    QByteArray big(disk.FreeBytes() * 6 / 10, Qt::Uninitialized);
    QRandomGenerator generator(11);
    // Random bytes do not compress; repeated ones would shrink and the archive would fit after
    // all.
    for (char& byte : big)
        byte = static_cast<char>(generator.bounded(256));
    PutFile(exam + u"実技用/大きな解答.xlsx"_s, big, AnswerSaveTime());

    const ArchiveOutcome package = WriteAnswerPackage();
    EXPECT_FALSE(package.Success);
    EXPECT_TRUE(package.ErrorText.contains(u"temp.zip"_s)) << package.ErrorText.toStdString();
    EXPECT_FALSE(WriteBackupArchive().Success);
    EXPECT_TRUE(FilesIn(disk.Path()).isEmpty()) << "nothing half written beside the exam folder";
    // Compared by beginning, since a temporary may carry a further ending, as in temp.zip.k3j4h5.
    for (const QString& name : FilesIn(exam + u"system"_s))
        EXPECT_FALSE(name.startsWith(u"temp.zip"_s) || name.startsWith(u"bk_temp.zip"_s))
            << name.toStdString();
    QFile answer(exam + u"実技用/大きな解答.xlsx"_s);
    ASSERT_TRUE(answer.open(QIODevice::ReadOnly));
    EXPECT_EQ(answer.readAll(), big);
    answer.close();

    // Cutting the answer to 1000 bytes makes room again. The second attempt also shows that the
    // failed one left no broken temp.zip, which would make the package fail again.
    PutFile(exam + u"実技用/大きな解答.xlsx"_s, big.left(1000), AnswerSaveTime());
    EXPECT_TRUE(WriteAnswerPackage().Success);
}

// The folder above the exam folder takes no files (a read-only share): the package fails with its
// reason and the answers stay where they are.
TEST(AnswerPackageReadOnlyParentTest, PackageFailsAndTheAnswersStay) {
    // Large enough that lack of space cannot be the cause of the failure.
    SmallFileSystem disk(64 * 1024 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "this process may not mount a file system";
    const ScopedConfigFolder config;
    const QString exam = disk.Path() + u"/exam/"_s;
    WriteExamFolder(ExamFolderPlan(), exam);
    SetProgramFolder(exam);
    PrepareExamForPackage(exam);
    // The exam folder keeps a writable mount of its own; the rest of the disk turns read-only.
    const QByteArray examPath = QFile::encodeName(exam);
    const QByteArray diskPath = QFile::encodeName(disk.Path());
    // Binding the folder onto itself gives it a mount with flags of its own. This has to come
    // first, while the disk is still writable; the remount below then changes only the outer
    // mount.
    ASSERT_EQ(::mount(examPath.constData(), examPath.constData(), nullptr, MS_BIND, nullptr), 0);
    ASSERT_EQ(
        ::mount(nullptr, diskPath.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
        0);

    const ArchiveOutcome package = WriteAnswerPackage();
    EXPECT_FALSE(package.Success);
    // This text occurs in the final name but not in temp.zip, so the error comes from putting the
    // package in place and not from building it in the still writable system folder.
    EXPECT_TRUE(package.ErrorText.contains(u"提出用答案"_s)) << package.ErrorText.toStdString();
    EXPECT_EQ(QDir(disk.Path()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(QFile::exists(exam + u"system/1/a.csv"_s)) << "the answers stay";

    ::umount2(examPath.constData(), MNT_DETACH);
}

}  // namespace
}  // namespace kd
