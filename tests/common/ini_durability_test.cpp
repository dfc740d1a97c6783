#include "common/ini_file.h"
#include "support/sync_recorder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// A power loss right after a write must keep the old or the new file under its name.
TEST(IniDurabilityTest, DataIsOnTheDiskBeforeTheRenameAndTheFolderAfterIt) {
    const QTemporaryDir dir;
    const QString folder = QDir(dir.path()).canonicalPath();
    const QString path = folder + u"/setup.ini"_s;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[s]\r\nk=1\r\n");
    }

    StartRecordingSyncs(path);
    WriteIniFileString(path, u"s"_s, u"k"_s, true, u"2"_s);
    const QList<RecordedSync> syncs = StopRecordingSyncs();

    const QByteArray written = "[s]\r\nk=2\r\n";
    EXPECT_TRUE(DataSyncedBeforeRename(syncs, written));
    EXPECT_TRUE(FolderSyncedAfterRename(syncs, folder, written));
}

}  // namespace
}  // namespace kd
