/*
 * Drives the confirmation dialog against a prepared exam folder and fixed desktop measurements,
 * and checks its rows, geometry, refresh and buttons. The fixture builds the folder from a plan of
 * exam parts and then the dialog; each test adds its result, setup and answer files before the
 * dialog is shown. Tests of the buttons run it modally, with a ModalScript that answers each
 * window by name in the order it opens. Two derived fixtures swap the plan for one with knowledge
 * parts only or a practical part only, which hides boxes and moves the rest.
 */
#include "practical/answer_status/answer_file_confirmation.h"

#include "answer_status_test_support.h"
#include "controls/modal_result.h"
#include "support/modal_script.h"
#include "support/office_stand_ins.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kDialog = u"frmKDTF0010"_s;
const QString kHeader = u"「実技用」フォルダーに保存したファイル（採点対象ファイル）"_s;
// Title 38, check panel 242, bottom panel 152 and the two border lines with both kinds of part.
constexpr int kFixedHeight = 434;

// A wrong name fails the test with that name in the message and yields null. Text() turns the null
// into an empty string, while other callers use the pointer directly.
template <typename T>
T* Child(QWidget* dialog, const QString& name) {
    T* child = dialog->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
}

QWidget* Widget(QWidget* dialog, const QString& name) {
    return Child<QWidget>(dialog, name);
}

QString Text(QWidget* dialog, const QString& name) {
    auto* label = Child<QLabel>(dialog, name);
    return label ? label->text() : QString();
}

// Parts are counted from 1, so part 2 is Bu2List.
QListWidget* List(QWidget* dialog, int part) {
    return Child<QListWidget>(dialog, u"Bu%1List"_s.arg(part));
}

void CheckAll(QWidget* dialog) {
    for (const QString& name : {u"Tishiki1Chk"_s, u"Zitugi1Chk"_s, u"Zitugi2Chk"_s})
        Child<QCheckBox>(dialog, name)->setChecked(true);
}

ExamFolderPlan PlanOf(const QList<ExamPartPlan>& parts) {
    ExamFolderPlan plan;
    plan.Parts = parts;
    return plan;
}

ExamPartPlan Renamed(ExamPartPlan part, const QString& name) {
    part.Name = name;
    return part;
}

// The folder is declared before the dialog, so it is there when the dialog is built and is still
// there when the dialog is destroyed.
class AnswerFileConfirmationTest : public testing::Test {
protected:
    explicit AnswerFileConfirmationTest(const ExamFolderPlan& plan = ExamFolderPlan())
        : exam_(plan), dialog_(nullptr, 96) {
        // Set by hand so that the expected positions do not depend on the real screen. The work
        // area is 1920 × 1040, and the 17 comes back as the last term of the row heights.
        dialog_.Desktop = DesktopMetrics{QRect(0, 0, 1920, 1040), QSize(1920, 1017), 17};
    }

    // A result file in the part's own folder is what makes a knowledge part show as sat. A part
    // without one shows as not sat.
    void SitKnowledge(int part) const {
        PutFile(exam_.Folder.FilePath(u"system/%1/a.csv"_s.arg(part)), "2,1,12345,101,1\r\n");
    }
    // The start mark in setup.ini makes a practical part show its list, even when there are no
    // files to put in it.
    void StartPractical(int part) const {
        exam_.Folder.SetIni(u"system/%1/setup.ini"_s.arg(part), u"基本情報"_s, u"試験開始"_s,
                            u"1"_s);
    }

    // exec() blocks until the dialog closes, so the script has to be complete beforehand. If the
    // dialog closes too early, the steps that were not played make Finished() false and the test
    // fails.
    int Run(ModalScript& script) {
        const int result = dialog_.exec();
        EXPECT_TRUE(script.Finished());
        return result;
    }

    PracticalExamFolder exam_;
    TfrmKDTF0010 dialog_;
};

