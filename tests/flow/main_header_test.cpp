/*
 * Checks the step indicator and the images of the main window's header, partly by counting painted
 * pixels and partly through the child widgets. DrawStepHeader() turns part, screen number and the
 * presence of notes pages into a layout; circles, bars and brackets are then placed from it, and
 * the tests read the same layout to know where to look. Each test has a new exam folder and
 * header, so notes pages may be removed freely.
 */
#include "flow/main_header.h"

#include "common/program_folder.h"
#include "fixtures/exam_folder_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// A bar's centre is silver while its step is still ahead and navy once the bar is filled.
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kNavy(0x00, 0x00, 0x80);

QColor Rgb(quint32 rgb) {
    // Adds full opacity, because the constants hold only red, green and blue while image pixels
    // carry an alpha value as well.
    return QColor(QRgb(0xFF000000u | rgb));
}

// Compares exactly, so smoothed edge pixels aren't counted. The loops include right() and
// bottom(), which in a QRect are the last column and row inside it.
int Count(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixel(x, y) == color.rgb() ? 1 : 0;
        }
    }
    return count;
}

class MainHeaderTest : public testing::Test {
protected:
    MainHeaderTest() {
        SetProgramFolder(exam_.Path());
        // At 96 dpi nothing is scaled, so the tests can use design coordinates directly.
        header_.SetDpi(96);
        header_.resize(1000, 145);
    }

    // A part with this page has one step more. Without it in both parts the indicator falls from
    // eight steps to six.
    void RemoveNotes(int part) {
        ASSERT_TRUE(QFile::remove(exam_.FilePath(u"system/%1/html/c/index1.html"_s.arg(part))));
    }

    // Converts to a format without transparency, so pixels compare equal to the opaque colours
    // from Rgb().
    QImage Grab() { return header_.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    template <typename T>
    T* Child(const QString& name) {
        T* child = header_.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    TestExamFolder exam_;
    MainHeader header_;
};

TEST_F(MainHeaderTest, PaintsTheColoursOfTheStateAtCirclesAndBars) {
    struct Row {
        const char* name;
        bool notes;
        QString buKbn;
        int printKbn;
        // One colour for each circle from left to right; the length also fixes how many steps are
        // expected.
        QList<quint32> colors;
    };
    const Row rows[] = {
        {"part 1 start screen, both parts with notes",
         true,
         u"1"_s,
         30,
         {kStepBlue, kStepBlue, kStepBlue, kStepOrange, kStepGrey, kStepGrey, kStepLightOrange,
          kStepGrey}},
        {"part 2 examinee page, no notes",
         false,
         u"2"_s,
         20,
         {kStepBlue, kStepBlue, kStepBlue, kStepBlue, kStepLightOrange, kStepGrey}},
    };
    const QList<quint32> stepColors{kStepBlue, kStepGrey, kStepLightOrange, kStepOrange};
    // Rows with notes first: the notes pages are removed for good.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.notes) {
            RemoveNotes(1);
            RemoveNotes(2);
        }
        // The panel starts hidden and would be missing from the grabbed picture.
        header_.ShowIndicator(true);
        header_.DrawStepHeader(row.buKbn, row.printKbn);
        const QImage image = Grab();
        const StepHeaderLayout& layout = header_.Layout();
        // The layout counts from the panel's corner while the picture shows the whole header, so
        // this offset is added to every rectangle.
        const QPoint panel = layout.PanelRect.topLeft();
        ASSERT_EQ(layout.Circles.size(), row.colors.size());
        for (qsizetype k = 0; k < row.colors.size(); ++k) {
            SCOPED_TRACE(k + 1);
            // Below the ends of the part brackets, which share the grey.
            QRect disc = layout.Circles[k].Rect.translated(panel);
            disc.setTop(panel.y() + 65);
            // A lower limit is enough, since the step's digit and the smoothed edge take up part
            // of the circle. The loop below rules out the other step colours.
            EXPECT_GT(Count(image, disc, Rgb(row.colors[k])), 50);
            for (quint32 other : stepColors) {
                if (other != row.colors[k])
                    EXPECT_EQ(Count(image, disc, Rgb(other)), 0);
            }
            // Bars lie between circles, so the first circle has none and bar k - 1 leads to circle
            // k.
            if (k == 0)
                continue;
            const QRect bar = layout.Bars[k - 1].Rect.translated(panel);
            // Blue and orange steps have their bar filled. For light orange and grey ones it stays
            // silver, at least at its centre.
            const bool full = row.colors[k] == kStepBlue || row.colors[k] == kStepOrange;
            EXPECT_EQ(image.pixelColor(bar.center()), full ? kNavy : kSilver);
        }
    }
}

