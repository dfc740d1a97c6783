/*
 * Drives the real end summary dialog through its modal loop and checks what it shows, how it can
 * be left and which result it returns. The fixture prepares a program folder and an answer sheet;
 * Run hands the sheet to the dialog and blocks in exec while the steps of a ModalScript act on the
 * open windows. Checks on visible state therefore sit inside the steps, and checks on the result,
 * ClickIndex and the stored exam time follow after Run. A test must queue a step that closes the
 * dialog, or one that makes it close itself, before it calls Run.
 */
#include "knowledge/end_summary.h"

#include "clock/clock_test_folder.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "knowledge/answer_sheet.h"
#include "support/modal_script.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kPart = u"1"_s;
const QString kSummary = u"frmKDMT0010"_s;
const QString kSetupIni = u"system/1/setup.ini"_s;

QListWidget* List(QWidget* dialog) {
    return dialog->findChild<QListWidget*>(u"kaitoBox"_s);
}

QStringList Lines(QWidget* dialog) {
    QStringList lines;
    QListWidget* list = List(dialog);
    for (int row = 0; row < list->count(); ++row)
        lines.append(list->item(row)->text());
    return lines;
}

QString Text(QWidget* dialog, const char* name) {
    // A missing label yields a marker text, so the comparison fails with a readable message
    // instead of a null access.
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : u"<no label>"_s;
}

TplButton* Button(QWidget* dialog, const char* name) {
    return dialog->findChild<TplButton*>(QString::fromLatin1(name));
}

// As the system delivers it: a click, then the double-click event of the second press.
void DoubleClickAt(QWidget* dialog, const QPoint& point) {
    // An item view gets its mouse events through the viewport, and visualItemRect is in viewport
    // coordinates too, so the point needs no mapping.
    QWidget* viewport = List(dialog)->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
}

void DoubleClickLine(QWidget* dialog, int row) {
    QListWidget* list = List(dialog);
    DoubleClickAt(dialog, list->visualItemRect(list->item(row)).center());
}

// Three questions of three sub-questions: the first all answered, the second one of three.
class EndSummaryTest : public testing::Test {
protected:
    EndSummaryTest() {
        // This runs after the member summary_ has been constructed, so the dialog can pick up what
        // is written here only later, when it is filled or shown.
        folder_.Folder.SetIni(kSetupIni, u"基本情報"_s, u"部種名称"_s, u"知識試験"_s);
        sheet_.SetumonSuList = {3, 3, 3};
        sheet_.AnsChoiceList = QStringList(kSheetRowCount, QString());
        sheet_.AnsChoiceList[0] = u"1"_s;
        sheet_.AnsChoiceList[1] = u"4"_s;
        sheet_.AnsChoiceList[2] = u"2"_s;
        // Index 4 is ordinal 5, the second sub-question of question 2 (ordinals 4 to 6). Question
        // 3, ordinals 7 to 9, stays empty.
        sheet_.AnsChoiceList[4] = u"3"_s;
    }

    // Shows the summary with the script driving it; the script's first step is named kSummary.
    int Run(ModalScript& script, bool timeOver = false) {
        // The part and the variant are set before the sheet is handed over, and all of it before
        // exec, which returns only when the dialog closes.
        summary_.BuKbn = kPart;
        summary_.ShikenTimeOutFlg = timeOver;
        summary_.SetAnswerSheet(sheet_);
        const int result = summary_.exec();
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns int.
        EXPECT_TRUE(script.Finished());
        return result;
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // dialog and outlives it.
    ClockTestFolder folder_;
    AnswerSheet sheet_;
    TfrmKDMT0010 summary_;
    const QStringList expectedLines_ = {u"問題 1  3問中全問解答済み　"_s,
                                        u"問題 2  3問中 1問解答済み　"_s, u"問題 3  3問　未解答"_s};
};

TEST_F(EndSummaryTest, NormalVariantAsksWhetherToEnd) {
    ModalScript script;
    // exec blocks the test body, so sizes, texts and visibility have to be read in the step,
    // before the click closes the dialog.
    script.Then(kSummary, [&](QWidget* dialog) {
        EXPECT_EQ(dialog->size(), QSize(433, 246));
        EXPECT_EQ(Text(dialog, "TitleLbl"), u"知識試験の終了"_s);
        EXPECT_EQ(Text(dialog, "MidashiMem"),
                  u"解答状況は以下のとおりです。\n知識試験を終了してよろしいですか？"_s);
        EXPECT_EQ(Lines(dialog), expectedLines_);
        EXPECT_EQ(Button(dialog, "EndBtn")->CaptionA().Caption(), u"はい"_s);
        EXPECT_EQ(Button(dialog, "CancelBtn")->CaptionA().Caption(), u"いいえ"_s);
        EXPECT_TRUE(Button(dialog, "CancelBtn")->isVisible());
        EXPECT_FALSE(dialog->findChild<QLabel*>(u"ShikenTimeLbl"_s)->isVisible());
        ClickButton(dialog, "CancelBtn");
    });
    EXPECT_EQ(Run(script), kModalResultCancel);
}

TEST_F(EndSummaryTest, ButtonsEndWithTheirResults) {
    struct Row {
        const char* name;
        const char* button;
        int result;
    };
    const Row rows[] = {
        {"はい ends the test", "EndBtn", kModalResultOk},
        {"いいえ goes back", "CancelBtn", kModalResultCancel},
    };
    // Both rows show the same dialog object, so the second run also checks that a used dialog can
    // be shown again and still reports -1.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModalScript script;
        script.Then(kSummary, [&](QWidget* dialog) { ClickButton(dialog, row.button); });
        EXPECT_EQ(Run(script), row.result);
        EXPECT_EQ(summary_.ClickIndex, -1);
    }
}

