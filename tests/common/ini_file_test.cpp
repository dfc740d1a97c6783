/*
 * Runs the INI read and write functions on real files in a temporary directory that the fixture
 * installs as the program folder. A test puts raw bytes on disk, calls a function with a path
 * relative to that folder, then compares the result or the bytes left behind. The byte helpers go
 * around the tested functions, so an error in decoding or line handling cannot cancel itself out.
 */
#include "common/ini_file.h"

#include "common/program_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace kd {
namespace {

using namespace Qt::StringLiterals;

const QByteArray kKihonJoho = QByteArray::fromHex("8aee967b8fee95f1");         // 基本情報
const QByteArray kBushuMeisho = QByteArray::fromHex("95948eed96bc8fcc");       // 部種名称
const QByteArray kChishikiShiken = QByteArray::fromHex("926d8eaf8e8e8cb1");    // 知識試験
const QByteArray kJitsugiShiken = QByteArray::fromHex("8ec08b5a8e8e8cb1");     // 実技試験
const QByteArray kShikenKaishi = QByteArray::fromHex("8e8e8cb18a4a8e6e");      // 試験開始
const QByteArray kJukenshaJoho = QByteArray::fromHex("8ef38cb18ed28fee95f1");  // 受験者情報
const QByteArray kSei = QByteArray::fromHex("90a9");                           // 姓
const QByteArray kMei = QByteArray::fromHex("96bc");                           // 名
const QByteArray kYamada = QByteArray::fromHex("8e529363");                    // 山田
const QByteArray kShinki = QByteArray::fromHex("90568b4b");                    // 新規

const QString kSetupPath = u"system/1/setup.ini"_s;

class IniFileTest : public testing::Test {
protected:
    // The folder has to exist first, because WriteBytes() opens files with QFile, which creates a
    // file but not its directory. The program folder must be set before a test uses a relative
    // path.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkpath(u"system/1"_s));
        SetProgramFolder(folder_.path());
    }

    QString FullPath(const QString& relativePath) const { return folder_.filePath(relativePath); }