TEST_F(AnswerFileConfirmationTest, BothPartsShowTheirRows) {
    SitKnowledge(1);
    StartPractical(2);
    exam_.Folder.PutAnswerFile(u"A_売上.xlsx"_s, ExamDay(10, 30, 0));
    exam_.Folder.PutAnswerFile(u"B_集計.xlsx"_s, ExamDay(10, 40, 2));
    // Its time of 9:00 is too early for the list: the expected items have only the files of
    // 10:30:00 and 10:40:02.
    exam_.Folder.PutAnswerFile(u"C_前回.xlsx"_s, ExamDay(9, 0, 0));
    dialog_.show();

    EXPECT_EQ(Text(&dialog_, u"Label1"_s), u"答案ファイルの確認"_s);
    EXPECT_EQ(Child<QCheckBox>(&dialog_, u"Tishiki1Chk"_s)->text(),
              u"　以下の［知識試験］欄に、「受験済み」と表示されている。"_s);
    EXPECT_EQ(Text(&dialog_, u"Zitugi1Lbl"_s),
              u"※［実技試験］欄に、解答したファイルが正しく表示されていない場合"_s);
    for (const QString& name : {u"Tishiki1Chk"_s, u"Zitugi1Chk"_s, u"Zitugi2Chk"_s}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(Widget(&dialog_, name)->isVisible());
        EXPECT_FALSE(Child<QCheckBox>(&dialog_, name)->isChecked());
    }
    EXPECT_TRUE(Widget(&dialog_, u"ZitugiLblPnl"_s)->isVisible());

    EXPECT_EQ(Widget(&dialog_, u"Bu1Pnl"_s)->geometry().top(), 0);
    EXPECT_EQ(Widget(&dialog_, u"Bu1Pnl"_s)->height(), 84);
    EXPECT_EQ(Text(&dialog_, u"ShikenName1Lbl"_s), u"知識試験"_s);
    EXPECT_EQ(Text(&dialog_, u"TishikiMes1Lbl"_s), u"受験済み"_s);
    EXPECT_FALSE(List(&dialog_, 1)->isVisible());

    // The first row is 84 high, yet the second starts at 82: they overlap by 2 so that they share
    // a border. An earlier row therefore adds 82 to the dialog's height, not 84.
    EXPECT_EQ(Widget(&dialog_, u"Bu2Pnl"_s)->geometry().top(), 82);
    // The four items are the header, two files and a blank one that fills the list up to four.
    // With five files there are six items and no blank.
    EXPECT_EQ(Widget(&dialog_, u"Bu2Pnl"_s)->height(), 101) << "4 × 20 + 2 × 2 + 17";
    EXPECT_EQ(Text(&dialog_, u"ShikenName2Lbl"_s), u"実技試験"_s);
    EXPECT_TRUE(List(&dialog_, 2)->isVisible());
    EXPECT_EQ(List(&dialog_, 2)->font().pointSize(), 13);
    const QList<ShownItem> items = {
        {kHeader, Qt::black},
        {u"A_売上.xlsx （更新日時：2024/05/10 10:30:00）"_s, Qt::black},
        {u"B_集計.xlsx （更新日時：2024/05/10 10:40:02）"_s, Qt::black},
        {QString(), Qt::black},
    };
    EXPECT_EQ(ShownItems(List(&dialog_, 2)), items);

    // 434 + 82 + 101 = 617 high; left (1920 − 883) / 2 = 518.5 and top (1040 − 617) / 2 = 211.5
    // both round up.
    EXPECT_EQ(dialog_.geometry(), QRect(519, 212, 883, 617));
    dialog_.close();
}

TEST_F(AnswerFileConfirmationTest, NeverStartedTestsShowNotSat) {
    // The part has no start mark either, so its row shows the text for a test not sat, although a
    // file lies in the folder.
    exam_.SetExamStart(QString());
    exam_.Folder.PutAnswerFile(u"A_売上.xlsx"_s, ExamDay(10, 30, 0));
    ModalScript script;
    script.Then(kDialog, [](QWidget* dialog) {
        EXPECT_EQ(Text(dialog, u"TishikiMes1Lbl"_s), u"未受験"_s);
        EXPECT_EQ(Text(dialog, u"TishikiMes2Lbl"_s), u"未受験"_s)
            << "without an exam start no readable file is listed";
        EXPECT_FALSE(List(dialog, 2)->isVisible());
        // Without its list the practical row is as high as a knowledge row.
        EXPECT_EQ(Widget(dialog, u"Bu2Pnl"_s)->height(), 84);
        CheckAll(dialog);
        ClickButton(dialog, "OkBtn");
    });
    EXPECT_EQ(Run(script), kModalResultOk) << "yet the readable file counts as an answer";
}

