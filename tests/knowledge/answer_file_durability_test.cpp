#include "knowledge/answer_sheet.h"
#include "knowledge/part_folder.h"
#include "support/sync_recorder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// A power loss right after a click must keep the old or the new a.csv, never lose the file.
TEST(AnswerFileDurabilityTest, DataIsOnTheDiskBeforeTheRenameAndTheFolderAfterIt) {
    const PartFolder part;
    part.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"級コード"_s, u"2"_s);
    part.WriteFile(u"system/1/a.csv"_s, "2,1,,,\r\n");
    QuestionSet set;
    set.SetumonSuList = {1};
    set.OptionCounts = {{4}};
    AnswerSheet sheet = BuildAnswerSheet(set, LoadAnswers(u"1"_s));
    const QString folder = QDir(part.Path() + u"system/1"_s).canonicalPath();

    StartRecordingSyncs(folder + u"/a.csv"_s);
    ASSERT_TRUE(RecordAnswer(u"1"_s, sheet, 2, 3));
    const QList<RecordedSync> syncs = StopRecordingSyncs();

    const QByteArray written = "2,1,,,3\r\n";
    ASSERT_EQ(part.Bytes(u"system/1/a.csv"_s), written);
    EXPECT_TRUE(DataSyncedBeforeRename(syncs, written));
    EXPECT_TRUE(FolderSyncedAfterRename(syncs, folder, written));
}

}  // namespace
}  // namespace kd
