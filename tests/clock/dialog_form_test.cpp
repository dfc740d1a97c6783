/*
 * Checks the frame, the title bar, the centring and the ways to end the common dialog form.
 * Colours are read from a grabbed image, so those checks need no visible window. Moving is checked
 * by sending mouse events straight to a widget and comparing the dialog's position before and
 * after. For the modal case, ModalScript acts on the dialog while exec() blocks.
 */
#include "common/dialog_form.h"

#include "support/modal_script.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QColor kGrey(0x80, 0x80, 0x80);
const QColor kTitleBlue(0x2E, 0x75, 0xB6);

// Delivers the event synchronously to the target; it carries the local and the global position, so
// a handler may use either.
void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void Drag(QWidget* handle, QPoint from, QPoint by) {
    SendMouse(handle, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The window follows, so each step is given relative to where the handle is now.
    const QPoint startGlobal = handle->mapToGlobal(from);
    for (int step = 1; step <= 3; ++step) {
        // The product comes before the division, so (30, -15) gives the steps (10, -5), (20, -10)
        // and (30, -15).
        const QPoint target = startGlobal + by * step / 3;
        SendMouse(handle, QEvent::MouseMove, handle->mapFromGlobal(target), Qt::NoButton,
                  Qt::LeftButton);
    }
    SendMouse(handle, QEvent::MouseButtonRelease, handle->mapFromGlobal(startGlobal + by),
              Qt::LeftButton, Qt::NoButton);
}

TEST(DialogFormTest, FrameTitleBarAndWhiteBody) {
    TfrmKDDialogForm dialog(nullptr, QSize(404, 112));
    dialog.SetTitle(u"試験時間の延長（3/3）"_s);
    const QImage image = dialog.grab().toImage();
    ASSERT_EQ(image.size(), QSize(404, 112));

    struct Row {
        const char* name;
        QPoint at;
        QColor expected;
    };
    // The frame is one pixel wide, the title bar covers rows 1 to 38 and the body starts at row
    // 39.
    const Row rows[] = {
        {"top-left corner of the frame", {0, 0}, kGrey},
        {"bottom-right corner of the frame", {403, 111}, kGrey},
        {"left edge beside the title bar", {0, 20}, kGrey},
        {"title bar inside the frame", {1, 1}, kTitleBlue},
        {"last row of the title bar", {400, 38}, kTitleBlue},
        {"first row of the body", {400, 39}, Qt::white},
        {"body", {200, 90}, Qt::white},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(image.pixelColor(row.at), row.expected);
    }

    EXPECT_EQ(dialog.TitleLabel()->text(), u"試験時間の延長（3/3）"_s);
    EXPECT_EQ(dialog.TitleLabel()->font().pixelSize(), 17);
    // Counts pure white pixels in the left part of the title bar. Blended glyph edges do not
    // count, and the low bound leaves room for differences between fonts.
    int whitePixels = 0;
    for (int y = 1; y <= 38; ++y)
        for (int x = 1; x < 200; ++x)
            whitePixels += image.pixelColor(x, y) == Qt::white;
    EXPECT_GT(whitePixels, 50) << "the caption is drawn in white";
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(DialogFormTest, CentredOnTheScreenWhenShown) {
    // The expected positions hold for this screen size only: (800 - 404) / 2 = 198 and (800 - 112)
    // / 2 = 344. For 565 x 195 the margins are 117.5 and 302.5, which round to the even 118 and
    // 302.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    struct Row {
        const char* name;
        QSize size;
        QPoint expected;
    };
    const Row rows[] = {
        {"even margins", {404, 112}, {198, 344}},
        {"half pixels go to the even side", {565, 195}, {118, 302}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TfrmKDDialogForm dialog(nullptr, row.size);
        // Moved off first, so the expected position can only come from show().
        dialog.move(3, 4);
        dialog.show();
        EXPECT_EQ(dialog.pos(), row.expected);
    }
}

TEST(DialogFormTest, DraggingTheTitleBarMovesTheWindow) {
    struct Row {
        const char* name;
        bool onCaption;  // else the title bar beside the caption
    };
    for (const Row& row : {Row{"caption", true}, Row{"title bar", false}}) {
        SCOPED_TRACE(row.name);
        TfrmKDDialogForm dialog(nullptr, QSize(404, 112));
        dialog.show();
        const QPoint before = dialog.pos();
        // The caption is a widget of its own on the title bar, so each of the two has to work as a
        // handle.
        QWidget* handle =
            row.onCaption ? static_cast<QWidget*>(dialog.TitleLabel()) : dialog.TitlePanel();
        Drag(handle, QPoint(4, 10), QPoint(30, -15));
        EXPECT_EQ(dialog.pos(), before + QPoint(30, -15));
    }
}

TEST(DialogFormTest, DraggingTheBodyDoesNotMoveTheWindow) {
    TfrmKDDialogForm dialog(nullptr, QSize(404, 112));
    dialog.show();
    const QPoint before = dialog.pos();
    Drag(dialog.ClientArea(), QPoint(50, 30), QPoint(30, 15));
    EXPECT_EQ(dialog.pos(), before);
}

TEST(DialogFormTest, OnlyItsOwnButtonsEndIt) {
    TfrmKDDialogForm dialog(nullptr, QSize(404, 112));
    dialog.setObjectName(u"probe"_s);
    bool openAfterwards = false;
    ModalScript script;
    script.Then(u"probe"_s, [&](QWidget* shown) {
        // Escape and close() must both leave the dialog open; done(7) then ends exec() with that
        // code.
        QTest::keyClick(shown, Qt::Key_Escape);
        shown->close();
        openAfterwards = shown->isVisible();
        static_cast<QDialog*>(shown)->done(7);
    });
    EXPECT_EQ(dialog.exec(), 7);
    EXPECT_TRUE(openAfterwards);
}

}  // namespace
}  // namespace kd