    // A failed ASSERT here only returns from this helper; the calling test is marked as failed but
    // runs on.
    void WriteBytes(const QString& relativePath, const QByteArray& bytes) const {
        QFile file(FullPath(relativePath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray Bytes(const QString& relativePath) const {
        QFile file(FullPath(relativePath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

TEST_F(IniFileTest, ReadsFromProgramFolderAnewAtEveryCall) {
    WriteBytes(kSetupPath, "[" + kKihonJoho + "]\r\n" + kBushuMeisho + "=" + kChishikiShiken +
                               "\r\n" + kShikenKaishi + "=0\r\n");
    EXPECT_EQ(ReadIniString(kSetupPath, u"基本情報"_s, u"部種名称"_s), u"知識試験"_s);
    QStringList keys;
    ReadIniSection(kSetupPath, u"基本情報"_s, keys);
    EXPECT_EQ(keys, (QStringList{u"部種名称"_s, u"試験開始"_s}));

    // Another copy of the program rewrites the file.
    WriteBytes(kSetupPath,
               "[" + kKihonJoho + "]\r\n" + kBushuMeisho + "=" + kJitsugiShiken + "\r\n");
    EXPECT_EQ(ReadIniString(kSetupPath, u"基本情報"_s, u"部種名称"_s), u"実技試験"_s);
}

TEST_F(IniFileTest, MissingFileOrFolderReadsEmpty) {
    EXPECT_EQ(ReadIniString(u"system/1/none.ini"_s, u"s"_s, u"a"_s), QString());
    EXPECT_EQ(ReadIniString(u"system/9/setup.ini"_s, u"s"_s, u"a"_s), QString());
    // The list starts filled to show that a missing file leaves it alone instead of clearing it.
    QStringList keys{u"kept"_s};
    ReadIniSection(u"system/9/setup.ini"_s, u"s"_s, keys);
    EXPECT_EQ(keys, QStringList{u"kept"_s});
}

TEST_F(IniFileTest, WriteCreatesMissingFileInCp932WithCrlf) {
    WriteIniString(u"system/shiken.ini"_s, u"受験者情報"_s, u"姓"_s, true, u"山田"_s);
    // The first call creates both file and section; this one must find that section and add its
    // key behind 姓, not write a second header.
    WriteIniString(u"system/shiken.ini"_s, u"受験者情報"_s, u"名"_s, false, u"a"_s);
    EXPECT_EQ(Bytes(u"system/shiken.ini"_s),
              "[" + kJukenshaJoho + "]\r\n" + kSei + "=" + kYamada + "\r\n" + kMei + "=a\r\n");
}

TEST_F(IniFileTest, WriteKeepsOtherBytesAndPermissionsAndLeavesNoOtherFile) {
    // 0x83 0x5C is one CP932 character whose second byte equals a backslash, and it has to survive
    // in the comment line. The blanks around the 0 disappear, because the edited line is rewritten
    // from the end of its key.
    const QByteArray before = ";\x83\x5c\r\n[" + kKihonJoho + "]\r\n" + kShikenKaishi +
                              " = 0 \r\n" + kBushuMeisho + "=" + kChishikiShiken + "\r\n";
    WriteBytes(kSetupPath, before);
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(FullPath(kSetupPath), permissions));

    WriteIniString(kSetupPath, u"基本情報"_s, u"試験開始"_s, true, u"1"_s);

    EXPECT_EQ(Bytes(kSetupPath), ";\x83\x5c\r\n[" + kKihonJoho + "]\r\n" + kShikenKaishi +
                                     "=1\r\n" + kBushuMeisho + "=" + kChishikiShiken + "\r\n");
    // The mask 0x7077 keeps the owner, group and other bits. It drops 0x0700, where Qt reports the
    // rights of the current user, which are not part of the value set above.
    EXPECT_EQ(QFile::permissions(FullPath(kSetupPath)) & 0x7077, permissions & 0x7077);
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    const QStringList entries =
        QDir(FullPath(u"system/1"_s))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(entries, QStringList{u"setup.ini"_s});
}

TEST_F(IniFileTest, ReadOnlyFileFailsAfterAboutOneSecondAndStaysUnchanged) {
    const QByteArray before = "[" + kKihonJoho + "]\r\n" + kShikenKaishi + "=0\r\n";
    WriteBytes(kSetupPath, before);
    ASSERT_TRUE(QFile::setPermissions(FullPath(kSetupPath), QFile::ReadOwner | QFile::ReadGroup));

    for (const bool raising : {true, false}) {
        SCOPED_TRACE(raising ? "raising" : "silent");
        QElapsedTimer timer;
        timer.start();
        bool thrown = false;
        try {
            WriteIniString(kSetupPath, u"基本情報"_s, u"試験開始"_s, raising, u"1"_s);
        } catch (const IniWriteError& error) {
            thrown = true;
            EXPECT_TRUE(error.Text().contains(FullPath(kSetupPath))) << error.what();
        }
        // Both modes must use up their attempts; the flag only decides whether the final failure
        // is thrown or swallowed.
        EXPECT_EQ(thrown, raising);
        // Ten pauses of 100 ms between the eleven attempts.
        EXPECT_GE(timer.elapsed(), 1000);
        EXPECT_EQ(Bytes(kSetupPath), before);
    }
}

TEST_F(IniFileTest, MissingFolderFails) {
    const QString path = u"system/7/setup.ini"_s;
    try {
        WriteIniString(path, u"基本情報"_s, u"試験開始"_s, true, u"0"_s);
        ADD_FAILURE() << "no error raised";
    } catch (const IniWriteError& error) {
        EXPECT_TRUE(error.Text().contains(FullPath(path))) << error.what();
    }
    EXPECT_NO_THROW(WriteIniString(path, u"基本情報"_s, u"試験開始"_s, false, u"0"_s));
    EXPECT_FALSE(QDir(FullPath(u"system/7"_s)).exists());
}

// Fills 64 KiB from a linear congruential generator with a fixed seed, so the bytes are the same
// in each run. Line feeds become 0x01, which leaves one long line without a final newline: the
// read finds no key, and the write has to add a line end first.
QByteArray BinaryGarbage() {
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
        if (byte == '\n')
            byte = '\x01';
    }
    bytes[0] = '\0';  // no byte-order mark
    return bytes;
}

struct CorruptCase {
    const char* name;
    QByteArray content;
    QString valueOfA;
};

TEST_F(IniFileTest, CorruptFilesNeitherCrashNorGetTruncatedByWrite) {
    const QByteArray longValue(10 * 1024 * 1024, 'x');
    // The first row passes its length, 15, because a plain literal would stop at the first NUL. In
    // the second row 0x81 is a lead byte followed by a blank: it decodes to U+FFFD, and the blank
    // is then trimmed from the value.
    const CorruptCase cases[] = {
        {"nul bytes", QByteArray("[s]\r\na=1\0\0\r\n\0\0\0", 15),
         QStringView(u"1\0\0", 3).toString()},
        {"invalid cp932", "[s]\r\na=\x81 \r\n\xFD\xFE\xFF\x81", u"\uFFFD"_s},
        {"binary garbage", BinaryGarbage(), QString()},
        {"10 MB line", "[s]\r\na=" + longValue + "\r\nb=1", QString::fromLatin1(longValue)},
    };
    for (const CorruptCase& row : cases) {
        SCOPED_TRACE(row.name);
        WriteBytes(kSetupPath, row.content);
        EXPECT_EQ(ReadIniString(kSetupPath, u"s"_s, u"a"_s), row.valueOfA);

        WriteIniString(kSetupPath, u"新規"_s, u"k"_s, true, u"v"_s);

        // A new section must start on its own line, so content such as "b=1" without a final
        // newline gets CRLF before the header.
        const QByteArray lineEnd = row.content.endsWith('\n') ? QByteArray() : "\r\n";
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the 10 MB row.
        EXPECT_TRUE(Bytes(kSetupPath) == row.content + lineEnd + "[" + kShinki + "]\r\nk=v\r\n");
        EXPECT_EQ(ReadIniString(kSetupPath, u"新規"_s, u"k"_s), u"v"_s);
    }
}

}  // namespace
}  // namespace kd
