/*
 * Checks the lines that LogLine builds and the files that WriteLog writes, byte for byte in CP932
 * where it matters. LogLine is handed its time and needs no set-up; WriteLog takes the time from
 * the current clock and the folder from the program folder, so the fixture replaces both before a
 * test body runs. The path is system/, an optional part folder and the file name. Each WriteLog
 * test judges the call by what is on disk afterwards, the last one after several threads have
 * shared one file.
 */
#include "common/operation_log.h"

#include "common/program_folder.h"
#include "common/text_codec.h"
#include "common/time_source.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <thread>
#include <vector>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The sentence, its line end and one empty line, so the first entry is the third line of a new
// file.
const QString kHeader = u"以下のログを検出しました。\r\n\r\n"_s;

class OperationLogTest : public testing::Test {
protected:
    // The program folder has to be set before a WriteLog call. Only system/2 is created, which
    // EntryForAMissingPartFolderIsDropped relies on. A failed ASSERT here makes GoogleTest skip
    // the test body.
    void SetUp() override {
        SetProgramFolder(dir_.path());
        ASSERT_TRUE(QDir(dir_.path()).mkpath(u"system/2"_s));
    }

    // A file that cannot be opened reads as empty bytes, like an empty file. The callers compare
    // with content that is not empty, so a missing file still fails them.
    QByteArray Read(const QString& relativePath) const {
        QFile file(dir_.filePath(relativePath));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
    // Replaces the current time while the fixture lives and stands still until Advance is called.
    FakeTimeSource clock_{QDateTime(QDate(2019, 5, 22), QTime(9, 5, 7, 42))};
};

TEST(LogLineTest, FormatsDateTabTimeTabTextCrLf) {
    struct Row {
        const char* name;
        QDateTime at;
        QString expected;
    };
    const Row rows[] = {
        {"morning, milliseconds padded", QDateTime(QDate(2019, 5, 22), QTime(9, 5, 7, 42)),
         u"2019/05/22\t09:05:07.042\tKDBG0010：受験プログラムを開始\r\n"_s},
        {"24-hour clock", QDateTime(QDate(2020, 12, 31), QTime(23, 59, 59, 999)),
         u"2020/12/31\t23:59:59.999\tKDBG0010：受験プログラムを開始\r\n"_s},
        {"midnight", QDateTime(QDate(2021, 1, 1), QTime(0, 0)),
         u"2021/01/01\t00:00:00.000\tKDBG0010：受験プログラムを開始\r\n"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LogLine(row.at, u"KDBG0010：受験プログラムを開始"_s), row.expected);
    }
}

TEST_F(OperationLogTest, FirstEntryCreatesTheFileWithHeaderAndEmptyLine) {
    WriteLog(u"KDTP0030：注意事項の確認：表示"_s, u"2"_s, u"log.txt"_s);

    const QByteArray bytes = Read(u"system/2/log.txt"_s);
    // CP932 without byte-order mark: 以 is 0x88 0xC8.
    EXPECT_TRUE(bytes.startsWith("\x88\xC8"));
    EXPECT_EQ(
        bytes,
        EncodeCp932(kHeader + u"2019/05/22\t09:05:07.042\tKDTP0030：注意事項の確認：表示\r\n"_s));
}

TEST_F(OperationLogTest, LaterEntriesAreAppendedAfterTheFirst) {
    WriteLog(u"KDTP0030：注意事項の確認：表示"_s, u"2"_s, u"log.txt"_s);
    // 09:05:07.042 plus 1500 ms is 09:05:08.542.
    clock_.Advance(1500);
    WriteLog(u"KDTP0030：注意事項の確認：次へボタン押下"_s, u"2"_s, u"log.txt"_s);

    EXPECT_EQ(DecodeCp932(Read(u"system/2/log.txt"_s)),
              kHeader + u"2019/05/22\t09:05:07.042\tKDTP0030：注意事項の確認：表示\r\n"_s +
                  u"2019/05/22\t09:05:08.542\tKDTP0030：注意事項の確認：次へボタン押下\r\n"_s);
}

TEST_F(OperationLogTest, AnExistingFileGetsNoHeaderEvenWhenEmpty) {
    struct Row {
        const char* name;
        QByteArray content;
    };
    const Row rows[] = {
        {"empty file", QByteArray()},
        {"file of another writer, without header", "2019/05/22\t09:00:00.000\tKDBG0010\r\n"},
    };
    const QString entry = u"2019/05/22\t09:05:07.042\tKDTP0030：注意事項の確認：表示\r\n"_s;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile file(dir_.filePath(u"system/2/log.txt"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(row.content);
        // Closing flushes the row's bytes to disk, so that WriteLog, which opens the file by
        // itself, appends after them.
        file.close();
        WriteLog(u"KDTP0030：注意事項の確認：表示"_s, u"2"_s, u"log.txt"_s);
        EXPECT_EQ(Read(u"system/2/log.txt"_s), row.content + EncodeCp932(entry));
    }
}

TEST_F(OperationLogTest, PartAndFileNameChooseThePath) {
    struct Row {
        const char* name;
        QString part;
        QString fileName;
        QString expectedPath;
    };
    const Row rows[] = {
        {"no part: the system folder", QString(), u"log.txt"_s, u"system/log.txt"_s},
        {"part folder", u"2"_s, u"log.txt"_s, u"system/2/log.txt"_s},
        {"error log", QString(), u"Error.log"_s, u"system/Error.log"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteLog(u"KDBG0010：受験プログラムを開始"_s, row.part, row.fileName);
        // Each row has a path of its own and gets a new file with header and time; only the end is
        // compared.
        EXPECT_TRUE(DecodeCp932(Read(row.expectedPath))
                        .endsWith(u"\tKDBG0010：受験プログラムを開始\r\n"_s));
    }
}

TEST_F(OperationLogTest, EntryForAMissingPartFolderIsDropped) {
    WriteLog(u"KDBG0010：受験プログラムを開始"_s, u"99"_s, u"log.txt"_s);
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(u"system/99"_s)));
}

TEST_F(OperationLogTest, AnExistingPathThatCannotBeOpenedIsLeftAsItIs) {
    // A folder named log.txt makes the open for writing fail. The folder inside it would be lost
    // if WriteLog removed or replaced the path.
    ASSERT_TRUE(QDir(dir_.path()).mkpath(u"system/2/log.txt/kept"_s));
    WriteLog(u"KDBG0010：受験プログラムを開始"_s, u"2"_s, u"log.txt"_s);
    EXPECT_TRUE(QFileInfo(dir_.filePath(u"system/2/log.txt/kept"_s)).isDir());
}

TEST_F(OperationLogTest, ConcurrentWritersNeverSplitALineOrRepeatTheHeader) {
    constexpr int kWriters = 4;
    constexpr int kEntries = 100;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([w] {
            // Long lines, so that a writer that wrote in pieces would be caught mixing them.
            const QString text = QString(3000, QChar(u'あ' + w));
            for (int i = 0; i < kEntries; ++i)
                WriteLog(text, u"2"_s, u"log.txt"_s);
        });
    }
    for (std::thread& writer : writers)
        writer.join();

    const QString content = DecodeCp932(Read(u"system/2/log.txt"_s));
    ASSERT_TRUE(content.startsWith(kHeader));
    // Each line ends in CRLF, so the split yields one empty string after the last line; anything
    // else there means that the file ends within a line. A repeated header would add two lines to
    // the 4 × 100 expected.
    QStringList lines = content.mid(kHeader.size()).split(u"\r\n"_s);
    ASSERT_EQ(lines.takeLast(), QString());
    ASSERT_EQ(lines.size(), kWriters * kEntries);
    // Writers 0 to 3 use あ (U+3042) and the three code points after it. The clock is not advanced,
    // so all lines carry the same time, and a line that mixes two writers or has lost a letter
    // does not match.
    const QRegularExpression whole(
        u"^2019/05/22\t09:05:07\\.042\t(あ{3000}|ぃ{3000}|い{3000}|ぅ{3000})$"_s);
    for (const QString& line : lines)
        ASSERT_TRUE(whole.match(line).hasMatch()) << line.left(60).toStdString();
}

}  // namespace
}  // namespace kd
