/*
 * Drives the separate sample window through a test host that owns both it and the embedded pane.
 * The tests set its bounds, click its dock button and drag its title and border, then read the
 * results from the geometry, the setup file, the log and the host's recorded calls. The two viewer
 * copies meet only through stored state here, so the last test switches back and forth between
 * them and expects each to take up what the other left.
 */
#include "practical/viewer/sample_window.h"

#include "controls/tpl_label.h"
#include "practical/viewer/icon_button.h"
#include "practical/viewer/picture_view.h"
#include "practical/viewer/viewer_pane.h"
#include "viewer_test_folder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The folder belongs to the fixture and the hosts are locals of the test bodies, so the files are
// there before a host is built and outlast it.
class SampleWindowTest : public testing::Test {
protected:
    QString Arrangement(const QString& key) const { return folder_.Setup(u"画面情報"_s, key); }
    void SetArrangement(const QString& key, const QString& value) const {
        folder_.SetSetup(u"画面情報"_s, key, value);
    }

    ViewerTestFolder folder_;
};

TEST_F(SampleWindowTest, ABorderlessOwnedWindowWithThePackagesCaptionAsText) {
    // Stored before the host is built, so that the window finds the caption when it is created.
    // The tags in it tell plain text from rich text.
    folder_.SetSetup(u"基本情報"_s, u"見本ボタン名"_s, u"<b>見本</b>"_s);
    ViewerTestHost host;
    TfrmKDSM0010* window = host.Detached;
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->parentWidget(), &host);
    EXPECT_EQ(window->size(), QSize(369, 324));
    auto* title = window->findChild<TplLabel*>(u"ShiagariTitleLbl"_s);
    EXPECT_EQ(title->text(), u"<b>見本</b>"_s);
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    // The border takes 5 on each side, 369 − 10 = 359. Of the height, 324 − 10 = 314, another 56
    // goes to the rest of the window's content.
    EXPECT_EQ(window->Viewer().PictureArea()->size(), QSize(359, 258));
    EXPECT_EQ(Icon(*window, u"ShiagariMimMaxImg"_s)->ImageFile(), u"ShitaBtn.png"_s);

    // grab() paints the window into a pixmap, so the colours can be read although it has not been
    // shown.
    const QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.pixel(2, 2), 0xFF454545u) << "border";
    EXPECT_EQ(shot.pixel(250, 8), 0xFF9DC3E6u) << "title bar";
    EXPECT_EQ(shot.pixel(100, 200), 0xFFC0C0C0u) << "picture area without a picture";
}

TEST_F(SampleWindowTest, SelfSizeMovesTheDockButtonAndKeepsTheSmallestSize) {
    ViewerTestHost host;
    TfrmKDSM0010* window = host.Detached;
    window->SetSelfSize(10, 20, 400, 300);
    EXPECT_EQ(window->geometry(), QRect(10, 20, 400, 300));
    // The button keeps its distance from the right side: 400 − 35 = 365.
    EXPECT_EQ(Icon(*window, u"ShiagariMimMaxImg"_s)->pos(), QPoint(365, 2));
    const TfrmKDSM0010::SelfSize self = window->GetSelfSize();
    EXPECT_EQ(self.Bounds, QRect(10, 20, 400, 300));
    // The sample size is the window without its border, 400 − 10 by 300 − 10.
    EXPECT_EQ(self.Sample, QSize(390, 290));
    EXPECT_EQ(window->Viewer().PictureArea()->size(), QSize(390, 234));

    // Both sides are below the minimum and are raised to it, each on its own.
    window->SetSelfSize(0, 0, 10, 10);
    EXPECT_EQ(window->size(), QSize(34, 80));
}

TEST_F(SampleWindowTest, SelfPositionFollowsTheOwnerAndTheArrangement) {
    ViewerTestHost host;
    host.setGeometry(100, 50, 371, 700);
    TfrmKDSM0010* window = host.Detached;
    SetArrangement(u"位置"_s, u"1"_s);
    SetArrangement(u"仕上り見本縦横"_s, u"1"_s);
    window->SetSelfPosition();
    // Beside the owner: x = 100 + 371 = 471, with the owner's top and height.
    EXPECT_EQ(window->geometry(), QRect(471, 50, 365, 700));

    // An arrangement of 0 gives no place of its own, so the window must stay where it was. Had it
    // followed the moved owner, x would be 371.
    SetArrangement(u"仕上り見本縦横"_s, u"0"_s);
    host.setGeometry(0, 0, 371, 700);
    window->SetSelfPosition();
    EXPECT_EQ(window->geometry(), QRect(471, 50, 365, 700));
}