TEST_F(MainHeaderTest, DrawsPartNamesAndBracketsOverTheirCircles) {
    header_.ShowIndicator(true);
    header_.DrawStepHeader(u"1"_s, 20);
    const QImage image = Grab();
    const StepHeaderLayout& layout = header_.Layout();
    const QPoint panel = layout.PanelRect.topLeft();
    ASSERT_EQ(layout.Brackets.size(), 2);
    for (const Bracket& bracket : layout.Brackets) {
        // Points 0 and 3 are the feet of the bracket. The pixels checked are on both sides at
        // height 50 and in the middle of the top edge at height 40.
        const int p = bracket.Points[0].x();
        const int q = bracket.Points[3].x();
        EXPECT_EQ(image.pixelColor(panel + QPoint(p, 50)), Rgb(kBracketColor));
        EXPECT_EQ(image.pixelColor(panel + QPoint((p + q) / 2, 40)), Rgb(kBracketColor));
        EXPECT_EQ(image.pixelColor(panel + QPoint(q, 50)), Rgb(kBracketColor));
    }
    EXPECT_EQ(Child<QLabel>(u"BuName1Lbl"_s)->text(), u"知識試験"_s);
    EXPECT_EQ(Child<QLabel>(u"BuName2Lbl"_s)->text(), u"実技試験"_s);
    EXPECT_EQ(Child<QLabel>(u"MidashiTitle5Lbl"_s)->text(),
              u"試験情報の確認\n（実技再開時のみ）"_s);
    EXPECT_EQ(Child<QLabel>(u"Midashi8Lbl"_s)->text(), u"８"_s);
}

TEST_F(MainHeaderTest, RedrawingWithFewerStepsHidesTheRest) {
    // isHidden() is the panel's own state. The checks below on its children work although the
    // panel itself stays hidden.
    EXPECT_TRUE(Child<QWidget>(u"MidashiPnl"_s)->isHidden()) << "hidden until shown";
    header_.DrawStepHeader(u"1"_s, 20);
    EXPECT_FALSE(Child<QWidget>(u"MidashiEllipse8Lbl"_s)->isHidden());
    EXPECT_FALSE(Child<QWidget>(u"Gray7Pnl"_s)->isHidden());

    // Leaves six circles and five bars of the eight and seven drawn before. Widgets from the first
    // drawing must be hidden, or old steps would stay beside the new ones.
    RemoveNotes(1);
    RemoveNotes(2);
    header_.DrawStepHeader(u"1"_s, 20);
    EXPECT_FALSE(Child<QWidget>(u"MidashiEllipse6Lbl"_s)->isHidden());
    EXPECT_TRUE(Child<QWidget>(u"MidashiEllipse7Lbl"_s)->isHidden());
    EXPECT_TRUE(Child<QWidget>(u"Midashi8Lbl"_s)->isHidden());
    EXPECT_TRUE(Child<QWidget>(u"MidashiTitle7Lbl"_s)->isHidden());
    EXPECT_FALSE(Child<QWidget>(u"Gray5Pnl"_s)->isHidden());
    EXPECT_TRUE(Child<QWidget>(u"Gray6Pnl"_s)->isHidden());
}

TEST_F(MainHeaderTest, BandFollowsTheIndicator) {
    header_.DrawStepHeader(u"1"_s, 20);
    const StepHeaderLayout& layout = header_.Layout();
    const QWidget* title1 = Child<QWidget>(u"MidashiTitle1Lbl"_s);
    // The 1 is added because bottom() is the last row inside the rectangle, not the first one
    // below it.
    EXPECT_EQ(header_.IndicatorBottom(), layout.PanelRect.top() + title1->geometry().bottom() + 1);
    EXPECT_EQ(header_.BandHeight(), header_.IndicatorBottom());
    // Drawing replaces the height of 145 set by the fixture but leaves the width alone.
    EXPECT_EQ(header_.height(), header_.BandHeight());
    EXPECT_EQ(header_.width(), 1000);
    EXPECT_EQ(Child<QWidget>(u"MidashiPnl"_s)->geometry(), layout.PanelRect);
}

