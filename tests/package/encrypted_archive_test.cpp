/*
 * Writes encrypted archives, reads them back with ArchiveReader and VerifyArchive, and compares
 * the results with the source bytes and with what unzip, 7z, zip and libzip make of them. The
 * fixture keeps sources under src/ in a temporary folder: Source() writes a file and returns the
 * entry for it, and Entry() reads an entry back by name. Test data comes from generators with
 * fixed seeds, so a failure repeats with the same bytes. Writing to a path that already holds an
 * archive extends it, which is why loops that reuse a path remove the file first.
 */
#include "package/encrypted_archive.h"
#include "package/entry_encoding.h"

#include "answer_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zip.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Its punctuation needs no quoting for the tools, since QProcess passes arguments without a shell.
const QByteArray kPassword = "Te5t!pw#Zq%$";

struct ToolRun {
    // Stays -1 when the tool does not start, does not finish in time or crashes, so a check for 0
    // fails in each of these cases.
    int ExitCode = -1;
    QByteArray Output;
};

ToolRun RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Error messages land in Output as well: they show up in a failed check, and would also spoil
    // the comparison of unpacked content.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAll()};
}

QByteArray RandomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes at each call, so a shorter result is the beginning of a
    // longer one.
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// Text of random figures: it compresses to about half.
QByteArray FiguresText(qsizetype size) {
    QByteArray text;
    QRandomGenerator generator(11);
    // The last figure may run past the size: at most five digits and two separator bytes are added
    // to a text one byte short, so up to 6 bytes too many. A caller that needs the exact size cuts
    // the text.
    while (text.size() < size)
        text += QByteArray::number(generator.bounded(100000)) + (text.size() % 7 ? "," : "\r\n");
    return text;
}

class EncryptedArchiveTest : public testing::Test {
protected:
    QString Path(const QString& relative) const { return dir_.filePath(relative); }

    // The name serves both as the path below src/ and as the entry name. A second call with the
    // same name overwrites the first file, so entries that need different content at the same time
    // need different names here.
    ArchiveEntry Source(const QString& name, const QByteArray& content) const {
        PutFile(Path(u"src/"_s + name), content);
        return {Path(u"src/"_s + name), name};
    }

    QByteArray Entry(const QString& archive, const QString& name,
                     const QByteArray& password = kPassword) const {
        const ArchiveReader reader(archive, password);
        QByteArray content;
        // Goes through all entries instead of stopping at the first match: a name stored twice
        // gives both contents in a row, and a missing name gives nothing. Either shows up in a
        // comparison with the expected content.
        for (qsizetype i = 0; i < reader.Entries().size(); ++i) {
            if (reader.Entries()[i].Name == name)
                reader.ReadEntry(i, [&content](QByteArrayView piece) { content.append(piece); });
        }
        return content;
    }

    QTemporaryDir dir_;
};