TEST_F(EndSummaryTest, DoubleClickOnALineGoesBackToItsQuestion) {
    // Row 0 tells a clicked first line apart from -1, the value for no line. Row 2 follows on the
    // same object, so the earlier index has to be replaced.
    for (int row : {0, 2}) {
        SCOPED_TRACE(row);
        ModalScript script;
        script.Then(kSummary, [row](QWidget* dialog) { DoubleClickLine(dialog, row); });
        EXPECT_EQ(Run(script), kModalResultYes);
        EXPECT_EQ(summary_.ClickIndex, row);
    }
}

TEST_F(EndSummaryTest, DoubleClickBelowTheLinesKeepsTheDialogOpen) {
    bool stayedOpen = false;
    ModalScript script;
    script.Then(kSummary, [&](QWidget* dialog) {
        QWidget* viewport = List(dialog)->viewport();
        DoubleClickAt(dialog, QPoint(20, viewport->height() - 3));
        // Lets a close that is still queued take effect before the visibility is read; without it
        // the dialog could look open although it is on its way out.
        QApplication::processEvents();
        stayedOpen = dialog->isVisible();
        ClickButton(dialog, "CancelBtn");
    });
    EXPECT_EQ(Run(script), kModalResultCancel);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(summary_.ClickIndex, -1);
}

TEST_F(EndSummaryTest, TimeOverVariantCanOnlyEnd) {
    bool stayedOpen = false;
    ModalScript script;
    script.Then(kSummary, [&](QWidget* dialog) {
        EXPECT_EQ(dialog->size(), QSize(510, 280));
        EXPECT_EQ(Text(dialog, "TitleLbl"), u"知識試験の終了（試験時間終了）"_s);
        EXPECT_EQ(Text(dialog, "MidashiMem"),
                  u"試験終了時間になりました。解答状況は以下のとおりです。\n"
                  u"［試験終了］ボタンをクリックして知識試験を終了してください。"_s);
        EXPECT_EQ(Lines(dialog), expectedLines_);
        EXPECT_EQ(Text(dialog, "ShikenTimeLbl"),
                  u"試験監督者の指示により、試験時間を延長する場合はこちら"_s);
        EXPECT_TRUE(dialog->findChild<QLabel*>(u"ShikenTimeLbl"_s)->isVisible());
        EXPECT_FALSE(Button(dialog, "CancelBtn")->isVisible());
        TplButton* end = Button(dialog, "EndBtn");
        EXPECT_EQ(end->CaptionA().Caption(), u"試験終了"_s);
        EXPECT_EQ(end->width(), 100);
        EXPECT_EQ(end->geometry().right(), List(dialog)->geometry().right());
        EXPECT_EQ(List(dialog)->width(), 399 + 77);

        // Row 1 is a real line, and in the normal variant a double-click on a line closes the
        // dialog with Yes. Here it must do nothing, and ClickIndex must stay at -1.
        DoubleClickLine(dialog, 1);
        QApplication::processEvents();
        stayedOpen = dialog->isVisible();
        ClickButton(dialog, "EndBtn");
    });
    EXPECT_EQ(Run(script, true), kModalResultOk);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(summary_.ClickIndex, -1);
}