TEST_F(SampleWindowTest, TheDockButtonStoresTheArrangementAndCallsTheOwner) {
    ViewerTestHost host;
    // Detached first, since the window has to be visible for the last check to show that the click
    // hid it.
    host.Detach();
    QTest::mouseClick(Icon(*host.Detached, u"ShiagariMimMaxImg"_s), Qt::LeftButton);
    EXPECT_TRUE(folder_.Log().contains(u"KDSM0010：ウィンドウを格納アイコンをクリック"_s));
    EXPECT_EQ(Arrangement(u"仕上り見本縦横"_s), u"0"_s);
    EXPECT_EQ(Arrangement(u"仕上り見本状況"_s), u"1"_s);
    EXPECT_EQ(Arrangement(u"移動後メイン横幅"_s), u"359"_s);
    EXPECT_EQ(Arrangement(u"移動後メイン縦幅"_s), u"288"_s);
    // Exactly one call, made with false.
    EXPECT_EQ(host.AlignStarts, QList<bool>({false}));
    EXPECT_FALSE(host.Detached->isVisible());
}

TEST_F(SampleWindowTest, PressingTheTitleDragsTheWindowAndTheBorderSizesIt) {
    ViewerTestHost host;
    TfrmKDSM0010* window = host.Detached;
    window->SetSelfSize(100, 100, 369, 324);
    window->show();
    for (const QString& name : {u"ShiagariTitlePnl"_s, u"ShiagariTitleLbl"_s}) {
        SCOPED_TRACE(name.toStdString());
        QWidget* title = window->findChild<QWidget*>(name);
        // Read anew in each round, because the first drag has already moved the window.
        const QPoint start = window->pos();
        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(title, QPoint(60, 40));
        // Positions are relative to the title, which has moved along by now, so this release lies
        // further out on the screen. The window must not follow it.
        QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(60, 40));
        EXPECT_EQ(window->pos(), start + QPoint(50, 30));
    }

    const QRect before = window->geometry();
    // The bottom-right corner of the border.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(367, 322));
    QTest::mouseMove(window, QPoint(397, 342));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(397, 342));
    EXPECT_EQ(window->geometry(), QRect(before.topLeft(), before.size() + QSize(30, 20)));
    // The picture area takes up the whole growth: 359 + 30 by 258 + 20.
    EXPECT_EQ(window->Viewer().PictureArea()->size(), QSize(389, 278));
}

TEST_F(SampleWindowTest, BothCopiesShareTheirStateThroughTheSetupFile) {
    ViewerTestHost host;
    host.show();
    host.Detach();
    TfrmKDSM0010* window = host.Detached;
    // Kind, number and zoom are all changed from their first values, so that a pane which ignored
    // the stored state would show up below.
    Choose(List(*window, u"ShiagariKbnCmb"_s), 1);
    Choose(List(*window, u"ShiagariFileCmb"_s), 1);
    QTest::mouseClick(Icon(*window, u"ShiagariPlusImg"_s), Qt::LeftButton);
    // 800 × 500 fitted into 359 × 258 at 44 %; one step more is 54 %.
    EXPECT_EQ(folder_.State(u"倍率"_s), u"54"_s);

    QTest::mouseClick(Icon(*window, u"ShiagariMimMaxImg"_s), Qt::LeftButton);
    ASSERT_FALSE(window->isVisible());
    ViewerPane* embedded = host.Embedded;
    EXPECT_EQ(List(*embedded, u"ShiagariKbnCmb"_s)->currentText(), u"図"_s);
    EXPECT_EQ(List(*embedded, u"ShiagariFileCmb"_s)->currentIndex(), 1);
    EXPECT_TRUE(embedded->ZSFilePath.endsWith(u"/html/z/zu2.png"_s));
    // 800 × 500 at the stored 54 %. Taken over as a fixed zoom, it leaves the page-fit icon off.
    EXPECT_EQ(Picture(*embedded)->size(), QSize(432, 270));
    EXPECT_EQ(Icon(*embedded, u"Page1Img"_s)->ImageFile(), u"page1_off.png"_s);

    // Now the other way round: the embedded copy changes the mode, and the window has to read it
    // when it is detached again.
    QTest::mouseClick(Icon(*embedded, u"PageWindowImg"_s), Qt::LeftButton);
    host.Detach();
    // Fitted to the width of 359: 44 %, and 220 high, lower than the area.
    EXPECT_EQ(Picture(*window)->size(), QSize(352, 220));
    EXPECT_EQ(Icon(*window, u"PageWindowImg"_s)->ImageFile(), u"pagewindow_on.png"_s);
}

}  // namespace
}  // namespace kd
