/*
 * Runs the same checks on both copies of the viewer pane, over a folder of real picture and setup
 * files. A test prepares stored state or pictures, has the pane read them through
 * ResetAtTestStart, or through InitialDisplay and PutSetZuShiagariFileCmb, and then clicks,
 * chooses or calls SetDrawZSImage. What happened is read back from the setup file, the log, the
 * icons and the size of the picture shown. Order matters: the reset overwrites the stored kind,
 * number, mode and zoom, so a test that wants other values sets them afterwards and draws again.
 */
#include "practical/viewer/viewer_pane.h"

#include "practical/viewer/icon_button.h"
#include "practical/viewer/picture_view.h"
#include "viewer_test_folder.h"

#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImageWriter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Makes a one-coloured picture of the given size as file content. Tests recognise a picture by its
// size alone, so those that compare pictures give each a different one. A failed write is
// recorded, and the function still returns what the buffer holds.
QByteArray Encoded(const QSize& size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, format).write(image));
    return buffer.data();
}

// A wheel message as the window system delivers it: to the control under the point, passed on to
// the controls around it until one takes it.
void SendWheel(QWidget* control, QPoint position, int delta) {
    QWidget* window = control->window();
    const QPoint inWindow = control->mapTo(window, position);
    // Finds the innermost child at the point, which may be a child of the control or something
    // lying over it. The position is then mapped again, since the event must carry the receiver's
    // own coordinates.
    QWidget* target = window->childAt(inWindow);
    // Leaves only this helper when it fails; the calling test goes on.
    ASSERT_NE(target, nullptr);
    const QPointF local = target->mapFrom(window, QPointF(inWindow));
    // The delta is an angle, 120 for one notch of a common wheel. A negative one scrolls down.
    QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marks the event as coming from the window system, which an event built by the program is
    // not.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
}

// One viewer pane of either copy in a window of its own, with the picture area as designed.
class ViewerPaneTest : public testing::TestWithParam<ViewerCopy> {
protected:
    ViewerPaneTest() {
        window_.resize(kPaneSize);
        // The window is the pane's parent and deletes it, so the fixture must not.
        pane_ = new ViewerPane(&window_, GetParam(), ViewerTestFolder::kPart, 96);
        pane_->setGeometry(QRect(QPoint(0, 0), kPaneSize));
    }

    // The copy's log line of an action.
    QString Line(const QString& action) const { return ViewerLogText(GetParam(), action); }
    void Click(const QString& icon) const { QTest::mouseClick(Icon(*pane_, icon), Qt::LeftButton); }
    QSize PictureSize() const { return Picture(*pane_)->size(); }
    QScrollBar* VerticalBar() const { return pane_->PictureArea()->verticalScrollBar(); }

    // Declared before the window, so the files exist when the pane is built and are still there
    // when it is destroyed.
    ViewerTestFolder folder_;
    QWidget window_;
    ViewerPane* pane_ = nullptr;
};

// The copy's name becomes the end of the test name, so that a failure or a filter can point at one
// copy.
INSTANTIATE_TEST_SUITE_P(BothCopies, ViewerPaneTest,
                         testing::Values(ViewerCopy::Detached, ViewerCopy::Embedded),
                         [](const testing::TestParamInfo<ViewerCopy>& info) {
                             return info.param == ViewerCopy::Detached ? "Detached" : "Embedded";
                         });