TEST_F(AnswerFileConfirmationTest, StartedPartWithoutFilesAsksToSaveThemInRed) {
    SitKnowledge(1);
    StartPractical(2);
    dialog_.show();
    QListWidget* list = List(&dialog_, 2);
    EXPECT_TRUE(list->isVisible());
    // The notice is set in 9 points, while a list of files uses 13.
    EXPECT_EQ(list->font().pointSize(), 9);
    const QColor red(0xFF, 0, 0);
    // The notice also takes four items, with a blank one at each end, and the blank ones are red
    // as well.
    const QList<ShownItem> items = {
        {QString(), red},
        {u"作成したファイルが｢実技用｣フォルダーに保存されていません。ファイルを保存してください。"_s,
         red},
        {u"※問題文の指示通りのファイル名でない場合は採点されません。"_s, red},
        {QString(), red},
    };
    EXPECT_EQ(ShownItems(list), items);
    dialog_.close();
}

TEST_F(AnswerFileConfirmationTest, RowGivesWayWhenMoreFilesThanFitTheWorkArea) {
    SitKnowledge(1);
    StartPractical(2);
    for (int i = 1; i <= 20; ++i)
        exam_.Folder.PutAnswerFile(u"編集%1.docx"_s.arg(i, 2, 10, QChar(u'0')), ExamDay(10, 30, 0));
    // This work area begins at y = 40 and is only 700 high, too little for the twenty files added
    // above.
    dialog_.Desktop = DesktopMetrics{QRect(0, 40, 1280, 700), QSize(1280, 677), 17};
    dialog_.show();

    // 21 items: 21 × 20 + 4 + 17 = 441; 434 + 82 + 441 = 957, 257 more than the 700 there are.
    EXPECT_EQ(Widget(&dialog_, u"Bu2Pnl"_s)->height(), 441 - 257);
    // The dialog takes the full 700, which leaves nothing to centre vertically, so its top is the
    // work area's own 40. The left edge of 198.5 rounds up to 199.
    EXPECT_EQ(dialog_.geometry(), QRect(199, 40, 883, 700)) << "(1280 − 883) / 2 = 198.5";
    const QScrollBar* scroll = List(&dialog_, 2)->verticalScrollBar();
    // The scroll range is set only when the list has been laid out, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return scroll->maximum() > 0; }, 5000)) << "the list scrolls";
    const QWidget* bottom = Widget(&dialog_, u"BottomPnl"_s);
    // The row has given up all 257 pixels, so the bottom panel keeps its place and ends one pixel
    // above the dialog's lower edge, where the border line runs.
    EXPECT_EQ(bottom->mapTo(&dialog_, QPoint(0, bottom->height())).y(), 700 - 1);
    dialog_.close();
}

// Takes the OK button through its conditions one by one. An unchecked box brings up frmKDZK0030, a
// file still held brings up frmKDZK0010, and with both settled frmKDZK0020 asks for confirmation.
// After each notice that does not confirm, the same dialog is back, so kDialog stands between
// them.
TEST_F(AnswerFileConfirmationTest, OkButtonRefusesInOrderThenCreates) {
    StartPractical(2);
    const QString answer = u"B_集計.xlsx"_s;
    // A 9:00 file is too early for the list, but it still counts as an answer here.
    exam_.Folder.PutAnswerFile(answer, ExamDay(9, 0, 0));
    auto holder = std::make_unique<FileHolder>(exam_.Folder.FilePath(u"実技用/"_s + answer));
    ASSERT_TRUE(holder->Holding());
    const auto closeNotice = [](QWidget* notice) { ClickButton(notice, "CloseBtn"); };
    ModalScript script;
    script
        .Then(kDialog,
              [](QWidget* dialog) {
                  // Zitugi2Chk stays unchecked, and one open box is enough for the refusal.
                  Child<QCheckBox>(dialog, u"Tishiki1Chk"_s)->setChecked(true);
                  Child<QCheckBox>(dialog, u"Zitugi1Chk"_s)->setChecked(true);
                  ClickButton(dialog, "OkBtn");
              })
        .Then(u"frmKDZK0030"_s, closeNotice)
        .Then(kDialog,
              [](QWidget* dialog) {
                  CheckAll(dialog);
                  ClickButton(dialog, "OkBtn");
              })
        .Then(u"frmKDZK0010"_s, closeNotice)
        .Then(kDialog,
              [&](QWidget* dialog) {
                  // Lets go of the file, so the same click now gets as far as the confirmation.
                  // The boxes are still checked from the step before.
                  holder.reset();
                  ClickButton(dialog, "OkBtn");
              })
        .Then(u"frmKDZK0020"_s, [](QWidget* notice) { ClickButton(notice, "CancelBtn"); })
        .Then(kDialog, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); })
        .Then(u"frmKDZK0020"_s, [](QWidget* notice) { ClickButton(notice, "OkBtn"); });
    EXPECT_EQ(Run(script), kModalResultOk);
}