TEST_F(EncryptedArchiveTest, EveryEntryIsDeflateAndStandardToolsOpenIt) {
    const QByteArray text = QByteArray("店舗,4月,5月\r\n").repeated(200);
    // Larger than a piece of the writer: more than one stored block, more than one piece.
    const QByteArray picture = RandomBytes(700000);
    const QByteArray figures = FiguresText(900000);
    const QList<ArchiveEntry> entries = {
        Source(u"system.ini"_s, "[基本情報]\r\n"), Source(u"実技用/売上集計.xlsx"_s, text),
        Source(u"実技用/図1.png"_s, picture), Source(u"実技用/集計.csv"_s, figures),
        Source(u"2/空.txt"_s, QByteArray())};
    const QString archive = Path(u"package.kdz"_s);
    WriteEncryptedArchive(archive, entries, kPassword);

    const QString password = QString::fromLatin1(kPassword);
    const ToolRun unzipTest = RunTool(u"unzip"_s, {u"-t"_s, u"-P"_s, password, archive});
    EXPECT_EQ(unzipTest.ExitCode, 0) << unzipTest.Output.toStdString();
    for (const auto& [name, content] :
         {std::pair{u"実技用/売上集計.xlsx"_s, text}, std::pair{u"実技用/図1.png"_s, picture},
          std::pair{u"実技用/集計.csv"_s, figures}}) {
        SCOPED_TRACE(name.toStdString());
        const ToolRun unzipped = RunTool(u"unzip"_s, {u"-p"_s, u"-P"_s, password, archive, name});
        // Compared inside EXPECT_TRUE, so that a mismatch does not print hundreds of kilobytes.
        EXPECT_TRUE(unzipped.Output == content);
    }

    const ToolRun sevenZip = RunTool(u"7z"_s, {u"l"_s, u"-slt"_s, u"-p"_s + password, archive});
    ASSERT_EQ(sevenZip.ExitCode, 0) << sevenZip.Output.toStdString();
    const QString listing = QString::fromUtf8(sevenZip.Output);
    // One method line for each of the five entries. Together with the next count, which includes
    // the line end, this rules out an entry with any other method, the empty one included.
    EXPECT_EQ(listing.count(u"Method = "_s), 5) << listing.toStdString();
    EXPECT_EQ(listing.count(u"Method = ZipCrypto Deflate\n"_s), 5)
        << "the picture too, as stored blocks";
    EXPECT_TRUE(listing.contains(u"Path = 実技用/売上集計.xlsx"_s)) << "names in UTF-8";
    const ToolRun sevenZipTest = RunTool(u"7z"_s, {u"t"_s, u"-p"_s + password, archive});
    EXPECT_EQ(sevenZipTest.ExitCode, 0) << sevenZipTest.Output.toStdString();

    // Shows that the successful runs above depended on the password.
    EXPECT_NE(RunTool(u"unzip"_s, {u"-t"_s, u"-P"_s, u"wrong"_s, archive}).ExitCode, 0);
}

TEST_F(EncryptedArchiveTest, ReaderGivesBackEachEntryAndItsFacts) {
    struct Row {
        const char* name;
        QByteArray data;
        // For 300000 random bytes: they span 5 blocks of 65536, which cost 25 bytes, and the
        // encryption header counts as compressed data with 12. The limit of 300053 leaves 16 bytes
        // to spare. For the empty entry the limit is 28, the header and a short Deflate stream.
        qint64 mostCompressed;  // the entry's compressed size at most
    };
    // Stored blocks cost 5 bytes per block of up to 64 KiB, the header 12.
    const Row rows[] = {
        {"compressible", FiguresText(300000), 200000},
        {"incompressible", RandomBytes(300000), 300000 + 12 + 5 * 5 + 16},
        {"too short to judge", RandomBytes(1000), 1000 + 12 + 16},
        {"empty", QByteArray(), 12 + 16},
    };
    // The seconds are even because the MS-DOS time of a ZIP entry counts in steps of two; an odd
    // second could not come back from it.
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
        EXPECT_LE(info.CompressedSize, row.mostCompressed);
        EXPECT_TRUE(info.Encrypted);
        EXPECT_TRUE(info.Deflated);
        EXPECT_EQ(info.LastWrite, lastWrite);
        EXPECT_TRUE(Entry(archive, u"sub/a.bin"_s) == row.data);
        EXPECT_NO_THROW(VerifyArchive(archive, kPassword, {u"sub/a.bin"_s}));
    }
}

// Unpacking tools on Unix give a file back the mode the archive records, and those on Windows the
// read-only mark of its lowest bit.
TEST_F(EncryptedArchiveTest, EntriesRecordTheFilesModes) {
    using P = QFileDevice;
    const struct {
        const char* name;
        QFileDevice::Permissions permissions;
        // The Unix mode sits in the upper 16 bits, with 0100000 marking a regular file: 0100640 is
        // 0x81a0, which gives 0x81a00000. The read-only row gives 0x81240001. The constants are
        // unsigned because the shifted value does not fit a signed 32-bit integer.
        zip_uint32_t attributes;
    } rows[] = {
        {"the owner writes, the group reads", P::ReadOwner | P::WriteOwner | P::ReadGroup,
         0100640u << 16},
        {"read-only for all", P::ReadOwner | P::ReadGroup | P::ReadOther, (0100444u << 16) | 1},
        {"a program",
         P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup | P::ReadOther |
             P::ExeOther,
         0100755u << 16},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PutFile(Path(u"src/a.txt"_s), "answer");
        // Set after the content is written, as a file without write permission could not be filled
        // any more.
        ASSERT_TRUE(QFile::setPermissions(Path(u"src/a.txt"_s), row.permissions));
        const QString archive = Path(u"a.zip"_s);
        QFile::remove(archive);
        WriteEncryptedArchive(archive, {{Path(u"src/a.txt"_s), u"a.txt"_s}}, kPassword);
        // Makes the file writable again, or PutFile could not overwrite it in the row after the
        // read-only one.
        QFile::setPermissions(Path(u"src/a.txt"_s), P::ReadOwner | P::WriteOwner);

        int error = 0;
        // Read through libzip directly, so the check does not rest on this program's own reader.
        zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
        ASSERT_NE(zip, nullptr);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        EXPECT_EQ(zip_file_get_external_attributes(zip, 0, 0, &system, &attributes), 0);
        // Closes the archive without writing anything back.
        zip_discard(zip);
        EXPECT_EQ(system, ZIP_OPSYS_UNIX);
        EXPECT_EQ(attributes, row.attributes);
    }
}