TEST_P(ViewerPaneTest, TheTestStartShowsTheFirstSampleFittedToTheWindow) {
    // Values other than those the reset writes, so that the checks below can see each of them
    // replaced.
    folder_.SetState(u"図・仕上り名称"_s, u"図"_s);
    folder_.SetState(u"表示番号"_s, u"1"_s);
    folder_.SetState(u"表示方法"_s, u"WINDOW"_s);
    folder_.SetState(u"倍率"_s, u"50"_s);
    pane_->ResetAtTestStart();

    EXPECT_EQ(folder_.State(u"図・仕上り名称"_s), u"仕上り見本"_s);
    EXPECT_EQ(folder_.State(u"表示番号"_s), u"0"_s);
    EXPECT_EQ(folder_.State(u"表示方法"_s), u"PAGE"_s);
    EXPECT_EQ(folder_.State(u"倍率"_s), u"100"_s);
    QComboBox* kinds = List(*pane_, u"ShiagariKbnCmb"_s);
    ASSERT_EQ(kinds->count(), 2);
    EXPECT_EQ(kinds->itemText(0), u"仕上り見本"_s);
    EXPECT_EQ(kinds->itemText(1), u"図"_s);
    QComboBox* numbers = List(*pane_, u"ShiagariFileCmb"_s);
    ASSERT_EQ(numbers->count(), 2);
    EXPECT_EQ(numbers->itemText(1), u"仕上り見本2"_s);
    EXPECT_TRUE(pane_->ZSFilePath.endsWith(u"/system/2/html/s/mihon1.png"_s));
    EXPECT_EQ(pane_->ZSWidth, 960);
    EXPECT_EQ(pane_->ZSHeight, 600);
    // 960 × 600 in 359 × 258: width ratio 3740, height ratio 4300, so 37 %.
    EXPECT_EQ(pane_->ZoomRtTypeWP, 37);
    // Fractions are cut off: 960 × 37 / 100 = 355.2 gives 355.
    EXPECT_EQ(PictureSize(), QSize(355, 222));
    EXPECT_EQ(Icon(*pane_, u"PageWindowImg"_s)->ImageFile(), u"pagewindow_off.png"_s);
    EXPECT_EQ(Icon(*pane_, u"Page1Img"_s)->ImageFile(), u"page1_on.png"_s);
}

TEST_P(ViewerPaneTest, ZoomButtonsGoOnFromTheFitAndStoreAFixedZoom) {
    pane_->ResetAtTestStart();
    struct Step {
        const char* icon;
        QString hint;
        QString zoom;
        QSize size;
    };
    // The steps run in order, each from the zoom before it. The first starts from the fitted 37 %,
    // not from the 100 which the reset stored, and so gives 47 and not 110.
    const Step steps[] = {
        {"ShiagariPlusImg", u"拡大"_s, u"47"_s, {451, 282}},
        {"ShiagariMinusImg", u"縮小"_s, u"37"_s, {355, 222}},
        {"ShiagariMinusImg", u"縮小"_s, u"27"_s, {259, 162}},
        {"Shiagari100Img", u"100%表示"_s, u"100"_s, {960, 600}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.icon);
        Click(QString::fromLatin1(step.icon));
        EXPECT_EQ(folder_.State(u"表示方法"_s), u"NONE"_s);
        EXPECT_EQ(folder_.State(u"倍率"_s), step.zoom);
        EXPECT_EQ(PictureSize(), step.size);
        // The click's line must be the last one in the log, not merely somewhere in it.
        EXPECT_TRUE(folder_.Log().endsWith(Line(step.hint + u"アイコンをクリック"_s) + u"\r\n"_s));
    }
    EXPECT_EQ(Icon(*pane_, u"PageWindowImg"_s)->ImageFile(), u"pagewindow_off.png"_s);
    EXPECT_EQ(Icon(*pane_, u"Page1Img"_s)->ImageFile(), u"page1_off.png"_s);
    // At 960 × 600 the picture is larger than the area both ways, so it is not centred but starts
    // at the corner.
    EXPECT_EQ(Picture(*pane_)->pos(), QPoint(0, 0));
    EXPECT_EQ(pane_->PictureArea()->ScrollPosition(), QPoint(0, 0));

    // Returning to the page fit works the percentage out anew and drops the fixed 100.
    Click(u"Page1Img"_s);
    EXPECT_EQ(folder_.State(u"表示方法"_s), u"PAGE"_s);
    EXPECT_EQ(PictureSize(), QSize(355, 222));
    EXPECT_EQ(Icon(*pane_, u"Page1Img"_s)->ImageFile(), u"page1_on.png"_s);
    EXPECT_TRUE(folder_.Log().contains(Line(u"ウィンドウサイズに合わせるアイコンをクリック"_s)));
}