// Going back needs no box checked and no file saved.
TEST_F(AnswerFileConfirmationTest, BackButtonGoesBack) {
    ModalScript script;
    script.Then(kDialog, [](QWidget* dialog) { ClickButton(dialog, "BackBtn"); });
    EXPECT_EQ(Run(script), kModalResultCancel);
}

TEST_F(AnswerFileConfirmationTest, RefreshBlinksOnThePracticalListThenRebuildsTheRows) {
    SitKnowledge(1);
    StartPractical(2);
    exam_.Folder.PutAnswerFile(u"A_売上.xlsx"_s, ExamDay(10, 30, 0));
    dialog_.show();
    QListWidget* list = List(&dialog_, 2);
    // In place before the click, so that the first tick is counted too.
    QSignalSpy ticks(&dialog_.DrawItemTimer, &QTimer::timeout);

    QTest::mouseClick(Widget(&dialog_, u"UpdateSImg"_s), Qt::LeftButton);
    // The old rows give way to the single text at once, before the first tick.
    EXPECT_EQ(ShownTexts(list), QStringList{u"表示を更新中です．．．"_s});
    EXPECT_EQ(dialog_.DrawItemTimer.interval(), 500);
    // Added while the list is still blinking. They can only show up if the folder is read again at
    // the end and not at the click.
    for (int i = 2; i <= 5; ++i)
        exam_.Folder.PutAnswerFile(u"編集%1.docx"_s.arg(i), ExamDay(10, 40, 0));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog_.DrawItemTimer.isActive(); }, 10000));
    // Six ticks of 500 ms make about 3 seconds, well inside the 10 seconds allowed above.
    EXPECT_EQ(ticks.count(), 6);
    EXPECT_EQ(list->count(), 6) << "header and five files";
    EXPECT_EQ(Widget(&dialog_, u"Bu2Pnl"_s)->height(), 6 * 20 + 4 + 17);
    // 434 + 82 + 141 = 657, where 141 is the height of the six items.
    EXPECT_EQ(dialog_.height(), kFixedHeight + 82 + 141) << "the dialog grows with its rows";
    dialog_.close();
}

// Two knowledge parts and no practical one. The second is renamed so that its label shows whether
// the title comes from the plan.
class KnowledgeOnlyTest : public AnswerFileConfirmationTest {
protected:
    KnowledgeOnlyTest()
        : AnswerFileConfirmationTest(
              PlanOf({KnowledgePart(), Renamed(KnowledgePart(), u"知識試験B"_s)})) {}
};

