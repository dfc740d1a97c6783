/*
 * Checks what the viewer reads from a part's setup.ini and picture folders, using real files in a
 * temporary program folder. The fixture writes the two kind names, a test adds its own keys or
 * files, and the readers are then called with the part number. Each test gets a new fixture and so
 * an empty folder of its own, which QTemporaryDir deletes afterwards.
 */
#include "practical/viewer/viewer_settings.h"

#include "common/ini_file.h"
#include "common/program_folder.h"
#include "support/integer_texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kPart = u"2"_s;
const QString kSetup = u"system/2/setup.ini"_s;

// A bare practical part 2 as the program folder, holding only what a test puts into it.
class ViewerSettingsTest : public testing::Test {
protected:
    // The program folder is set first because the setup path is relative to it, and system/2 is
    // created before the first key is written there.
    ViewerSettingsTest() {
        SetProgramFolder(dir_.path());
        QDir(dir_.path()).mkpath(u"system/2"_s);
        SetSetup(u"基本情報"_s, u"図名称"_s, u"図"_s);
        SetSetup(u"基本情報"_s, u"見本名称"_s, u"仕上り見本"_s);
    }

    void SetSetup(const QString& section, const QString& key, const QString& value) const {
        WriteIniString(kSetup, section, key, true, value);
    }

    void WriteFile(const QString& relativePath, const QByteArray& bytes) const {
        const QString path = ProgramPath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir_;
};

TEST_F(ViewerSettingsTest, ShownNumberAndZoomReadAsEveryNumber) {
    for (const IntegerText& row : IntegerTexts()) {
        SCOPED_TRACE(row.Name);
        SetSetup(u"図・仕上り見本"_s, u"表示番号"_s, row.Text);
        SetSetup(u"図・仕上り見本"_s, u"倍率"_s, row.Text);
        // Both keys are rewritten for each row, so no value carries over. The text -3 separates
        // the readers: the shown number is raised to 0, the zoom stays −3.
        EXPECT_EQ(ReadShownNumber(kPart), std::max(0, row.Value.value_or(0)));
        EXPECT_EQ(ReadZoom(kPart), row.Value.value_or(100));
    }
}

TEST_F(ViewerSettingsTest, FiguresAreNumberedInKeyOrder) {
    SetSetup(u"図ファイル名称"_s, u"3"_s, u"c.png"_s);
    SetSetup(u"図ファイル名称"_s, u"1"_s, u"a.png"_s);
    SetSetup(u"図ファイル名称"_s, u"x"_s, u"b.bmp"_s);
    SetSetup(u"基本情報"_s, u"図項目名称"_s, u"図#数#"_s);
    const PictureList list = ReadPictureList(kPart, u"図"_s, ReadViewerNames(kPart));
    // Key order means the order of the lines in the file, not the value of the keys: key 3 was
    // written first, so c.png becomes 図1. The figure files need not exist to be listed.
    EXPECT_EQ(list.FileNames, QStringList({u"c.png"_s, u"a.png"_s, u"b.bmp"_s}));
    EXPECT_EQ(list.Labels, QStringList({u"図1"_s, u"図2"_s, u"図3"_s}));
    EXPECT_EQ(list.Folder, u"system/2/html/z/"_s);
}

TEST_F(ViewerSettingsTest, SamplesAreEveryFileOfTheFolderInNameOrderOfAnyCase) {
    for (const QString& name :
         {u"b.png"_s, u"A.png"_s, u".hidden.png"_s, u"a10.png"_s, u"a2.png"_s})
        WriteFile(u"system/2/html/s/"_s + name, "picture");
    WriteFile(u"system/2/html/s/empty.png"_s, QByteArray());
    QDir().mkpath(ProgramPath(u"system/2/html/s/folder"_s));
    // Any kind but the figure name's exact text means the finished samples.
    const PictureList list = ReadPictureList(kPart, u"図 "_s, ReadViewerNames(kPart));
    // Names compare character by character without case, so a10.png precedes a2.png. Hidden and
    // zero-byte files are listed, the subfolder is not.
    EXPECT_EQ(list.FileNames, QStringList({u".hidden.png"_s, u"A.png"_s, u"a10.png"_s, u"a2.png"_s,
                                           u"b.png"_s, u"empty.png"_s}));
    EXPECT_EQ(list.Labels.at(2), u"仕上り見本:3"_s);
    EXPECT_EQ(list.Folder, u"system/2/html/s/"_s);
}

TEST_F(ViewerSettingsTest, MissingPicturesGiveEmptyLists) {
    const ViewerNames names = ReadViewerNames(kPart);
    // A missing folder or section yields an empty list, not a failure.
    EXPECT_TRUE(ReadPictureList(kPart, u"仕上り見本"_s, names).FileNames.isEmpty());
    EXPECT_TRUE(ReadPictureList(kPart, u"図"_s, names).FileNames.isEmpty());
}

}  // namespace
}  // namespace kd