TEST_P(ViewerPaneTest, FitToWidthOfATallPictureLeavesRoomForTheScrollBar) {
    folder_.WriteFile(u"system/2/html/s/mihon1.png"_s, Encoded({300, 1200}, "png"));
    pane_->ResetAtTestStart();
    // The window has to be shown, because isVisible() is false for a scroll bar whose window is
    // hidden.
    window_.show();
    Click(u"PageWindowImg"_s);

    EXPECT_EQ(folder_.State(u"表示方法"_s), u"WINDOW"_s);
    EXPECT_TRUE(folder_.Log().contains(Line(u"ウィンドウ幅に合わせるアイコンをクリック"_s)));
    PictureView* area = pane_->PictureArea();
    const int bar = area->VerticalBarWidth();
    // With a bar of no width, the two bounds below would hold even if no room were left for it.
    ASSERT_GT(bar, 0);
    // The largest whole percent whose width fits beside the scroll bar.
    const int percent = pane_->ZoomRtTypeWP;
    // With a bar 16 wide, for instance, 343 remain: 114 % gives 342 and fits, 115 % gives 345 and
    // does not. Fitting to the full 359 would choose 119 %, 357 wide, partly behind the bar.
    EXPECT_LE(percent * 300 / 100, 359 - bar);
    EXPECT_GT((percent + 1) * 300 / 100, 359 - bar);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_EQ(Icon(*pane_, u"PageWindowImg"_s)->ImageFile(), u"pagewindow_on.png"_s);
}

TEST_P(ViewerPaneTest, AZoomStepKeepsThePointInTheMiddleOfTheView) {
    pane_->ResetAtTestStart();
    folder_.SetState(u"表示方法"_s, u"NONE"_s);
    folder_.SetState(u"倍率"_s, u"200"_s);
    // Changing the setup file does not redraw anything by itself; this call makes the pane take up
    // the stored mode and zoom.
    pane_->SetDrawZSImage();
    window_.show();
    PictureView* area = pane_->PictureArea();
    ASSERT_EQ(PictureSize(), QSize(1920, 1200));
    area->SetScrollPosition(QPoint(500, 300));
    const QSize view = area->ViewSize();
    // The middle is measured in picture pixels at the old zoom: the scroll position plus half the
    // view.
    const QPointF middle(500 + view.width() / 2.0, 300 + view.height() / 2.0);

    Click(u"ShiagariPlusImg"_s);
    ASSERT_EQ(PictureSize(), QSize(2016, 1260));
    const QPoint scroll = area->ScrollPosition();
    // The middle moves by the ratio of the sizes, 2016 / 1920 = 1.05. A middle at 670 goes to
    // 703.5, and as scroll positions are whole pixels, half a pixel may be lost.
    EXPECT_NEAR(scroll.x() + view.width() / 2.0, middle.x() * 2016 / 1920, 0.5);
    EXPECT_NEAR(scroll.y() + view.height() / 2.0, middle.y() * 1260 / 1200, 0.5);

    // Unlike a zoom step, going to 100 % does not keep the middle but returns to the top left
    // corner.
    Click(u"Shiagari100Img"_s);
    EXPECT_EQ(area->ScrollPosition(), QPoint(0, 0));
    EXPECT_EQ(Picture(*pane_)->pos(), QPoint(0, 0));
}