TEST_F(KnowledgeOnlyTest, PracticalBoxesAndHelpGoAndTheButtonsMoveUp) {
    SitKnowledge(1);
    dialog_.show();
    for (const QString& name :
         {u"ZitugiLbl"_s, u"Zitugi1Chk"_s, u"Zitugi2Chk"_s, u"ZitugiLblPnl"_s})
        EXPECT_FALSE(Widget(&dialog_, name)->isVisible()) << name.toStdString();
    // The OK button refuses while a box is unchecked. The hidden boxes cannot be clicked, so the
    // dialog has to check them itself.
    EXPECT_TRUE(Child<QCheckBox>(&dialog_, u"Zitugi1Chk"_s)->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(&dialog_, u"Zitugi2Chk"_s)->isChecked());
    // With the help panel gone the buttons move up to 20, and the bottom panel shrinks from 152 to
    // 62.
    EXPECT_EQ(Widget(&dialog_, u"BackBtn"_s)->y(), 20);
    EXPECT_EQ(Widget(&dialog_, u"OkBtn"_s)->y(), 20);
    EXPECT_EQ(Widget(&dialog_, u"BottomPnl"_s)->height(), 62);
    EXPECT_EQ(Text(&dialog_, u"TishikiMes1Lbl"_s), u"受験済み"_s);
    EXPECT_EQ(Text(&dialog_, u"TishikiMes2Lbl"_s), u"未受験"_s);
    EXPECT_EQ(Text(&dialog_, u"ShikenName2Lbl"_s), u"知識試験B"_s);
    // 38 + (40 + 62 + 24 + 30) + 62 + 2, and two rows of 84 sharing a line.
    EXPECT_EQ(dialog_.height(), 38 + 156 + 62 + 2 + 166);
    dialog_.close();
}

TEST_F(KnowledgeOnlyTest, RefreshWithoutAPracticalRowOnlyTicksOnce) {
    dialog_.show();
    QSignalSpy ticks(&dialog_.DrawItemTimer, &QTimer::timeout);
    QTest::mouseClick(Widget(&dialog_, u"UpdateSImg"_s), Qt::LeftButton);
    // Without this check the wait below would succeed at once if the timer had never started.
    ASSERT_TRUE(dialog_.DrawItemTimer.isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog_.DrawItemTimer.isActive(); }, 10000));
    // There is no practical list to blink on, so the first tick already ends the refresh.
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(dialog_.DrawItemCnt, 0);
    dialog_.close();
}

// The only part is practical, so its list is that of row 1.
class PracticalOnlyTest : public AnswerFileConfirmationTest {
protected:
    PracticalOnlyTest() : AnswerFileConfirmationTest(PlanOf({PracticalPart()})) {}
};

TEST_F(PracticalOnlyTest, KnowledgeBoxGoesAndThePracticalOnesMoveUp) {
    StartPractical(1);
    exam_.Folder.PutAnswerFile(u"A_売上.xlsx"_s, ExamDay(10, 30, 0));
    dialog_.show();
    EXPECT_FALSE(Widget(&dialog_, u"TishikiLbl"_s)->isVisible());
    EXPECT_FALSE(Widget(&dialog_, u"Tishiki1Chk"_s)->isVisible());
    // The same rule as for the practical boxes: a box that is hidden counts as checked.
    EXPECT_TRUE(Child<QCheckBox>(&dialog_, u"Tishiki1Chk"_s)->isChecked());
    EXPECT_EQ(Widget(&dialog_, u"ZitugiLbl"_s)->y(), 38);
    EXPECT_EQ(Widget(&dialog_, u"Zitugi1Chk"_s)->y(), 62);
    EXPECT_EQ(Widget(&dialog_, u"Zitugi2Chk"_s)->y(), 92) << "62 + 24 + 6";
    EXPECT_EQ(Child<QCheckBox>(&dialog_, u"Zitugi1Chk"_s)->text(),
              u"　解答したファイルが、以下の［実技試験］欄にすべて表示されている。"_s);
    EXPECT_EQ(Widget(&dialog_, u"ChkPnl"_s)->height(), 186) << "40 + 92 + 24 + 30";
    EXPECT_TRUE(Widget(&dialog_, u"Bu1Pnl"_s)->isVisible());
    EXPECT_FALSE(Widget(&dialog_, u"Bu2Pnl"_s)->isVisible());
    // Only two items are compared, since blank ones fill the rest of the four.
    EXPECT_EQ(ShownTexts(List(&dialog_, 1)).mid(0, 2),
              (QStringList{kHeader, u"A_売上.xlsx （更新日時：2024/05/10 10:30:00）"_s}));
    // 38 + 186 + 152 + 2 + 101 = 479. One file gives the same row height of 101 as two, because
    // the list has at least four items.
    EXPECT_EQ(dialog_.height(), 38 + 186 + 152 + 2 + 101);
    dialog_.close();
}

}  // namespace
}  // namespace kd
