/*
 * Checks the separately opened notes window, a background window with the notes page in front of
 * it. ShowNotesWindow does not return until that window closes, so WhileOpen queues its checks
 * beforehand and they run from inside the call. Once it has returned, a test can read the part's
 * log or open the window again.
 */
#include "flow/notes_window.h"

#include "common/program_folder.h"
#include "common/text_codec.h"
#include "controls/tpl_button.h"
#include "fixtures/exam_folder_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <cstdlib>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kWindowTimeoutMs = 30000;

class NotesWindowTest : public testing::Test {
protected:
    void SetUp() override { SetProgramFolder(exam_.Path()); }

    QStringList Logged() const {
        QStringList texts;
        const QStringList lines = DecodeCp932(exam_.Bytes(u"system/1/log.txt"_s)).split(u"\r\n"_s);
        for (const QString& line : lines) {
            if (line.count(u'\t') == 2)
                texts << line.section(u'\t', 2);
        }
        return texts;
    }

    // Opens the notes window of part 1 over a test window and runs `use` on its notes page once
    // that is shown; the window is closed afterwards in any case.
    void WhileOpen(const std::function<void(TfrmKDBG0020&, TfrmKDTP0040&)>& use) {
        QWidget testWindow;
        QPointer<TfrmKDBG0020> open;
        // The zero timer cannot fire before an event loop runs, so the lambda starts inside
        // ShowNotesWindow. Queued after that blocking call, it would come too late.
        QTimer::singleShot(0, [&] {
            // A failed ASSERT leaves the lambda early. Without the guard the window would then
            // stay open and ShowNotesWindow would not return. The pointer is tested because it is
            // null if no window was opened or it is already freed.
            const auto closeAtEnd = qScopeGuard([&] {
                if (open)
                    open->close();
            });
            // The conditions are tested from left to right, so neither pointer is followed before
            // it is set.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return open && open->PriFrmKDTP0040 && open->PriFrmKDTP0040->isVisible(); },
                kWindowTimeoutMs));
            // The page in front carries the modality of the pair.
            EXPECT_TRUE(open->PriFrmKDTP0040->isModal());
            use(*open, *open->PriFrmKDTP0040);
        });
        ShowNotesWindow(&testWindow, u"1"_s, &open);
        EXPECT_TRUE(open.isNull()) << "freed when it returns";
    }

    static TplButton* Button(const QWidget& page, const QString& name) {
        return page.findChild<TplButton*>(name);
    }

    TestExamFolder exam_;
};

TEST_F(NotesWindowTest, PagesTurnWithinTheNotesAndCloseEndsTheWindow) {
    WhileOpen([&](TfrmKDBG0020& window, TfrmKDTP0040& page) {
        EXPECT_EQ(page.BuKbn, u"1"_s);
        EXPECT_EQ(page.ParentForm, &window);
        EXPECT_EQ(page.MaxIndexNo, 3);
        EXPECT_EQ(page.windowTitle(), u"受験のしおり[知識試験]"_s);
        EXPECT_TRUE(page.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(Button(page, u"BackBtn"_s)->isVisible());
        EXPECT_TRUE(Button(page, u"NextBtn"_s)->isVisible());
        // Clear of the logo and the footer, centred across the window.
        const QWidget* logo = window.findChild<QWidget*>(u"LogoPnl"_s);
        const QWidget* footer = window.findChild<QWidget*>(u"FooterPnl"_s);
        EXPECT_GT(page.y(), logo->geometry().bottom());
        EXPECT_LT(page.geometry().bottom(), footer->y());
        // The two terms are the free space to the left and to the right. An odd remainder cannot
        // be split evenly, for example 801 into 400 and 401, hence the tolerance of 1.
        EXPECT_LE(std::abs(page.x() - (window.width() - page.width() - page.x())), 1);

        // Page 1 is open, so three clicks ask for one page too many: 2, 3, and then no move.
        for (int click = 0; click < 3; ++click)
            QTest::mouseClick(Button(page, u"NextBtn"_s), Qt::LeftButton);
        EXPECT_EQ(page.IndexNo, 3) << "the last page stays";
        QTest::mouseClick(Button(page, u"BackBtn"_s), Qt::LeftButton);
        QTest::mouseClick(Button(page, u"BackBtn"_s), Qt::LeftButton);
        QTest::mouseClick(Button(page, u"BackBtn"_s), Qt::LeftButton);
        EXPECT_EQ(page.IndexNo, 1) << "the first page stays";

        EXPECT_FALSE(page.close()) << "only the close button ends the notes";
        QTest::mouseClick(Button(page, u"CloseBtn"_s), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    });
    // Three clicks went each way but only two lines each are logged, because a click that turns no
    // page writes nothing.
    EXPECT_EQ(Logged(), (QStringList{
                            u"KDTP0030：注意事項の確認：次頁ボタン押下"_s,
                            u"KDTP0030：注意事項の確認：次頁ボタン押下"_s,
                            u"KDTP0030：注意事項の確認：前頁ボタン押下"_s,
                            u"KDTP0030：注意事項の確認：前頁ボタン押下"_s,
                        }))
        << "nothing is logged on show";

    WhileOpen([&](TfrmKDBG0020&, TfrmKDTP0040& page) {
        EXPECT_EQ(page.IndexNo, 1) << "every opening starts at page 1";
    });
}

TEST_F(NotesWindowTest, SinglePageShowsOnlyTheCloseButton) {
    QDir notes(exam_.FilePath(u"system/1/html/c"_s));
    // Page 3 still exists, but the gap at 2 ends the count at 1, and with nothing to turn both
    // page buttons are hidden.
    ASSERT_TRUE(notes.remove(u"index2.html"_s));
    WhileOpen([&](TfrmKDBG0020&, TfrmKDTP0040& page) {
        EXPECT_EQ(page.MaxIndexNo, 1);
        EXPECT_FALSE(Button(page, u"BackBtn"_s)->isVisible());
        EXPECT_FALSE(Button(page, u"NextBtn"_s)->isVisible());
        EXPECT_TRUE(Button(page, u"CloseBtn"_s)->isVisible());
        EXPECT_EQ(Button(page, u"CloseBtn"_s)->CaptionA().Caption(), u"閉じる"_s);
    });
}

}  // namespace
}  // namespace kd