TEST_P(ViewerPaneTest, ResizingRefitsButKeepsAFixedZoom) {
    pane_->ResetAtTestStart();
    // Qt holds back resize events of a hidden widget until it is shown, so the refit could not be
    // seen without this.
    window_.show();
    pane_->resize(719, 488);
    // 960 × 600 in 719 × 458: ratios 7490 and 7633, so 74 %.
    EXPECT_EQ(PictureSize(), QSize(710, 444));

    // One step on from the fitted 74 % makes a fixed 84 %: 960 × 84 / 100 = 806.4, cut to 806. The
    // pane then shrinks to half the width, and the picture must not.
    Click(u"ShiagariPlusImg"_s);
    ASSERT_EQ(PictureSize(), QSize(806, 504));
    pane_->resize(kPaneSize);
    EXPECT_EQ(PictureSize(), QSize(806, 504));
}

TEST_P(ViewerPaneTest, ChoosingAKindOrANumberStoresItAndShowsThatPicture) {
    pane_->ResetAtTestStart();
    window_.show();
    // A new kind refills the number list and starts at its first entry.
    Choose(List(*pane_, u"ShiagariKbnCmb"_s), 1);
    EXPECT_EQ(folder_.State(u"図・仕上り名称"_s), u"図"_s);
    EXPECT_EQ(folder_.State(u"表示番号"_s), u"0"_s);
    QComboBox* numbers = List(*pane_, u"ShiagariFileCmb"_s);
    EXPECT_EQ(numbers->itemText(0), u"図1"_s);
    EXPECT_EQ(numbers->currentIndex(), 0);
    EXPECT_EQ(pane_->FileNameList, QStringList({u"zu1.png"_s, u"zu2.png"_s}));
    EXPECT_TRUE(pane_->ZSFilePath.endsWith(u"/html/z/zu1.png"_s));
    EXPECT_TRUE(folder_.Log().contains(Line(u"表示内容の切り替え"_s)));

    Choose(numbers, 1);
    // The stored number counts from 0, while the names in the list count from 1, so the second
    // figure is stored as 1.
    EXPECT_EQ(folder_.State(u"表示番号"_s), u"1"_s);
    EXPECT_TRUE(pane_->ZSFilePath.endsWith(u"/html/z/zu2.png"_s));
    EXPECT_TRUE(folder_.Log().contains(Line(u"番号の切り替え"_s)));
}