// More entries than the writer encodes at a time, of every size: each comes back in the order of
// adding with its own content.
TEST_F(EncryptedArchiveTest, ManyEntriesKeepTheirOrderAndContent) {
    QList<ArchiveEntry> entries;
    QList<QByteArray> contents;
    QRandomGenerator generator(5);
    // Every tenth entry has 300000 to 599999 bytes, the others fewer than 5000, possibly none, so
    // large and small ones finish encoding at different times. The names run e000, e037, e074,
    // e111, e148, e035 and so on; 37 and 150 share no factor, so all 150 differ and no source file
    // is overwritten.
    for (int i = 0; i < 150; ++i) {
        const qsizetype size =
            i % 10 == 0 ? 300000 + generator.bounded(300000) : generator.bounded(5000);
        contents.append(i % 3 == 0 ? RandomBytes(size) : FiguresText(size).left(size));
        // Names out of alphabetical order, so that no sorting can pass for the order of adding.
        entries.append(
            Source(u"e%1.bin"_s.arg((i * 37) % 150, 3, 10, QChar(u'0')), contents.back()));
    }
    const QString archive = Path(u"many.zip"_s);
    WriteEncryptedArchive(archive, entries, kPassword);

    const ArchiveReader reader(archive, kPassword);
    // Has to stop the test on a mismatch, because the loop below uses one index for the reader's
    // entries and for both lists.
    ASSERT_EQ(reader.Entries().size(), entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].Name.toStdString());
        EXPECT_EQ(reader.Entries()[i].Name, entries[i].Name);
        QByteArray content;
        reader.ReadEntry(i, [&content](QByteArrayView piece) { content.append(piece); });
        EXPECT_TRUE(content == contents[i]);
    }
    EXPECT_EQ(
        RunTool(u"unzip"_s, {u"-tq"_s, u"-P"_s, QString::fromLatin1(kPassword), archive}).ExitCode,
        0);
}

TEST(WorthDeflatingTest, OnlyDataThatShrinksIsDeflated) {
    struct Row {
        const char* name;
        QByteArray head;
        bool deflate;
    };
    // The random half stays as it is and the run of one letter shrinks to almost nothing, so about
    // half is saved. In the last row only 4 of 64 KiB can shrink, about 6 percent, and that has to
    // be refused.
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
        // The rows also fix the answer for little data: an empty or short head counts as worth
        // deflating, even if its bytes are random.
        EXPECT_EQ(WorthDeflating(row.head), row.deflate);
    }
}

TEST_F(EncryptedArchiveTest, VerificationRefusesWhatCannotBeReadBack) {
    const QByteArray data = RandomBytes(100000);
    const QString archive = Path(u"a.zip"_s);
    WriteEncryptedArchive(archive, {Source(u"a.bin"_s, data)}, kPassword);

    // The expected name is present, so only the password can be the cause.
    EXPECT_THROW(VerifyArchive(archive, "another password", {u"a.bin"_s}), ArchiveError);
    EXPECT_THROW(VerifyArchive(archive, kPassword, {u"a.bin"_s, u"b.bin"_s}), ArchiveError)
        << "an expected entry is missing";
}