TEST_F(MainHeaderTest, FirstBarFillStaysInsideItsBar) {
    // A state in which the first bar is still empty, so every width measured below comes from
    // SetFirstBarFill().
    header_.DrawStepHeader(u"0"_s, 10);
    QWidget* fill = Child<QWidget>(u"Blue1Pnl"_s);
    const int width = header_.FirstBarWidth();
    EXPECT_EQ(width, Child<QWidget>(u"Gray1Pnl"_s)->width());
    EXPECT_EQ(fill->width(), 0);

    header_.SetFirstBarFill(width / 2);
    EXPECT_EQ(fill->width(), width / 2);
    // Values outside the bar are limited: ten pixels too many give the full width, and -3 gives 0.
    // The layout follows, so it agrees with the widget.
    header_.SetFirstBarFill(width + 10);
    EXPECT_EQ(fill->width(), width);
    EXPECT_EQ(header_.Layout().Bars[0].FillWidth, width);
    header_.SetFirstBarFill(-3);
    EXPECT_EQ(fill->width(), 0);
}

TEST_F(MainHeaderTest, ScalesWithTheDisplay) {
    // Set before drawing, because sizes and fonts are worked out then.
    header_.SetDpi(120);
    header_.resize(1600, 145);
    header_.DrawStepHeader(u"1"_s, 20);
    header_.DrawHeaderImages();
    // Both parts have notes: gap 105 becomes 131.
    EXPECT_EQ(Child<QWidget>(u"Gray1Pnl"_s)->width(), 135);
    EXPECT_EQ(Child<QWidget>(u"Gray1Pnl"_s)->height(), 5);
    EXPECT_EQ(Child<QWidget>(u"MidashiEllipse1Lbl"_s)->font().pixelSize(), 30);
    EXPECT_EQ(Child<QWidget>(u"MidashiTitle1Lbl"_s)->font().pixelSize(), 16);
    // The distance of 5 from the corner isn't scaled, unlike the image. The close button keeps the
    // same margin on the right: 1600 - 42 - 5 = 1553.
    EXPECT_EQ(Child<QWidget>(u"LogoPnl"_s)->geometry(), QRect(5, 5, 174, 38));
    EXPECT_EQ(Child<QLabel>(u"LogoImg"_s)->pixmap().size(), QSize(174, 38));
    // The demo close image is 120 × 120: 37.5 rounds to 38.
    EXPECT_EQ(Child<QWidget>(u"ClosePnl"_s)->geometry(), QRect(1600 - 42 - 5, 5, 42, 42));
}

// The image's white becomes transparent, yet the label still takes the click, as it belongs to the
// whole widget.
TEST_F(MainHeaderTest, CloseButtonIsSeeThroughAndClickable) {
    header_.DrawHeaderImages();
    QWidget* closePnl = Child<QWidget>(u"ClosePnl"_s);
    QLabel* closeImg = Child<QLabel>(u"CloseImg"_s);
    // Placed from the right edge of the header: 1000 - 34 - 5 = 961.
    EXPECT_EQ(closePnl->geometry(), QRect(1000 - 34 - 5, 5, 34, 34));
    EXPECT_EQ(closeImg->toolTip(), u"受験プログラムの終了"_s);
    EXPECT_EQ(closeImg->cursor().shape(), Qt::PointingHandCursor);

    const QImage pixels = closeImg->pixmap().toImage();
    EXPECT_EQ(pixels.pixelColor(3, 3).alpha(), 0) << "white corner of the image";
    EXPECT_EQ(pixels.pixelColor(17, 17).alpha(), 255) << "the cross in the middle";

    // Connected before the click, since a spy records only signals sent after it was made.
    QSignalSpy clicked(&header_, &MainHeader::CloseImgClicked);
    QTest::mouseClick(closeImg, Qt::LeftButton, {}, QPoint(17, 17));
    EXPECT_EQ(clicked.count(), 1);

    header_.SetCloseButtonVisible(false);
    EXPECT_TRUE(closePnl->isHidden());
}

}  // namespace
}  // namespace kd