TEST_P(ViewerPaneTest, EveryPictureFormatIsReadAndAFailedOneLeavesThePrevious) {
    // A 7 × 3 GIF.
    const QByteArray gif = QByteArray::fromHex(
        "47494638396107000300f00000ff000000000021f90400000000002c00000000070003000002048"
        "48fa905003b");
    const struct {
        QString file;
        QByteArray bytes;
    } files[] = {
        {u"a.png"_s, Encoded({30, 20}, "png")},
        {u"b.jpg"_s, Encoded({40, 25}, "jpeg")},
        {u"c.bmp"_s, Encoded({50, 30}, "bmp")},
        {u"d.gif"_s, gif},
        {u"e.png"_s, "no picture"},
    };
    // The setup keys count from 1, while NumberChange below counts from 0.
    for (int i = 0; i < 5; ++i) {
        folder_.SetSetup(u"図ファイル名称"_s, QString::number(i + 1), files[i].file);
        folder_.WriteFile(u"system/2/html/z/"_s + files[i].file, files[i].bytes);
    }
    // The sixth figure is named but missing.
    folder_.SetSetup(u"図ファイル名称"_s, u"6"_s, u"f.png"_s);
    // The kind is stored before the pane reads it, so that the number list is filled with the
    // figures.
    folder_.SetState(u"図・仕上り名称"_s, u"図"_s);
    pane_->InitialDisplay();
    pane_->PutSetZuShiagariFileCmb();

    struct Row {
        int number;
        QString file;
        QSize size;
    };
    // The order of the rows matters: the last two fail to bring a picture of their own and must
    // still show d.gif from the row before them.
    const Row rows[] = {{0, u"a.png"_s, {30, 20}}, {1, u"b.jpg"_s, {40, 25}},
                        {2, u"c.bmp"_s, {50, 30}}, {3, u"d.gif"_s, {7, 3}},
                        {4, u"d.gif"_s, {7, 3}},   {5, u"d.gif"_s, {7, 3}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        pane_->NumberChange(row.number);
        EXPECT_TRUE(pane_->ZSFilePath.endsWith(u"/html/z/"_s + row.file));
        EXPECT_EQ(QSize(pane_->ZSWidth, pane_->ZSHeight), row.size);
        // The pane's stored size and the picture really shown are checked separately, since a
        // failed read must leave both alone.
        EXPECT_EQ(Picture(*pane_)->Picture().size(), row.size);
    }
    // Content that cannot be decoded is logged by name, while a file that is not there is passed
    // over without a line.
    EXPECT_TRUE(folder_.Log().contains(Line(u"画像の読み込みに失敗：e.png"_s)));
    EXPECT_FALSE(folder_.Log().contains(u"f.png"_s));
}

TEST_P(ViewerPaneTest, APictureReplacedOnDiskIsReadAgainWhenShownAgain) {
    folder_.SetSetup(u"図ファイル名称"_s, u"1"_s, u"a.png"_s);
    folder_.SetState(u"図・仕上り名称"_s, u"図"_s);
    folder_.WriteFile(u"system/2/html/z/a.png"_s, Encoded({30, 20}, "png"));
    pane_->InitialDisplay();
    pane_->PutSetZuShiagariFileCmb();
    pane_->NumberChange(0);
    ASSERT_EQ(QSize(pane_->ZSWidth, pane_->ZSHeight), QSize(30, 20));

    folder_.WriteFile(u"system/2/html/z/a.png"_s, Encoded({40, 25}, "png"));
    // Neither the number nor the path has changed, so only the new size shows that the file was
    // read again.
    pane_->SetDrawZSImage();
    EXPECT_EQ(QSize(pane_->ZSWidth, pane_->ZSHeight), QSize(40, 25));
    EXPECT_EQ(Picture(*pane_)->Picture().size(), QSize(40, 25));

    // Made undecodable, it is not shown from what was read before.
    folder_.WriteFile(u"system/2/html/z/a.png"_s, "no picture");
    pane_->SetDrawZSImage();
    EXPECT_TRUE(folder_.Log().contains(Line(u"画像の読み込みに失敗：a.png"_s)));
}

TEST_P(ViewerPaneTest, RestoringSelectsTheStoredKindAndNumber) {
    struct Row {
        const char* name;
        QString kind;
        QString number;
        QString shownKind;
        int index;
        QString stored;
        QString file;
    };
    const Row rows[] = {
        {"figure 2", u"図"_s, u"1"_s, u"図"_s, 1, u"1"_s, u"zu2.png"_s},
        {"beyond the list: none selected, the first shown", u"図"_s, u"5"_s, u"図"_s, -1, u"-1"_s,
         u"zu1.png"_s},
        {"negative counts as 0", u"図"_s, u"-2"_s, u"図"_s, 0, u"0"_s, u"zu1.png"_s},
        {"not a number counts as 0", u"図"_s, u"x"_s, u"図"_s, 0, u"0"_s, u"zu1.png"_s},
        {"a kind that matches nothing changes no list", u"見本X"_s, u"1"_s, u"仕上り見本"_s, 1,
         u"1"_s, u"mihon2.png"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ViewerPane pane(nullptr, GetParam(), ViewerTestFolder::kPart, 96);
        pane.resize(kPaneSize);
        // The reset fills the lists with the samples, and the row's state is written over it
        // afterwards. The last row depends on this: its unknown kind leaves the sample list in
        // place, and number 1 picks the second sample from it.
        pane.ResetAtTestStart();
        folder_.SetState(u"図・仕上り名称"_s, row.kind);
        folder_.SetState(u"表示番号"_s, row.number);
        pane.SetDrawZSImage();
        EXPECT_EQ(List(pane, u"ShiagariKbnCmb"_s)->currentText(), row.shownKind);
        EXPECT_EQ(List(pane, u"ShiagariFileCmb"_s)->currentIndex(), row.index);
        EXPECT_EQ(List(pane, u"ShiagariFileCmb"_s)->count(), 2);
        EXPECT_EQ(folder_.State(u"表示番号"_s), row.stored);
        EXPECT_TRUE(pane.ZSFilePath.endsWith(u'/' + row.file));
    }
}

TEST_P(ViewerPaneTest, WithoutAPictureTheButtonsOnlyLog) {
    folder_.SetState(u"図・仕上り名称"_s, u"図"_s);
    // Removed before the pane first reads the folder. The reset is left out on purpose, as it
    // would store a mode and a zoom, and the checks for empty values could not tell whether a
    // button wrote them.
    QDir(folder_.Exam.FilePath(u"system/2/html/z"_s)).removeRecursively();
    pane_->InitialDisplay();
    pane_->PutSetZuShiagariFileCmb();
    pane_->SetDrawZSImage();
    Click(u"ShiagariPlusImg"_s);
    Click(u"PageWindowImg"_s);
    EXPECT_TRUE(pane_->ZSFilePath.isEmpty());
    EXPECT_TRUE(folder_.State(u"倍率"_s).isEmpty());
    EXPECT_TRUE(folder_.State(u"表示方法"_s).isEmpty());
    EXPECT_TRUE(folder_.Log().contains(Line(u"拡大アイコンをクリック"_s)));
    EXPECT_TRUE(folder_.Log().contains(Line(u"ウィンドウ幅に合わせるアイコンをクリック"_s)));
}

TEST_P(ViewerPaneTest, TheWheelScrollsOneLineWhereTheCopyAllowsAndNothingElse) {
    // 300 × 1200 at 100 %: centred across, higher than the area.
    folder_.WriteFile(u"system/2/html/s/mihon1.png"_s, Encoded({300, 1200}, "png"));
    pane_->ResetAtTestStart();
    // Only the mode is changed, as the reset has already stored a zoom of 100.
    folder_.SetState(u"表示方法"_s, u"NONE"_s);
    pane_->SetDrawZSImage();
    window_.show();
    PictureView* area = pane_->PictureArea();
    // Leaves a free strip left of the picture, so that x = 5 further down hits the area and not
    // the picture.
    ASSERT_GT(Picture(*pane_)->x(), 10);
    area->SetScrollPosition(QPoint(0, 0));

    SendWheel(Picture(*pane_), QPoint(50, 50), -120);
    // One notch moves the view by 24 pixels, in both copies when the pointer is over the picture.
    EXPECT_EQ(VerticalBar()->value(), 24);
    SendWheel(Picture(*pane_), QPoint(50, 50), 120);
    EXPECT_EQ(VerticalBar()->value(), 0);

    // Beside the picture and over the scroll bar only the embedded copy scrolls. Its positions add
    // up, 24 and then 48, while the detached one stays at 0.
    const bool anywhere = GetParam() == ViewerCopy::Embedded;
    SendWheel(area->viewport(), QPoint(5, 100), -120);
    EXPECT_EQ(VerticalBar()->value(), anywhere ? 24 : 0);
    SendWheel(VerticalBar(), QPoint(5, 100), -120);
    EXPECT_EQ(VerticalBar()->value(), anywhere ? 48 : 0);

    QComboBox* numbers = List(*pane_, u"ShiagariFileCmb"_s);
    // A combo box by itself steps through its entries on the wheel, and this notch would lead to
    // the second one. The choice must stay, or scrolling would switch the picture.
    SendWheel(numbers, QPoint(5, 5), -120);
    EXPECT_EQ(numbers->currentIndex(), 0);
}

}  // namespace
}  // namespace kd
