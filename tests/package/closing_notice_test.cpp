/*
 * Checks the notice shown for a finished package: how its path is split into folder and file name,
 * how a long folder is wrapped, and what the labels of the dialog show. The dialog tests set
 * FileName first, queue a zero timer and then call exec(), which blocks until the timer's code
 * closes the dialog. Expected lines come from the same font and width that the wrapping test
 * measures.
 */
#include "package/closing_notice.h"

#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "support/label_checks.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

QFont Meiryo17() {
    QFont font(u"メイリオ"_s);
    font.setPixelSize(17);
    return font;
}

TEST(ClosingNoticeTest, PathPartsOfThePackage) {
    // The folder has no slash at its end, except for the root, where the slash is all there is. An
    // empty path gives two empty parts.
    struct Row {
        const char* name;
        QString path;
        QString folder;
        QString file;
    };
    const Row rows[] = {
        {"usual", u"/home/exam/a［K］提出用答案(1).kdz"_s, u"/home/exam"_s,
         u"a［K］提出用答案(1).kdz"_s},
        {"in the root", u"/a.kdz"_s, u"/"_s, u"a.kdz"_s},
        {"no package", QString(), QString(), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FolderPart(row.path), row.folder);
        EXPECT_EQ(FileNamePart(row.path), row.file);
    }
}

TEST(ClosingNoticeTest, WrappedLinesFitTheWidthAndKeepEveryCharacter) {
    const QString folder =
        u"/home/受験者/デスクトップ/ビジネス実務スキル認定試験/2024年度/第3回/会場12345/受験者フォルダー/答案"_s;
    const QFont font = Meiryo17();
    const QStringList lines = WrappedLines(folder, font, 655);
    ASSERT_GE(lines.size(), 2) << "the folder is wider than one line";
    // Joining without a separator must give the folder back, so a break may neither drop a
    // character nor add one.
    EXPECT_EQ(lines.join(QString()), folder);
    const QFontMetrics metrics(font);
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), 655) << line.toStdString();
    EXPECT_EQ(WrappedLines(u"/home/exam"_s, font, 655), QStringList{u"/home/exam"_s});
}

// The name holds opening tags only: the slash of a closing tag would count as a folder separator
// and split the name elsewhere.
TEST(ClosingNoticeTest, NamesThatLookLikeMarkupAreShownAsTyped) {
    // The name carries the venue code and examinee number the candidate typed.
    const QString file = u"<b>12345_EL_1_2016_10_A_20240510_<i>101［K］提出用答案(1).kdz"_s;
    TfrmKDTF0020 notice;
    notice.FileName = u"/home/<u>exam/"_s + file;
    // The timer fires once exec() runs its event loop; closing from there is what lets exec()
    // return.
    QTimer::singleShot(0, &notice, [&notice] { notice.done(kModalResultOk); });
    notice.exec();
    ExpectShownAsTyped(notice.findChild<QLabel*>(u"TouanFileNameLbl"_s), file);
    ExpectShownAsTyped(notice.findChild<QLabel*>(u"TouanFilePathLbl"_s), u"/home/<u>exam"_s);
}

TEST(ClosingNoticeTest, ShowsFolderAndFileAndClosesWithItsButton) {
    const QString folder =
        u"/home/受験者/デスクトップ/ビジネス実務スキル認定試験/2024年度/第3回/会場12345/受験者フォルダー"_s;
    const QString file = u"12345_EL_1_2016_10_A_20240510_101［K7Q4MZ］提出用答案(1).kdz"_s;
    TfrmKDTF0020 notice;
    notice.FileName = folder + u'/' + file;

    QString shownPath;
    QString shownName;
    int pathTop = -1;
    QTimer::singleShot(0, &notice, [&] {
        const auto* path = notice.findChild<QLabel*>(u"TouanFilePathLbl"_s);
        const auto* panel = notice.findChild<QWidget*>(u"TouanFilePathPnl"_s);
        if (!path || !panel) {
            ADD_FAILURE() << "the path cell is missing";
            // Without this the dialog would stay open and exec() would not return, so the test
            // would hang instead of failing.
            notice.done(kModalResultCancel);
            return;
        }
        shownPath = path->text();
        // Space above the label minus space below it: y - (panel - y - height). A label 41 high at
        // y 29 in a panel of 100 gives 58 + 41 - 100 = -1, the rounding that the check below
        // allows.
        pathTop = path->y() * 2 + path->height() - panel->height();
        shownName = notice.findChild<QLabel*>(u"TouanFileNameLbl"_s)->text();
        QTest::mouseClick(notice.findChild<TplButton*>(u"OkBtn"_s), Qt::LeftButton);
    });
    EXPECT_EQ(notice.exec(), kModalResultOk);

    EXPECT_EQ(shownPath, WrappedLines(folder, Meiryo17(), 655).join(u'\n'));
    // Makes sure that the folder really wraps, as a single line would meet the comparison above
    // without testing the line breaks.
    EXPECT_TRUE(shownPath.contains(u'\n'));
    EXPECT_LE(std::abs(pathTop), 1) << "the lines sit in the middle of their cell";
    EXPECT_EQ(shownName, file);
}

}  // namespace
}  // namespace kd
