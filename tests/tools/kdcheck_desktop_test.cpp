/*
 * Checks the facts read about the running desktop against the known test screen, and the folder's
 * size against a count made here.
 */
#include "fixtures/exam_folder_fixture.h"
#include "pc_facts.h"

#include "common/program_folder.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Counts the contents of files at any depth, hidden ones included; the folders themselves add
// nothing.
qint64 FileBytes(const QString& folder) {
    qint64 bytes = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        bytes += QFileInfo(files.next()).size();
    return bytes;
}

// The facts as this virtual screen of 1920 × 1080 at 96 DPI gives them.
TEST(KdcheckDesktopTest, FactsOfAnX11Session) {
    const TestExamFolder folder;
    SetProgramFolder(folder.Path());
    const PcFacts facts = ReadPcFacts(folder.Path());
    EXPECT_EQ(facts.Session, SessionKind::X11);
    EXPECT_EQ(facts.Screen.size(), QSize(1920, 1080));
    EXPECT_EQ(facts.Dpi, 96);
    EXPECT_TRUE(facts.DrawsJapanese)
        << facts.BaseFont.toStdString() << " drawn with " << facts.DrawnFont.toStdString();
    EXPECT_EQ(facts.ExamFolderBytes, FileBytes(folder.Path()));
    // Ends the test on an empty list, as the lines below read its first entry.
    ASSERT_FALSE(facts.Spaces.isEmpty());
    EXPECT_EQ(facts.Spaces[0].Folder, folder.ParentPath());
    EXPECT_GT(facts.Spaces[0].AvailableBytes, 0);
}

}  // namespace
}  // namespace kd