TEST_F(EncryptedArchiveTest, VerificationNamesTheDamagedEntry) {
    struct Row {
        const char* name;
        QByteArray data;
    };
    const Row rows[] = {{"stored blocks", RandomBytes(40000)}, {"deflated", FiguresText(40000)}};
    for (const Row& row : rows) {
        QList<ArchiveEntry> entries;
        for (int i = 0; i < 6; ++i)
            entries.append(Source(u"e%1.bin"_s.arg(i), row.data));
        const QString archive = Path(u"a.zip"_s);
        QFile::remove(archive);
        WriteEncryptedArchive(archive, entries, kPassword);
        // All six entries hold the same data, so the size of the last one serves for each of them.
        const qint64 entryData = ArchiveReader(archive, kPassword).Entries().back().CompressedSize;

        // Local headers are short next to the data: this lands in the middle of e3.bin.
        QFile file(archive);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Three and a half times the data size. The local headers before e3.bin push its data back
        // a little, so the position falls somewhat before its middle but well inside it, away from
        // any header.
        file.seek(3 * entryData + entryData / 2);
        // peek() leaves the position where it is, so the write hits the byte just read. XOR with a
        // value other than zero changes the byte whatever it was.
        const char flipped = static_cast<char>(file.peek(1)[0] ^ 0x5A);
        file.write(&flipped, 1);
        file.close();
        // With one worker the entries are checked by a single one, with six there is one for each
        // entry; the error has to name the same entry both ways.
        for (const int workers : {1, 6}) {
            SCOPED_TRACE(std::string(row.name) + ", workers " + std::to_string(workers));
            try {
                // The empty list expects no particular names; the entries are still read, or the
                // damage would go unnoticed.
                VerifyArchive(archive, kPassword, {}, workers);
                ADD_FAILURE() << "a damaged entry passed";
            } catch (const ArchiveError& error) {
                EXPECT_TRUE(error.Text().startsWith(u"e3.bin: "_s)) << error.Text().toStdString();
            }
        }
    }
}