TEST_F(EndSummaryTest, ExtensionThatChangesTheTimeGoesBack) {
    folder_.SetExamTime(kPart, u"all"_s, u"50"_s);
    folder_.SetExamTime(kPart, u"add"_s, u"0"_s);
    ModalScript script;
    // The link leads through three more dialogs. No step presses a button of the summary
    // afterwards: the added time goes from 0 to 10, and that change alone must close it with
    // Cancel, as if the user had gone back.
    script
        .Then(kSummary,
              [](QWidget* dialog) {
                  QTest::mouseClick(dialog->findChild<QLabel*>(u"ShikenTimeLbl"_s), Qt::LeftButton);
              })
        .Then(u"frmKDTP0220"_s, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); })
        .Then(u"frmKDTP0200"_s,
              [](QWidget* dialog) {
                  TypeMinutes(dialog, u"10"_s);
                  ClickButton(dialog, "OkBtn");
              })
        .Then(u"frmKDTP0210"_s, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); });
    EXPECT_EQ(Run(script, true), kModalResultCancel);
    EXPECT_EQ(folder_.ExamTime(kPart, u"add"_s), u"10"_s);
}

TEST_F(EndSummaryTest, ExtensionWithoutAChangeKeepsTheDialogOpen) {
    folder_.SetExamTime(kPart, u"all"_s, u"50"_s);
    folder_.SetExamTime(kPart, u"add"_s, u"10"_s);
    auto clickLink = [](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QLabel*>(u"ShikenTimeLbl"_s), Qt::LeftButton);
    };
    ModalScript script;
    // Two ways to change nothing: leaving the first dialog with its cancel button, and entering
    // the 10 minutes that are already stored. The second way has no frmKDTP0210 step, unlike a
    // real change. After each the summary must be in front again, so the script can go on with it
    // and finally end it by EndBtn.
    script.Then(kSummary, clickLink)
        .Then(u"frmKDTP0220"_s, [](QWidget* dialog) { ClickButton(dialog, "CancelBtn"); })
        .Then(kSummary, clickLink)
        .Then(u"frmKDTP0220"_s, [](QWidget* dialog) { ClickButton(dialog, "OkBtn"); })
        .Then(u"frmKDTP0200"_s,
              [](QWidget* dialog) {
                  TypeMinutes(dialog, u"10"_s);
                  ClickButton(dialog, "OkBtn");
              })
        .Then(kSummary, [](QWidget* dialog) { ClickButton(dialog, "EndBtn"); });
    EXPECT_EQ(Run(script, true), kModalResultOk);
    EXPECT_EQ(folder_.ExamTime(kPart, u"add"_s), u"10"_s);
}

TEST_F(EndSummaryTest, SelectedLineIsBlueAndTheWidestLineSetsTheScrollExtent) {
    const QString longName = u"とても長い名前の問題でリストの幅に収まらない"_s;
    // Gives question 2 an own name that makes its line the widest of the three. It is written
    // before Run, while the dialog object already exists.
    folder_.Folder.SetIni(kSetupIni, u"問題表示名"_s, u"2"_s, longName);
    ModalScript script;
    script.Then(kSummary, [&](QWidget* dialog) {
        QListWidget* list = List(dialog);
        list->setCurrentRow(0);
        const QImage image = list->viewport()->grab().toImage();
        const QRect first = list->visualItemRect(list->item(0));
        const QRect third = list->visualItemRect(list->item(2));
        // Left of the texts, inside the focus rectangle.
        const QPoint inFirst(2, first.center().y());
        const QPoint inThird(2, third.center().y());
        // The grabbed image is measured in device pixels and the points in logical ones, so they
        // are scaled: at a ratio of 2, x = 2 is read at 4. The white third line shows that only
        // the selected one is coloured.
        EXPECT_EQ(image.pixelColor(inFirst * image.devicePixelRatio()), QColor(0x33, 0x99, 0xFF));
        EXPECT_EQ(image.pixelColor(inThird * image.devicePixelRatio()), QColor(Qt::white));

        const QString widest = longName + u" 3問中 1問解答済み　"_s;
        // The content is as wide as the widest text plus 10 pixels, and the scroll bar covers the
        // part that does not fit: an extent of 500 over a viewport of 400 would give a maximum of
        // 100.
        const int extent = QFontMetrics(list->font()).horizontalAdvance(widest) + 10;
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), extent - list->viewport()->width());
        ClickButton(dialog, "CancelBtn");
    });
    Run(script);
}

}  // namespace
}  // namespace kd
