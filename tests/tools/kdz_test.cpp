/*
 * Tests the kdz archive tool from its parts up to the built program: parsing, the entry-name check
 * and the escaping of printed text first, then complete commands. KdzRunTest writes an encrypted
 * archive and a password file into a temporary folder, and RunKdz feeds arguments through
 * ParseKdzCommand into RunKdzCommand with in-memory streams, leaving the text in output_ and
 * errors_. Each run overwrites both, so a test must look at them before it runs the next command.
 * The last test starts the real executable instead.
 */
#include "kdz_command.h"

#include "package/encrypted_archive.h"
#include "support/small_file_system.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <cerrno>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QByteArray kPassword = "Venue#Key-42";

TEST(KdzCommandTest, ParsesTheCommands) {
    struct Row {
        const char* name;
        QStringList arguments;
        KdzAction action;
        bool error;
        QStringList archives;
        QString folder;
        QString passwordFile;
    };
    // Rows with an error compare only that flag, so the action and the empty lists beside it are
    // fillers. In the extract row the last argument is the target folder and the one before it the
    // archive.
    const Row rows[] = {
        {"help", {u"--help"_s}, KdzAction::Help, false, {}, {}, {}},
        {"list", {u"list"_s, u"a.kdz"_s}, KdzAction::List, false, {u"a.kdz"_s}, {}, {}},
        {"verify several",
         {u"verify"_s, u"a.kdz"_s, u"b.zip"_s},
         KdzAction::Verify,
         false,
         {u"a.kdz"_s, u"b.zip"_s},
         {},
         {}},
        {"extract with password file",
         {u"--password-file"_s, u"pw"_s, u"extract"_s, u"a.kdz"_s, u"out"_s},
         KdzAction::Extract,
         false,
         {u"a.kdz"_s},
         u"out"_s,
         u"pw"_s},
        {"nothing", {}, KdzAction::Help, true, {}, {}, {}},
        {"unknown command", {u"open"_s, u"a.kdz"_s}, KdzAction::Help, true, {}, {}, {}},
        {"extract without folder", {u"extract"_s, u"a.kdz"_s}, KdzAction::Help, true, {}, {}, {}},
        {"password on the command line is no option",
         {u"--password"_s, u"x"_s, u"list"_s, u"a"_s},
         KdzAction::Help,
         true,
         {},
         {},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const KdzCommand command = ParseKdzCommand(QStringList{u"kdz"_s} + row.arguments);
        EXPECT_EQ(!command.Error.isEmpty(), row.error) << command.Error.toStdString();
        if (row.error)
            continue;
        EXPECT_EQ(command.Action, row.action);
        EXPECT_EQ(command.Archives, row.archives);
        EXPECT_EQ(command.Folder, row.folder);
        EXPECT_EQ(command.PasswordFile, row.passwordFile);
    }
}

TEST(KdzCommandTest, SafeEntryNames) {
    struct Row {
        QString name;
        bool safe;
    };
    // A trailing slash names a folder and is accepted, but an empty part in the middle is not.
    // Backslashes and drive letters are refused too, since Windows reads them as path syntax. In
    // a/../../evil.txt the first .. only cancels a, and the second leaves the target folder.
    const Row rows[] = {
        {u"system.ini"_s, true},
        {u"実技用/資料/店舗一覧.txt"_s, true},
        {u"実技用/"_s, true},
        {u"../evil.txt"_s, false},
        {u"a/../../evil.txt"_s, false},
        {u"/etc/passwd"_s, false},
        {u"a\\..\\b"_s, false},
        {u"C:evil"_s, false},
        {u"a//b"_s, false},
        {QString(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(IsSafeEntryName(row.name), row.safe);
    }
}

TEST(KdzCommandTest, PrintableTextEscapesWhatWouldNotPrintAsItIs) {
    struct Row {
        const char* name;
        QString text;
        QString printed;
    };
    const Row rows[] = {
        {"plain", u"実技用/売上集計.xlsx"_s, u"実技用/売上集計.xlsx"_s},
        {"line break", u"a\nb"_s, u"a\\x0ab"_s},
        {"terminal escape", u"\x1b[31mred"_s, u"\\x1b[31mred"_s},
        {"delete", u"x\x7f"_s, u"x\\x7f"_s},
        {"right-to-left override", u"abc\u202etxt.exe"_s, u"abc\\u202etxt.exe"_s},
        {"backslash is doubled", u"C:\\x"_s, u"C:\\\\x"_s},
        {"ideographic blank is text", u"東京　本社"_s, u"東京　本社"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PrintableText(row.text), row.printed);
    }
}

class KdzRunTest : public testing::Test {
protected:
    // GoogleTest makes a new fixture for every test, so each starts with its own folder and
    // archive. One entry lies at the top and one in a sub-folder, so the extraction tests can
    // block either a file or the folder above it.
    void SetUp() override {
        Put(u"src/system.ini"_s, "[基本情報]\r\n");
        Put(u"src/売上集計.xlsx"_s, "answer");
        archive_ = Path(u"package.kdz"_s);
        WriteEncryptedArchive(archive_,
                              {{Path(u"src/system.ini"_s), u"system.ini"_s},
                               {Path(u"src/売上集計.xlsx"_s), u"実技用/売上集計.xlsx"_s}},
                              kPassword);
        Put(u"password"_s, kPassword + "\n");
    }

    QString Path(const QString& relative) const { return dir_.filePath(relative); }

    // An archive of its own whose entries hold `content` under the names given.
    QString ArchiveOf(const QString& fileName, const QStringList& names,
                      const QByteArray& content = "x") {
        // All entries share one source file, named like the archive but kept under src, so the two
        // do not collide. The names are passed on as given, which is how archives with unsafe ones
        // are made.
        Put(u"src/"_s + fileName, content);
        QList<ArchiveEntry> entries;
        for (const QString& name : names)
            entries.append({Path(u"src/"_s + fileName), name});
        WriteEncryptedArchive(Path(fileName), entries, kPassword);
        return Path(fileName);
    }

    QStringList PasswordFile() const { return {u"--password-file"_s, Path(u"password"_s)}; }

    void Put(const QString& relative, const QByteArray& content) const {
        QDir().mkpath(QFileInfo(Path(relative)).path());
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Runs kdz with arguments; stdin holds `input`.
    int RunKdz(const QStringList& arguments, const QByteArray& input = QByteArray()) {
        // The streams append to these strings, so without clearing them a second run would be
        // judged by the text of the first as well.
        output_.clear();
        errors_.clear();
        QTextStream out(&output_);
        QTextStream err(&errors_);
        QByteArray inputBytes = input;
        QBuffer in(&inputBytes);
        in.open(QIODevice::ReadOnly);
        const int code =
            RunKdzCommand(ParseKdzCommand(QStringList{u"kdz"_s} + arguments), out, err, in);
        // QTextStream may hold text back until it is flushed or destroyed, and both strings are
        // read while the streams still exist.
        out.flush();
        err.flush();
        // Checked here, so every run through the fixture, failing or not, also proves that the
        // password stays out of both streams.
        EXPECT_FALSE((output_ + errors_).toUtf8().contains(kPassword))
            << "the password is never shown";
        return code;
    }

    QTemporaryDir dir_;
    QString archive_;
    QString output_;
    QString errors_;
};

TEST_F(KdzRunTest, ListsTheEntries) {
    EXPECT_EQ(RunKdz({u"--password-file"_s, Path(u"password"_s), u"list"_s, archive_}), 0);
    EXPECT_TRUE(output_.contains(u"ZipCrypto   実技用/売上集計.xlsx"_s)) << output_.toStdString();
    EXPECT_TRUE(output_.contains(u"2 entries"_s));
}

TEST_F(KdzRunTest, VerifiesWithThePasswordFromFileOrInput) {
    EXPECT_EQ(RunKdz({u"--password-file"_s, Path(u"password"_s), u"verify"_s, archive_}), 0);
    EXPECT_EQ(output_, u"OK "_s + archive_ + u'\n');
    // A dash reads the password from the input stream. This one ends in CR LF and the file's in
    // LF, and both endings have to be removed.
    EXPECT_EQ(RunKdz({u"--password-file"_s, u"-"_s, u"verify"_s, archive_}, kPassword + "\r\n"), 0);

    Put(u"wrong"_s, "not the one\n");
    // The archive is given twice to show that a failure does not stop the run: two FAILED lines
    // and one exit code of 1. A missing password file gives 2 instead.
    EXPECT_EQ(RunKdz({u"--password-file"_s, Path(u"wrong"_s), u"verify"_s, archive_, archive_}), 1);
    EXPECT_EQ(errors_.count(u"FAILED "_s), 2);

    EXPECT_EQ(RunKdz({u"--password-file"_s, Path(u"missing"_s), u"verify"_s, archive_}), 2);
}

TEST_F(KdzRunTest, ExtractsWithoutOverwritingOrLeavingTheFolder) {
    EXPECT_EQ(
        RunKdz({u"--password-file"_s, Path(u"password"_s), u"extract"_s, archive_, Path(u"out"_s)}),
        0)
        << errors_.toStdString();
    QFile answer(Path(u"out/実技用/売上集計.xlsx"_s));
    ASSERT_TRUE(answer.open(QIODevice::ReadOnly));
    EXPECT_EQ(answer.readAll(), "answer");

    EXPECT_EQ(
        RunKdz({u"--password-file"_s, Path(u"password"_s), u"extract"_s, archive_, Path(u"out"_s)}),
        1)
        << "the files are there already";

    const QString evil = Path(u"evil.zip"_s);
    WriteEncryptedArchive(evil, {{Path(u"src/system.ini"_s), u"../escaped.ini"_s}}, kPassword);
    // The target is one level down, so the name ../escaped.ini would land in deep, inside the
    // temporary folder, where the next check looks for it.
    EXPECT_EQ(RunKdz({u"--password-file"_s, Path(u"password"_s), u"extract"_s, evil,
                      Path(u"deep/out"_s)}),
              1);
    EXPECT_FALSE(QFileInfo::exists(Path(u"deep/escaped.ini"_s)));
}

TEST_F(KdzRunTest, VerifyFailsAnArchiveWithAnUnsafeNameAndNamesTheEntry) {
    struct Row {
        const char* name;
        QString entry;
        QString printed;
    };
    const Row rows[] = {
        {"parent folder", u"../x"_s, u"../x"_s},
        {"absolute", u"/abs"_s, u"/abs"_s},
        {"drive", u"C:\\x"_s, u"C:\\\\x"_s},
        {"backslashes up", u"..\\..\\x"_s, u"..\\\\..\\\\x"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString archive = ArchiveOf(u"unsafe.zip"_s, {u"system.ini"_s, row.entry});
        EXPECT_EQ(RunKdz(PasswordFile() + QStringList{u"verify"_s, archive}), 1);
        EXPECT_TRUE(errors_.startsWith(u"FAILED "_s + archive + u": "_s + row.printed + u": "_s))
            << errors_.toStdString();
        EXPECT_TRUE(output_.isEmpty());
        QFile::remove(archive);
    }
}

// Line breaks, terminal controls and direction marks in a name would forge lines or hide what
// the listing shows.
TEST_F(KdzRunTest, ListPrintsEveryNameOnALineOfItsOwn) {
    const QString archive = ArchiveOf(
        u"names.zip"_s, {u"a\nb.txt"_s, u"c\rd.txt"_s, u"\u009b2Je.txt"_s, u"f\u202etxt.exe"_s});
    EXPECT_EQ(RunKdz(PasswordFile() + QStringList{u"list"_s, archive}), 0);
    for (const QString& printed :
         {u"a\\x0ab.txt"_s, u"c\\x0dd.txt"_s, u"\\x9b2Je.txt"_s, u"f\\u202etxt.exe"_s}) {
        EXPECT_TRUE(output_.contains(u"ZipCrypto   "_s + printed + u'\n')) << output_.toStdString();
    }
    // Finding the escaped form does not rule out a raw copy elsewhere in the output, so the raw
    // characters are searched for as well.
    EXPECT_FALSE(output_.contains(u'\r'));
    EXPECT_FALSE(output_.contains(QChar(0x9b)));
    EXPECT_FALSE(output_.contains(QChar(0x202e)));
    EXPECT_EQ(output_.count(u'\n'), 1 + 4 + 1) << "heading, four entries, total";
}

// Links that stand in the target folder before extraction: nothing is written through them.
TEST_F(KdzRunTest, ExtractNeverFollowsALinkInTheFolder) {
    struct Row {
        const char* name;
        QString linkName;  // in the target folder
        QString linkTarget;
    };
    const Row rows[] = {
        {"dangling link in place of a file", u"system.ini"_s, u"outside/planted.ini"_s},
        {"link to a file in place of a file", u"system.ini"_s, u"outside/victim.ini"_s},
        {"linked sub-folder", u"実技用"_s, u"outside"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one temporary folder, so both folders are reset; otherwise a link or file
        // of the row before would still be there.
        QDir(Path(u"outside"_s)).removeRecursively();
        QDir(Path(u"out"_s)).removeRecursively();
        Put(u"outside/victim.ini"_s, "keep");
        QDir().mkpath(Path(u"out"_s));
        ASSERT_TRUE(QFile::link(Path(row.linkTarget), Path(u"out/"_s + row.linkName)));

        EXPECT_EQ(RunKdz(PasswordFile() + QStringList{u"extract"_s, archive_, Path(u"out"_s)}), 1);
        EXPECT_TRUE(errors_.contains(u"a symbolic link is in the way"_s)) << errors_.toStdString();
        // For the dangling link this is the decisive check: opening it for writing would create
        // planted.ini at its target. Through the linked sub-folder, 売上集計.xlsx would turn up here.
        EXPECT_EQ(QDir(Path(u"outside"_s)).entryList(QDir::Files), QStringList{u"victim.ini"_s})
            << "nothing written outside the folder";
        QFile victim(Path(u"outside/victim.ini"_s));
        ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
        EXPECT_EQ(victim.readAll(), "keep");
        EXPECT_TRUE(QFileInfo(Path(u"out/"_s + row.linkName)).isSymLink()) << "the link stays";
    }
}

TEST_F(KdzRunTest, ExtractNeverOverwritesAFile) {
    Put(u"out/実技用/売上集計.xlsx"_s, "the candidate's");
    EXPECT_EQ(RunKdz(PasswordFile() + QStringList{u"extract"_s, archive_, Path(u"out"_s)}), 1);
    EXPECT_TRUE(errors_.contains(u"it exists already"_s)) << errors_.toStdString();
    QFile kept(Path(u"out/実技用/売上集計.xlsx"_s));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the candidate's");
    // Hidden files are listed as well, so a leftover with a leading dot would be noticed.
    EXPECT_EQ(QDir(Path(u"out/実技用"_s)).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"売上集計.xlsx"_s})
        << "no temporary file stays";
}

// The disk fills up in the middle of the second entry: the first stays, the second leaves
// nothing behind, the third is not attempted, and the operator learns which were written.
TEST_F(KdzRunTest, ExtractOnAFullDiskStopsAtTheFirstFailedWrite) {
    const SmallFileSystem disk(1024 * 1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    // Twice the size of the disk, so the write is sure to fail part of the way. The fixed seed
    // gives the same bytes on every run.
    QByteArray big(2 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : big)
        byte = static_cast<char>(generator.bounded(256));
    Put(u"src/first.txt"_s, "first");
    Put(u"src/big.bin"_s, big);
    Put(u"src/third.txt"_s, "third");
    const QString archive = Path(u"full.zip"_s);
    WriteEncryptedArchive(archive,
                          {{Path(u"src/first.txt"_s), u"a/first.txt"_s},
                           {Path(u"src/big.bin"_s), u"a/big.bin"_s},
                           {Path(u"src/third.txt"_s), u"a/third.txt"_s}},
                          kPassword);
    const qint64 freeBefore = disk.FreeBytes();

    EXPECT_EQ(RunKdz(PasswordFile() + QStringList{u"extract"_s, archive, disk.Path()}), 1);
    EXPECT_TRUE(
        errors_.startsWith(u"FAILED "_s + archive + u": "_s + disk.Path() + u"/a/big.bin: "_s))
        << errors_.toStdString();
    EXPECT_TRUE(errors_.contains(qt_error_string(ENOSPC))) << "the system's error text";
    // A single error line, together with the count of 1 of 3 below, shows that the run ended at
    // big.bin.
    EXPECT_EQ(errors_.count(u'\n'), 1);
    EXPECT_EQ(output_, u"1 of 3 entries written into "_s + disk.Path() + u":\n  a/first.txt\n"_s);
    EXPECT_EQ(QDir(disk.Path() + u"/a"_s).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"first.txt"_s})
        << "the partial file is gone";
    // The 64 KiB allow for first.txt and the folder a, which stay. A partial big.bin left on the
    // full disk would take up far more than that.
    EXPECT_GE(disk.FreeBytes(), freeBefore - 64 * 1024) << "its room is free again";
}

TEST_F(KdzRunTest, BuiltToolVerifiesFromTheCommandLine) {
    QProcess kdz;
    kdz.start(QString::fromUtf8(KD_KDZ),
              {u"--password-file"_s, Path(u"password"_s), u"verify"_s, archive_});
    // Also false when the program cannot be started or runs longer than 30 seconds, so the exit
    // code below comes from a finished process.
    ASSERT_TRUE(kdz.waitForFinished(30000));
    EXPECT_EQ(kdz.exitCode(), 0) << kdz.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(kdz.readAllStandardOutput()), u"OK "_s + archive_ + u'\n');
}

}  // namespace
}  // namespace kd