// What other writers make: the CRC or the time in the encryption header, stored entries (as this
// program wrote incompressible files before), and a method the reader leaves to the library.
TEST_F(EncryptedArchiveTest, ReadsArchivesOfOtherTools) {
    const QString password = QString::fromLatin1(kPassword);
    const QByteArray figures = FiguresText(400000);
    // Called only to put the file into src/; the tools below take it from there, so the returned
    // entry is not needed.
    Source(u"集計.csv"_s, figures);
    struct Row {
        const char* name;
        QString program;
        QStringList options;
    };
    const Row rows[] = {
        {"zip, Deflate", u"zip"_s, {u"-q"_s, u"-P"_s, password}},
        {"zip, stored", u"zip"_s, {u"-q"_s, u"-0"_s, u"-P"_s, password}},
        {"7z, Deflate", u"7z"_s, {u"a"_s, u"-tzip"_s, u"-p"_s + password}},
        {"7z, BZip2", u"7z"_s, {u"a"_s, u"-tzip"_s, u"-mm=BZip2"_s, u"-p"_s + password}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString archive = Path(u"other.zip"_s);
        // Both tools add to an archive that already exists, so the entry of the row before would
        // remain in it.
        QFile::remove(archive);
        QProcess tool;
        // Run inside src/ so that the entry name is the bare file name, without a folder.
        // RunTool() sets no working directory, hence the process of its own.
        tool.setWorkingDirectory(Path(u"src"_s));
        tool.start(row.program, row.options + QStringList{archive, u"集計.csv"_s});
        ASSERT_TRUE(tool.waitForFinished(60000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAll().toStdString();

        EXPECT_TRUE(Entry(archive, u"集計.csv"_s) == figures);
        EXPECT_NO_THROW(VerifyArchive(archive, kPassword, {u"集計.csv"_s}));
        EXPECT_THROW(VerifyArchive(archive, "not the password", {}), ArchiveError);
    }
}

TEST_F(EncryptedArchiveTest, VerificationRefusesEntriesWithoutEncryption) {
    // Name, content and password all fit what is asked for below, which leaves the absent
    // encryption as the only ground for refusal.
    Source(u"plain.txt"_s, "plain");
    const QString archive = Path(u"plain.zip"_s);
    ASSERT_EQ(RunTool(u"7z"_s, {u"a"_s, u"-tzip"_s, archive, Path(u"src/plain.txt"_s)}).ExitCode,
              0);
    EXPECT_THROW(VerifyArchive(archive, kPassword, {u"plain.txt"_s}), ArchiveError);
}

TEST_F(EncryptedArchiveTest, ArchiveLeftBehindIsExtended) {
    const QString archive = Path(u"temp.zip"_s);
    // Sources named after their content: the entry names are what counts.
    const auto entry = [this](const QString& name, const QByteArray& content) {
        // Takes only the path from Source() and gives the entry its own name. That way "second a"
        // and "third a" exist side by side as files, though both go into a.txt.
        return ArchiveEntry{Source(QString::fromLatin1(content), content).SourcePath, name};
    };
    WriteEncryptedArchive(
        archive,
        {entry(u"a.txt"_s, "first a"), entry(u"b.txt"_s, "first b"), entry(u"c.txt"_s, "first c")},
        kPassword);
    // Replacements in another order than the archive's, a new entry, and a name given twice.
    WriteEncryptedArchive(archive,
                          {entry(u"c.txt"_s, "second c"), entry(u"new.txt"_s, "new"),
                           entry(u"a.txt"_s, "second a"), entry(u"a.txt"_s, "third a")},
                          kPassword);

    // The second call gave c.txt before a.txt, yet the order of the first call has to hold, with
    // the new name at the end.
    const ArchiveReader reader(archive, kPassword);
    QStringList names;
    for (const ArchiveEntryInfo& info : reader.Entries())
        names.append(info.Name);
    EXPECT_EQ(names, (QStringList{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"new.txt"_s}))
        << "a replaced entry keeps its place";
    // Of two sources for one name the later one wins. Entry() joins entries of equal name, so a
    // leftover duplicate would read "second athird a".
    EXPECT_EQ(Entry(archive, u"a.txt"_s), "third a");
    EXPECT_EQ(Entry(archive, u"b.txt"_s), "first b");
    EXPECT_EQ(Entry(archive, u"c.txt"_s), "second c");
    EXPECT_EQ(Entry(archive, u"new.txt"_s), "new");
    EXPECT_NO_THROW(VerifyArchive(archive, kPassword, {}));
}

TEST_F(EncryptedArchiveTest, FailuresWriteNothing) {
    struct Row {
        const char* name;
        QByteArray leftover;  // empty: no file at the archive's place
        int missing;          // the entry whose file is missing, -1 none
        QString reason;       // the error names it
    };
    const Row rows[] = {
        {"leftover that is no archive", "not a zip archive at all", -1, u"temp.zip"_s},
        {"missing source file", QByteArray(), 0, u"f0.txt"_s},
        {"missing file among many", QByteArray(), 27, u"f27.txt"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString archive = Path(u"temp.zip"_s);
        // The leftover of the first row survives its failure by design and would otherwise be
        // extended by the next row.
        QFile::remove(archive);
        if (!row.leftover.isEmpty())
            PutFile(archive, row.leftover);
        QList<ArchiveEntry> entries;
        // Row 27 gets 40 entries, so good files come both before and after the missing one, and
        // work on them may be under way when the error appears. The other rows need a single
        // entry.
        for (int i = 0; i < (row.missing > 0 ? 40 : 1); ++i) {
            const QString name = u"f%1.txt"_s.arg(i);
            // The folder src/missing is not created by any test here, so this path cannot be
            // opened, while the entry keeps the name that the error has to mention.
            entries.append(i == row.missing ? ArchiveEntry{Path(u"src/missing/"_s + name), name}
                                            : Source(name, FiguresText(30000)));
        }
        try {
            WriteEncryptedArchive(archive, entries, kPassword);
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& error) {
            EXPECT_TRUE(error.Text().contains(row.reason)) << error.Text().toStdString();
        }
        QFile file(archive);
        if (row.leftover.isEmpty()) {
            EXPECT_FALSE(file.exists());
        } else {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), row.leftover) << "the leftover stays as it was";
        }
        // The pattern needs a dot after "zip", so the archive itself does not match, only files
        // named after it with something added.
        EXPECT_EQ(QDir(dir_.path()).entryList({u"temp.zip.*"_s}, QDir::Files), QStringList())
            << "no temporary file is left";
    }
}

}  // namespace
}  // namespace kd
