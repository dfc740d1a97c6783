#include "package/encrypted_archive.h"

#include "answer_files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QByteArray kPassword = "Te5t!pw#Zq%$";

struct ToolRun {
    int ExitCode = -1;
    QByteArray Output;
};

ToolRun RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll()};
}

QByteArray RandomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// Text of random figures: it compresses to about half.
QByteArray FiguresText(qsizetype size) {
    QByteArray text;
    QRandomGenerator generator(11);
    while (text.size() < size)
        text += QByteArray::number(generator.bounded(100000)) + (text.size() % 7 ? "," : "\r\n");
    return text;
}

class EncryptedArchiveTest : public testing::Test {
protected:
    QString Path(const QString& relative) const { return dir_.filePath(relative); }

    ArchiveEntry Source(const QString& name, const QByteArray& content) const {
        PutFile(Path(u"src/"_s + name), content);
        return {Path(u"src/"_s + name), name};
    }

    QByteArray Entry(const QString& archive, const QString& name,
                     const QByteArray& password = kPassword) const {
        const ArchiveReader reader(archive, password);
        QByteArray content;
        for (qsizetype i = 0; i < reader.Entries().size(); ++i) {
            if (reader.Entries()[i].Name == name)
                reader.ReadEntry(i, [&content](QByteArrayView piece) { content.append(piece); });
        }
        return content;
    }

    QTemporaryDir dir_;
};

TEST_F(EncryptedArchiveTest, StandardToolsOpenItWithThePassword) {
    const QByteArray text = QByteArray("店舗,4月,5月\r\n").repeated(200);
    const QByteArray picture = RandomBytes(200000);
    const QList<ArchiveEntry> entries = {
        Source(u"system.ini"_s, "[基本情報]\r\n"), Source(u"実技用/売上集計.xlsx"_s, text),
        Source(u"実技用/図1.png"_s, picture), Source(u"2/空.txt"_s, QByteArray())};
    const QString archive = Path(u"package.kdz"_s);
    WriteEncryptedArchive(archive, entries, kPassword);

    const QString password = QString::fromLatin1(kPassword);
    const ToolRun unzipTest = RunTool(u"unzip"_s, {u"-t"_s, u"-P"_s, password, archive});
    EXPECT_EQ(unzipTest.ExitCode, 0) << unzipTest.Output.toStdString();
    for (const auto& [name, content] :
         {std::pair{u"実技用/売上集計.xlsx"_s, text}, std::pair{u"実技用/図1.png"_s, picture}}) {
        SCOPED_TRACE(name.toStdString());
        const ToolRun unzipped = RunTool(u"unzip"_s, {u"-p"_s, u"-P"_s, password, archive, name});
        EXPECT_TRUE(unzipped.Output == content);
    }

    const ToolRun sevenZip = RunTool(u"7z"_s, {u"l"_s, u"-slt"_s, u"-p"_s + password, archive});
    ASSERT_EQ(sevenZip.ExitCode, 0) << sevenZip.Output.toStdString();
    const QString listing = QString::fromUtf8(sevenZip.Output);
    EXPECT_EQ(listing.count(u"Method = ZipCrypto Deflate"_s), 3) << listing.toStdString();
    EXPECT_EQ(listing.count(u"Method = ZipCrypto Store"_s), 1) << "the picture";
    EXPECT_TRUE(listing.contains(u"Path = 実技用/売上集計.xlsx"_s)) << "names in UTF-8";
    const ToolRun sevenZipTest = RunTool(u"7z"_s, {u"t"_s, u"-p"_s + password, archive});
    EXPECT_EQ(sevenZipTest.ExitCode, 0) << sevenZipTest.Output.toStdString();

    EXPECT_NE(RunTool(u"unzip"_s, {u"-t"_s, u"-P"_s, u"wrong"_s, archive}).ExitCode, 0);
}

TEST_F(EncryptedArchiveTest, ReaderGivesBackEachEntryAndItsFacts) {
    struct Row {
        const char* name;
        QByteArray data;
        bool deflated;
    };
    const Row rows[] = {
        {"compressible", FiguresText(300000), true},
        {"incompressible, stored", RandomBytes(300000), false},
        {"too short to judge", RandomBytes(1000), true},
    };
    const QDateTime lastWrite(QDate(2024, 5, 10), QTime(10, 30, 12));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PutFile(Path(u"src/a.bin"_s), row.data, lastWrite);
        const QString archive = Path(u"a.zip"_s);
        QFile::remove(archive);
        WriteEncryptedArchive(archive, {{Path(u"src/a.bin"_s), u"sub/a.bin"_s}}, kPassword);

        const ArchiveReader reader(archive, kPassword);
        ASSERT_EQ(reader.Entries().size(), 1);
        const ArchiveEntryInfo& info = reader.Entries()[0];
        EXPECT_EQ(info.Name, u"sub/a.bin"_s);
        EXPECT_EQ(info.Size, row.data.size());
        EXPECT_TRUE(info.Encrypted);
        EXPECT_EQ(info.Deflated, row.deflated);
        EXPECT_EQ(info.LastWrite, lastWrite);
        EXPECT_TRUE(Entry(archive, u"sub/a.bin"_s) == row.data);
        EXPECT_NO_THROW(VerifyArchive(archive, kPassword, {u"sub/a.bin"_s}));
    }
}

