/*
 * Checks how the notes pages of a part are counted, located and titled, using index files that
 * KeepPages lays out in the test folder.
 */
#include "flow/notes_pages.h"

#include "common/program_folder.h"
#include "fixtures/exam_folder_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

class NotesPagesTest : public testing::Test {
protected:
    void SetUp() override { SetProgramFolder(exam_.Path()); }

    // Leaves exactly the given pages in the notes folder of part 1.
    void KeepPages(const QList<int>& pages) {
        QDir folder(exam_.FilePath(u"system/1/html/c"_s));
        // Files from the previous row must go first, or a leftover page could fill a gap the row
        // wants to test.
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
        for (int page : pages) {
            QFile file(folder.filePath(u"index%1.html"_s.arg(page)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<html></html>");
        }
    }

    TestExamFolder exam_;
};

TEST_F(NotesPagesTest, CountStopsAtTheFirstMissingPage) {
    struct Row {
        const char* name;
        QList<int> pages;
        int last;
    };
    // The count ends before the first gap, so pages 1, 2 and 4 give 2. It does not drop below 1,
    // even for an empty folder.
    const Row rows[] = {
        {"three pages in a row", {1, 2, 3}, 3},
        {"page 3 missing, page 4 present", {1, 2, 4}, 2},
        {"only the first page", {1}, 1},
        {"page 2 missing", {1, 3}, 1},
        {"no pages at all", {}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        KeepPages(row.pages);
        EXPECT_EQ(CountNotesPages(u"1"_s), row.last);
    }
}

TEST_F(NotesPagesTest, PathAndCaptionComeFromThePart) {
    // The folder path is joined to the rest without a separator, so it has to end in a slash.
    EXPECT_EQ(NotesPagePath(u"2"_s, 3), exam_.Path() + u"system/2/html/c/index3.html"_s);
    EXPECT_EQ(NotesCaption(u"1"_s), u"受験のしおり[知識試験]"_s);
    EXPECT_EQ(NotesCaption(u"2"_s), u"受験のしおり[実技試験]"_s);
}

}  // namespace
}  // namespace kd
