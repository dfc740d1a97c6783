/*
 * Runs the exit question as a real modal dialog and checks its look, its place on the screen and
 * its result. Since exec() returns only after the dialog closes, each test queues a click
 * beforehand and compares the outcome afterwards.
 */
#include "flow/exit_confirmation.h"

#include "controls/modal_result.h"
#include "controls/tpl_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(ExitConfirmation, ShowsTheQuestionCentredAndOnTop) {
    TfrmKDED0010 dialog;
    QRect shownAt;
    bool modal = false;
    // Fires once exec() runs its event loop. Position and modality are captured before the click,
    // because the click ends the modal state.
    QTimer::singleShot(0, &dialog, [&] {
        shownAt = dialog.geometry();
        modal = QApplication::activeModalWidget() == &dialog;
        QTest::mouseClick(dialog.findChild<TplButton*>(u"CancelBtn"_s), Qt::LeftButton);
    });
    dialog.exec();

    EXPECT_TRUE(modal);
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(shownAt.size(), QSize(439, 116));
    EXPECT_EQ(shownAt.center(), QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(dialog.findChild<QLabel*>(u"Label1"_s)->text(), u"受験プログラムの終了"_s);
    EXPECT_EQ(dialog.findChild<QLabel*>(u"Label2"_s)->text(), u"受験プログラムを終了しますか？"_s);
    EXPECT_EQ(dialog.findChild<TplButton*>(u"EndBtn"_s)->CaptionA().Caption(), u"はい"_s);
    EXPECT_EQ(dialog.findChild<TplButton*>(u"CancelBtn"_s)->CaptionA().Caption(), u"いいえ"_s);
}

TEST(ExitConfirmation, ReturnsTheAnswerOfTheButtonClicked) {
    struct Row {
        const char* name;
        QString button;
        int expected;
    };
    // The result has to tell the two buttons apart, as the caller learns the answer only from
    // exec().
    const Row rows[] = {
        {"はい ends the program", u"EndBtn"_s, kModalResultOk},
        {"いいえ changes nothing", u"CancelBtn"_s, kModalResultCancel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TfrmKDED0010 dialog;
        QTimer::singleShot(0, &dialog, [&] {
            // Without this click exec() would wait for ever.
            QTest::mouseClick(dialog.findChild<TplButton*>(row.button), Qt::LeftButton);
        });
        EXPECT_EQ(dialog.exec(), row.expected);
        EXPECT_FALSE(dialog.isVisible());
    }
}

}  // namespace
}  // namespace kd