TEST(WorthDeflatingTest, OnlyDataThatShrinksIsDeflated) {
    struct Row {
        const char* name;
        QByteArray head;
        bool deflate;
    };
    QByteArray halfRandom = RandomBytes(32 * 1024) + QByteArray(32 * 1024, 'a');
    const Row rows[] = {
        {"empty", QByteArray(), true},
        {"short random start", RandomBytes(4095), true},
        {"random", RandomBytes(64 * 1024), false},
        {"text", FiguresText(64 * 1024), true},
        {"half random", halfRandom, true},
        {"a tenth saved is not enough", RandomBytes(60 * 1024) + QByteArray(4 * 1024, 0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WorthDeflating(row.head), row.deflate);
    }
}

TEST_F(EncryptedArchiveTest, VerificationRefusesWhatCannotBeReadBack) {
    const QByteArray data = RandomBytes(100000);
    const QString archive = Path(u"a.zip"_s);
    WriteEncryptedArchive(archive, {Source(u"a.bin"_s, data)}, kPassword);

    EXPECT_THROW(VerifyArchive(archive, "another password", {u"a.bin"_s}), ArchiveError);
    EXPECT_THROW(VerifyArchive(archive, kPassword, {u"a.bin"_s, u"b.bin"_s}), ArchiveError)
        << "an expected entry is missing";
}

TEST_F(EncryptedArchiveTest, VerificationNamesTheDamagedEntry) {
    struct Row {
        const char* name;
        QByteArray data;
    };
    const Row rows[] = {{"stored", RandomBytes(40000)}, {"deflated", FiguresText(40000)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QList<ArchiveEntry> entries;
        for (int i = 0; i < 6; ++i)
            entries.append(Source(u"e%1.bin"_s.arg(i), row.data));
        const QString archive = Path(u"a.zip"_s);
        QFile::remove(archive);
        WriteEncryptedArchive(archive, entries, kPassword);
        qint64 entryData = 0;
        for (const ArchiveEntryInfo& info : ArchiveReader(archive, kPassword).Entries())
            entryData = info.CompressedSize;

        // Local headers are short next to the data: this lands in the middle of e3.bin.
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(3 * entryData + entryData / 2);
        const char flipped = static_cast<char>(file.peek(1)[0] ^ 0x5A);
        file.write(&flipped, 1);
        file.close();
        try {
            VerifyArchive(archive, kPassword, {});
            ADD_FAILURE() << "a damaged entry passed";
        } catch (const ArchiveError& error) {
            EXPECT_TRUE(error.Text().startsWith(u"e3.bin: "_s)) << error.Text().toStdString();
        }
    }
}

TEST_F(EncryptedArchiveTest, VerificationRefusesEntriesWithoutEncryption) {
    Source(u"plain.txt"_s, "plain");
    const QString archive = Path(u"plain.zip"_s);
    ASSERT_EQ(RunTool(u"7z"_s, {u"a"_s, u"-tzip"_s, archive, Path(u"src/plain.txt"_s)}).ExitCode,
              0);
    EXPECT_THROW(VerifyArchive(archive, kPassword, {u"plain.txt"_s}), ArchiveError);
}

TEST_F(EncryptedArchiveTest, ArchiveLeftBehindIsExtended) {
    const QString archive = Path(u"temp.zip"_s);
    WriteEncryptedArchive(archive, {Source(u"old.txt"_s, "old"), Source(u"same.txt"_s, "first")},
                          kPassword);
    WriteEncryptedArchive(archive, {Source(u"same.txt"_s, "second"), Source(u"new.txt"_s, "new")},
                          kPassword);

    const ArchiveReader reader(archive, kPassword);
    QStringList names;
    for (const ArchiveEntryInfo& info : reader.Entries())
        names.append(info.Name);
    names.sort();
    EXPECT_EQ(names, (QStringList{u"new.txt"_s, u"old.txt"_s, u"same.txt"_s}));
    EXPECT_EQ(Entry(archive, u"same.txt"_s), "second");
    EXPECT_EQ(Entry(archive, u"old.txt"_s), "old");
}

TEST_F(EncryptedArchiveTest, FailuresWriteNothing) {
    struct Row {
        const char* name;
        QByteArray leftover;  // empty: no file at the archive's place
        QString source;
    };
    const Row rows[] = {
        {"leftover that is no archive", "not a zip archive at all", u"src/a.txt"_s},
        {"missing source file", QByteArray(), u"src/missing.txt"_s},
    };
    Source(u"a.txt"_s, "a");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString archive = Path(u"temp.zip"_s);
        QFile::remove(archive);
        if (!row.leftover.isEmpty())
            PutFile(archive, row.leftover);
        try {
            WriteEncryptedArchive(archive, {{Path(row.source), u"a.txt"_s}}, kPassword);
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& error) {
            EXPECT_FALSE(error.Text().isEmpty());
        }
        QFile file(archive);
        if (row.leftover.isEmpty()) {
            EXPECT_FALSE(file.exists());
        } else {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), row.leftover) << "the leftover stays as it was";
        }
    }
}

}  // namespace
}  // namespace kd
