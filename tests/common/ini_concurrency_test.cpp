/*
 * Checks that two processes writing to the same INI file at once do not overwrite each other's
 * keys. Two child programs each write their own series of numbered keys; the parent waits for
 * both, then reads the file back and looks for each key and for files left behind.
 */
#include "common/ini_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace kd {
namespace {

using namespace Qt::StringLiterals;

constexpr int kKeysPerProcess = 500;

TEST(IniConcurrencyTest, TwoProcessesWritingDifferentKeysLoseNone) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(u"setup.ini"_s);
    const QString section = u"画面情報"_s;
    const QStringList prefixes{u"a"_s, u"b"_s};

    std::vector<std::unique_ptr<QProcess>> children;
    for (const QString& prefix : prefixes) {
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child->start(QString::fromUtf8(KD_INI_WRITER_CHILD),
                     {path, section, prefix, QString::number(kKeysPerProcess)});
        // Waits for the start only, not for the end, so that the second child is launched while
        // the first may still be writing.
        ASSERT_TRUE(child->waitForStarted());
        children.push_back(std::move(child));
    }
    for (const auto& child : children) {
        ASSERT_TRUE(child->waitForFinished(120000));
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child->exitCode(), 0);
    }

    QStringList keys;
    ReadIniFileSection(path, section, keys);
    // Keys a1 to a500 and b1 to b500 make 1000; a write based on an outdated copy of the file
    // would lose some.
    EXPECT_EQ(keys.size(), 2 * kKeysPerProcess);
    for (const QString& prefix : prefixes) {
        for (int n = 1; n <= kKeysPerProcess; ++n) {
            const QString key = prefix + QString::number(n);
            ASSERT_EQ(ReadIniFileString(path, section, key), QString::number(n)) << qPrintable(key);
        }
    }
    // Hidden files are listed too, so a lock or temporary file left beside setup.ini would be
    // noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"setup.ini"_s});
}

}  // namespace
}  // namespace kd
