/*
 * Exercises TplButton from outside: it sets properties, sends mouse, key, enter and leave events,
 * and reads the outcome from grabbed pixels, signal spies and the state of the surrounding dialog.
 * TplButtonTest places the button at 10,10 on a red window, for painting, focus and clicks;
 * TplButtonDialogTest places one in a QDialog beside a text box, to follow a click from OnClick to
 * the modal result that closes the dialog. HasFocus runs through many tests as a switch: with it
 * off, the button loses the pressed offset, the focus mark, the disabled look and its role as a
 * dialog key.
 */
#include "controls/tpl_button.h"

#include "pixels.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
using test::BoundsOf;
using test::CountOf;
using test::Grab;
using test::Is;
using test::Near;
using test::PixelAt;
namespace {

const QColor kBehind(0xFF, 0x00, 0x00);
const QColor kOrange(0xFF, 0x66, 0x00);
const QColor kBlue(0x2F, 0x55, 0x98);
const QColor kOutline(0x75, 0x75, 0x75);
const QColor kFocusDot(0x20, 0x20, 0x20);
const QColor kCaption(0x00, 0xC0, 0x00);

// A button on a red window, so that whatever the button does not cover shows red.
class TplButtonTest : public testing::Test {
protected:
    // Positions and colours in the tests rest on this setup. With the gradient off the background
    // is one exact colour, which lets single pixels be compared without a tolerance.
    TplButtonTest() : button_(&host_) {
        host_.resize(200, 100);
        QPalette palette = host_.palette();
        palette.setColor(QPalette::Window, kBehind);
        host_.setPalette(palette);
        host_.setAutoFillBackground(true);
        button_.move(10, 10);
        button_.SetGradation(false);
        button_.SetColor(kBlue);
    }

    // A solid square caption, so that the caption's pixels have exactly its colour.
    void UseSquareCaption() {
        QFont font = button_.font();
        font.setPixelSize(20);
        button_.setFont(font);
        button_.CaptionA().SetCaption(u"■"_s);
        button_.SetFontColor(kCaption);
    }

    void ShowActive() {
        host_.show();
        host_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host_));
    }

    // The window is declared before its child, so the button is destroyed first and the window
    // does not delete a member.
    QWidget host_;
    TplButton button_;
};

// Later tests count on these values without setting them: the size of 75 × 26 for centring and
// edges, diameter 7 for the corners, the picture's left of 10, and HasFocus being on.
TEST_F(TplButtonTest, CreatedWithTheDesignDefaults) {
    EXPECT_EQ(button_.size(), QSize(75, 26));
    EXPECT_TRUE(button_.TabStop());
    EXPECT_EQ(button_.RoundDiameter(), 7);
    EXPECT_EQ(button_.CaptionLineSpace(), 4);
    EXPECT_EQ(button_.Image().Left(), 10);
    EXPECT_TRUE(button_.HasFocus());
}

TEST_F(TplButtonTest, RoundedCornersShowWhatLiesBehind) {
    button_.SetButtonStyle(TplButtonStyle::bsRoundRect);
    button_.SetColor(kOrange);
    struct Pixel {
        const char* name;
        int x, y;  // in the button
        QColor expected;
    };
    // Diameter 7 cuts 2 pixels off the ends of the first and last row and 1 off the second and
    // last but one; the outline runs along the cut.
    const auto check = [&](int width, int height) {
        const Pixel pixels[] = {
            {"corner", 0, 0, kBehind},
            {"beside the corner", 1, 0, kBehind},
            {"below the corner", 0, 1, kBehind},
            {"top row starts", 2, 0, kOutline},
            {"second row starts", 1, 1, kOutline},
            {"third row starts", 0, 2, kOutline},
            {"inside the corner", 1, 2, kOrange},
            {"bottom-right corner", width - 1, height - 1, kBehind},
            {"beside the bottom-right corner", width - 2, height - 1, kBehind},
            {"bottom row ends", width - 3, height - 1, kOutline},
            {"right side", width - 1, height / 2, kOutline},
            {"inside", width / 2, height / 2, kOrange},
        };
        // The window is grabbed, not the button, because the cut corners must show the red behind
        // it; the button's position of 10,10 is therefore added to the pixel's own.
        const QImage image = Grab(host_);
        for (const Pixel& pixel : pixels) {
            SCOPED_TRACE(pixel.name);
            EXPECT_EQ(PixelAt(image, 10 + pixel.x, 10 + pixel.y), pixel.expected);
        }
    };
    {
        SCOPED_TRACE("75 x 26");
        check(75, 26);
    }
    button_.resize(100, 40);
    {
        SCOPED_TRACE("after resizing to 100 x 40");
        check(100, 40);
        // Pixel 74,25 was the cut bottom-right corner at 75 × 26 and lies inside at 100 × 40. A
        // shape kept from the old size would leave it red.
        EXPECT_EQ(PixelAt(Grab(host_), 10 + 74, 10 + 25), kOrange) << "old corner";
    }
    button_.SetButtonStyle(TplButtonStyle::bsFlatNoFrame);
    EXPECT_EQ(PixelAt(Grab(host_), 10, 10), kOrange) << "a rectangular style fills its corners";
}

TEST_F(TplButtonTest, GradientRows) {
    button_.SetButtonStyle(TplButtonStyle::bsFlatNoFrame);
    button_.SetGradation(true);
    const QImage image = Grab(button_);
    // White to silver over 26 rows: row 13 is 255 + 13 × (−63) div 25 = 223.
    EXPECT_EQ(PixelAt(image, 30, 0), QColor(255, 255, 255));
    // 13 × (−63) = −819, and dividing by 25 gives −32.76, which is cut towards zero to −32.
    // Rounding down to −33 would give 222. The last row gets the full −63, so 192.
    EXPECT_EQ(PixelAt(image, 30, 13), QColor(223, 223, 223));
    EXPECT_EQ(PixelAt(image, 30, 25), QColor(192, 192, 192));
    EXPECT_EQ(PixelAt(image, 0, 13), PixelAt(image, 74, 13)) << "each row is one colour";
}

TEST_F(TplButtonTest, ParentColorFollowsTheParent) {
    button_.SetButtonStyle(TplButtonStyle::bsFlatNoFrame);
    button_.SetParentColor(true);
    EXPECT_EQ(PixelAt(Grab(button_), 30, 13), kBehind);
    // The window's palette changes while ParentColor is on, and the button has to pick up the new
    // colour without another call.
    QPalette palette = host_.palette();
    palette.setColor(QPalette::Window, kOrange);
    host_.setPalette(palette);
    EXPECT_EQ(PixelAt(Grab(button_), 30, 13), kOrange);

    // Setting a colour of its own ends ParentColor. It is switched on again below because the
    // gradient has to end it separately.
    button_.SetColor(kBlue);
    EXPECT_FALSE(button_.ParentColor());
    EXPECT_EQ(PixelAt(Grab(button_), 30, 13), kBlue);
    button_.SetParentColor(true);
    button_.SetGradation(true);
    EXPECT_FALSE(button_.ParentColor()) << "the gradient switches ParentColor off";
}

TEST_F(TplButtonTest, DisabledCaptionIsEngraved) {
    button_.SetButtonStyle(TplButtonStyle::bsFlatNoFrame);
    UseSquareCaption();
    button_.setEnabled(false);
    // The Active group is named because the button is disabled at this point, yet the engraving is
    // expected in the active colours.
    const QColor highlight = button_.palette().color(QPalette::Active, QPalette::Light);
    const QColor shadow = button_.palette().color(QPalette::Active, QPalette::Dark);

    const QImage image = Grab(button_);
    EXPECT_EQ(CountOf(image, Is(kCaption)), 0);
    const QRect shadowBounds = BoundsOf(image, Is(shadow));
    // Right and bottom edges are compared, as this is where a copy shifted right and down shows
    // past the other one.
    const QRect highlightBounds = BoundsOf(image, Near(highlight, 24));
    ASSERT_FALSE(shadowBounds.isEmpty());
    ASSERT_FALSE(highlightBounds.isEmpty());
    // The highlight copy lies one pixel right of and below the shadow copy.
    EXPECT_EQ(highlightBounds.right(), shadowBounds.right() + 1);
    EXPECT_EQ(highlightBounds.bottom(), shadowBounds.bottom() + 1);

    button_.SetHasFocus(false);
    const QImage plain = Grab(button_);
    EXPECT_GT(CountOf(plain, Is(kCaption)), 0) << "HasFocus off: the normal font colour";
    EXPECT_EQ(CountOf(plain, Is(shadow)), 0);
}

TEST_F(TplButtonTest, PressedOffsetMovesTheCaption) {
    button_.SetButtonStyle(TplButtonStyle::bsFlatNoFrame);
    UseSquareCaption();
    // A fixed top takes the caption out of vertical centring, so the press is the one thing that
    // moves it between the grabs.
    button_.SetCaptionTop(3);
    const QRect released = BoundsOf(Grab(button_), Is(kCaption));
    ASSERT_FALSE(released.isEmpty());

    QTest::mousePress(&button_, Qt::LeftButton, {}, QPoint(5, 5));
    // The offset is one pixel both ways and must be gone after the release, or repeated presses
    // would let the caption wander.
    EXPECT_EQ(BoundsOf(Grab(button_), Is(kCaption)), released.translated(1, 1));
    QTest::mouseRelease(&button_, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(BoundsOf(Grab(button_), Is(kCaption)), released);

    button_.SetHasFocus(false);
    QTest::mousePress(&button_, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(BoundsOf(Grab(button_), Is(kCaption)), released) << "no offset without HasFocus";
    QTest::mouseRelease(&button_, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(TplButtonTest, CaptionTopMovesTheCaptionAndStopsCentring) {
    button_.SetButtonStyle(TplButtonStyle::bsFlatNoFrame);
    UseSquareCaption();
    button_.SetCaptionTop(3);
    EXPECT_FALSE(button_.CaptionVertCenter());
    const QRect atThree = BoundsOf(Grab(button_), Is(kCaption));
    // From 3 to 5 the caption moves down by exactly 2 and not sideways, so the top is taken in
    // pixels.
    button_.SetCaptionTop(5);
    EXPECT_EQ(BoundsOf(Grab(button_), Is(kCaption)), atThree.translated(0, 2));
}

TEST_F(TplButtonTest, LeavingEndsThePressedLook) {
    button_.SetButtonStyle(TplButtonStyle::bsFlatNoFrame);
    UseSquareCaption();
    const QRect released = BoundsOf(Grab(button_), Is(kCaption));
    QSignalSpy entered(&button_, &TplButton::OnMouseEnter);
    QSignalSpy left(&button_, &TplButton::OnMouseLeave);

    // The events are sent by hand, so the test does not depend on where the real pointer is.
    // Position 4,6 in the button is 14,16 in the window, and the signal's third argument has to
    // carry the former.
    QEnterEvent enter(QPointF(4, 6), QPointF(14, 16), QPointF(14, 16));
    QCoreApplication::sendEvent(&button_, &enter);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(2).toPoint(), QPoint(4, 6));

    QTest::mousePress(&button_, Qt::LeftButton, {}, QPoint(5, 5));
    // The leave arrives with the mouse button still down. The caption must return to its released
    // place at once, without waiting for the release.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button_, &leave);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(BoundsOf(Grab(button_), Is(kCaption)), released);
    QTest::mouseRelease(&button_, Qt::LeftButton, {}, QPoint(5, 5));
}

TEST_F(TplButtonTest, RoundedFocusMarkIsDotted) {
    button_.SetButtonStyle(TplButtonStyle::bsRoundRect);
    ShowActive();
    // Activating the window may already have given the button the focus, so it is taken away
    // before the unmarked background is checked.
    button_.clearFocus();
    // Without the focus the row at y 2 is plain background.
    EXPECT_EQ(PixelAt(Grab(button_), 3, 2), kBlue);
    button_.setFocus();
    ASSERT_TRUE(button_.hasFocus());
    const QImage image = Grab(button_);
    // Diameter 5 on columns 2 … 72 leaves out one pixel at each end of the row at y 2; the dots
    // start at its left end and skip every other pixel.
    EXPECT_EQ(PixelAt(image, 2, 2), kBlue);
    // The outline starts at 3,2: point 0 has a dot, point 1 at x 4 has none, point 2 at x 5 has
    // one again.
    EXPECT_EQ(PixelAt(image, 3, 2), kFocusDot);
    EXPECT_EQ(PixelAt(image, 4, 2), kBlue);
    EXPECT_EQ(PixelAt(image, 5, 2), kFocusDot);
    // Walking on around the outline the left side comes last, up to its top at y 3, which falls
    // between two dots.
    EXPECT_EQ(PixelAt(image, 2, 4), kFocusDot);
    // The outline has 69 + 20 + 69 + 20 = 178 points. The last, number 177 at 2,3, is odd and
    // stays blue, and number 176 at 2,4 gets a dot; the even total lets the pattern close without
    // two dots side by side.
    EXPECT_EQ(PixelAt(image, 2, 3), kBlue);

    button_.SetHasFocus(false);
    EXPECT_EQ(PixelAt(Grab(button_), 3, 2), kBlue) << "no mark without HasFocus";
}

TEST_F(TplButtonTest, RectangularFocusMarkInvertsEveryOtherPixel) {
    button_.SetButtonStyle(TplButtonStyle::bsFlatNoFrame);
    ShowActive();
    button_.setFocus();
    ASSERT_TRUE(button_.hasFocus());
    const QImage image = Grab(button_);
    // The mark inverts what lies below it, so blue 2F, 55, 98 becomes D0, AA, 67.
    const QColor inverted(0xFF - 0x2F, 0xFF - 0x55, 0xFF - 0x98);
    EXPECT_EQ(PixelAt(image, 2, 2), inverted);
    EXPECT_EQ(PixelAt(image, 3, 2), kBlue);
    EXPECT_EQ(PixelAt(image, 4, 2), inverted);
    EXPECT_EQ(PixelAt(image, 2, 4), inverted);
    // The inverted pixels checked here have an even sum of x and y. The corner itself, 72,23, has
    // an odd one, so the pixel above it is taken.
    EXPECT_EQ(PixelAt(image, 72, 22), inverted) << "bottom-right of columns 2 … 72, rows 2 … 23";
    EXPECT_EQ(PixelAt(image, 1, 1), kBlue);
    EXPECT_EQ(PixelAt(image, 10, 10), kBlue);
}

TEST_F(TplButtonTest, MouseClicks) {
    QSignalSpy clicks(&button_, &TplButton::OnClick);
    ShowActive();

    QTest::mouseClick(&button_, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(button_.hasFocus()) << "a press takes the focus";

    QTest::mouseClick(&button_, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1) << "other buttons do nothing";

    QTest::mousePress(&button_, Qt::LeftButton, {}, QPoint(5, 5));
    // x 120 lies beyond the button's width of 75, so the press started a click that the release
    // must not complete.
    QTest::mouseRelease(&button_, Qt::LeftButton, {}, QPoint(120, 5));
    EXPECT_EQ(clicks.count(), 1) << "released outside";

    QLineEdit other(&host_);
    // A child added to a window that is already visible stays hidden until shown, and a hidden
    // widget cannot take the focus.
    other.show();
    other.setFocus();
    button_.SetHasFocus(false);
    QTest::mouseClick(&button_, Qt::LeftButton, {}, QPoint(5, 5));
    // The click still counts; HasFocus decides about the focus, not about the mouse.
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_TRUE(other.hasFocus()) << "without HasFocus a press leaves the focus where it is";
}

TEST_F(TplButtonTest, DoubleClickClicksOnce) {
    QSignalSpy clicks(&button_, &TplButton::OnClick);
    QSignalSpy doubleClicks(&button_, &TplButton::OnDblClick);
    ShowActive();
    // Through the window system: press, release, press, double click, release.
    QTest::mouseDClick(host_.windowHandle(), Qt::LeftButton, {}, QPoint(15, 15));
    // Window position 15,15 is 5,5 in the button. Both presses are released there, but the second
    // pair reports OnDblClick and must not add another OnClick.
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(TplButtonTest, DefaultCaptionIsTheNameWhenFirstPlaced) {
    // Built without a parent, because being given one is the moment that takes the name over as
    // the caption; the name therefore has to be set before setParent.
    TplButton named;
    named.setObjectName(u"OkBtn"_s);
    named.setParent(&host_);
    EXPECT_EQ(named.CaptionA().Caption(), u"OkBtn"_s);
    named.setParent(nullptr);
    named.setObjectName(u"Other"_s);
    // The second placing comes with a new name, so a caption taken over again would read Other.
    named.setParent(&host_);
    EXPECT_EQ(named.CaptionA().Caption(), u"OkBtn"_s) << "only the first time";

    TplButton captioned;
    captioned.setObjectName(u"NextBtn"_s);
    captioned.CaptionA().SetCaption(u"≫"_s);
    captioned.setParent(&host_);
    EXPECT_EQ(captioned.CaptionA().Caption(), u"≫"_s) << "a caption given before stays";
}

TEST_F(TplButtonTest, AccessibleNameFollowsTheCaption) {
    button_.setToolTip(u"次へ"_s);
    EXPECT_EQ(button_.accessibleName(), u"次へ"_s) << "no caption: the hint";
    button_.CaptionA().SetCaption(u"試験"_s);
    button_.CaptionB().SetCaption(u"開始"_s);
    // The two captions are joined by a space, and once there is one the tool tip no longer counts.
    EXPECT_EQ(button_.accessibleName(), u"試験 開始"_s);
}

// A dialog with a text box and a button, shown and active.
class TplButtonDialogTest : public testing::Test {
protected:
    // The spy needs a finished dialog to connect to, and members are built in the order of their
    // declaration, so finished_ stands last.
    TplButtonDialogTest()
        : edit_(&dialog_), button_(&dialog_), finished_(&dialog_, &QDialog::finished) {
        dialog_.resize(200, 100);
        button_.move(10, 50);
        button_.CaptionA().SetCaption(u"ＯＫ"_s);
    }

    void ShowActive() {
        dialog_.show();
        dialog_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    }

    // Returns −1 while the dialog has not finished. A test that reopens the dialog adds further
    // entries, hence the last one.
    int FinishedWith() const { return finished_.isEmpty() ? -1 : finished_.last().at(0).toInt(); }

    QDialog dialog_;
    QLineEdit edit_;
    TplButton button_;
    QSignalSpy finished_;
};

TEST_F(TplButtonDialogTest, ClickHandsTheModalResultToTheDialog) {
    button_.SetModalResult(kModalResultOk);
    ShowActive();
    // The button has no handler here: the modal result alone makes the dialog finish with that
    // value and hide.
    QTest::mouseClick(&button_, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(FinishedWith(), kModalResultOk);
    EXPECT_FALSE(dialog_.isVisible());
}

TEST_F(TplButtonDialogTest, NoModalResultKeepsTheDialogOpen) {
    QSignalSpy clicks(&button_, &TplButton::OnClick);
    ShowActive();
    QTest::mouseClick(&button_, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_TRUE(finished_.isEmpty());
}

TEST_F(TplButtonDialogTest, ClickHandlerCanKeepTheDialogOpen) {
    button_.SetModalResult(kModalResultOk);
    // The handler runs within the click and resets the dialog's result. For this to keep the
    // dialog open, the button must hand over its result before emitting OnClick and look at it
    // again afterwards.
    QObject::connect(&button_, &TplButton::OnClick, &dialog_,
                     [this] { dialog_.setResult(kModalResultNone); });
    ShowActive();
    QTest::mouseClick(&button_, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dialog_.isVisible());
}

TEST_F(TplButtonDialogTest, EnterKey) {
    button_.SetModalResult(kModalResultOk);
    QSignalSpy clicks(&button_, &TplButton::OnClick);
    ShowActive();
    button_.setFocus();

    // The spy is not cleared, so the counts below run 1, 2, 3. The case that closes the dialog
    // comes last, since the earlier ones need it open.
    QTest::keyClick(&button_, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicks.count(), 1) << "with a modifier: the click runs";
    EXPECT_TRUE(dialog_.isVisible()) << "with a modifier: no modal result";

    button_.SetHasFocus(false);
    QTest::keyClick(&button_, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_TRUE(dialog_.isVisible()) << "without HasFocus Enter is no dialog key";

    button_.SetHasFocus(true);
    // Enter on the number pad carries KeypadModifier by nature. It must not be taken for a
    // modifier like Ctrl, or that key could not close a dialog.
    QTest::keyClick(&button_, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_EQ(FinishedWith(), kModalResultOk);
}

TEST_F(TplButtonDialogTest, EscapeClicksTheCancelButton) {
    struct Row {
        const char* name;
        bool cancel;
        bool enabled;
        bool hasFocus;
        Qt::KeyboardModifiers modifiers;
        bool clicks;
    };
    const Row rows[] = {
        {"cancel button", true, true, true, Qt::NoModifier, true},
        {"with Shift", true, true, true, Qt::ShiftModifier, false},
        {"with Ctrl", true, true, true, Qt::ControlModifier, false},
        {"not a cancel button", false, true, true, Qt::NoModifier, false},
        {"disabled", true, false, true, Qt::NoModifier, false},
        {"without HasFocus", true, true, false, Qt::NoModifier, false},
    };
    button_.SetModalResult(kModalResultCancel);
    QSignalSpy clicks(&button_, &TplButton::OnClick);
    ShowActive();
    // The text box has the focus, so Escape has to find its way to the button from another
    // control.
    edit_.setFocus();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Spy and button outlive a row: the old clicks are dropped and the three properties set
        // anew, so that no row inherits from the one before.
        clicks.clear();
        button_.SetCancel(row.cancel);
        button_.setEnabled(row.enabled);
        button_.SetHasFocus(row.hasFocus);
        QTest::keyClick(&edit_, Qt::Key_Escape, row.modifiers);
        EXPECT_EQ(clicks.count(), row.clicks ? 1 : 0);
        if (row.clicks)
            EXPECT_EQ(FinishedWith(), kModalResultCancel);
        // The dialog itself closes on a plain Escape nobody took.
        if (!dialog_.isVisible()) {
            // Later rows need a visible, active dialog with the focus back in the text box;
            // otherwise a missing click would prove nothing about the button.
            ShowActive();
            edit_.setFocus();
        }
    }
}

// A magenta 8 × 8 bitmap with a blue 4 × 4 centre; magenta is the colour of its bottom-left pixel.
QPixmap Bitmap() {
    // RGB32 has no alpha channel, so a pixel can become transparent only through its colour.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0x00, 0xFF));
    for (int y = 2; y < 6; ++y) {
        for (int x = 2; x < 6; ++x)
            image.setPixelColor(x, y, QColor(0x00, 0x00, 0xFF));
    }
    return QPixmap::fromImage(image);
}

TEST_F(TplButtonTest, Picture) {
    const QColor magenta(0xFF, 0x00, 0xFF);
    const QColor blue(0x00, 0x00, 0xFF);
    button_.SetButtonStyle(TplButtonStyle::bsFlatNoFrame);
    button_.Image().SetBitmap(Bitmap());

    // Left 10; centred vertically: (26 − 8) div 2 = 9.
    QImage image = Grab(button_);
    EXPECT_EQ(button_.Image().Top(), 9);
    EXPECT_EQ(BoundsOf(image, Is(magenta)), QRect(10, 9, 8, 8));
    // The blue centre starts 2 pixels inside the bitmap: 10 + 2 = 12 and 9 + 2 = 11.
    EXPECT_EQ(BoundsOf(image, Is(blue)), QRect(12, 11, 4, 4));

    // The press at 40,5 is beside the picture, which ends at column 17; pressing anywhere on the
    // button moves it.
    QTest::mousePress(&button_, Qt::LeftButton, {}, QPoint(40, 5));
    EXPECT_EQ(BoundsOf(Grab(button_), Is(blue)), QRect(13, 12, 4, 4)) << "pressed offset";
    QTest::mouseRelease(&button_, Qt::LeftButton, {}, QPoint(40, 5));

    button_.Image().SetTransParent(true);
    image = Grab(button_);
    EXPECT_EQ(CountOf(image, Is(magenta)), 0) << "the bottom-left colour is not drawn";
    EXPECT_EQ(BoundsOf(image, Is(blue)), QRect(12, 11, 4, 4));
    QTest::mousePress(&button_, Qt::LeftButton, {}, QPoint(40, 5));
    EXPECT_EQ(BoundsOf(Grab(button_), Is(blue)), QRect(12, 11, 4, 4))
        << "a transparent bitmap does not move when pressed";
    QTest::mouseRelease(&button_, Qt::LeftButton, {}, QPoint(40, 5));

    // Transparency goes off again because magenta has to be drawn for the outer bounds to be
    // measured.
    button_.Image().SetTransParent(false);
    button_.Image().SetHorzCenter(true);
    // (75 − 8) div 2 = 33.
    EXPECT_EQ(BoundsOf(Grab(button_), Is(magenta)), QRect(33, 9, 8, 8));
    // Centring overwrites the left position: Left reports 33 where the default was 10.
    EXPECT_EQ(button_.Image().Left(), 33);
}

TEST_F(TplButtonTest, DisabledPictureIsDimmedOnlyWithHasFocus) {
    const QColor blue(0x00, 0x00, 0xFF);
    button_.SetButtonStyle(TplButtonStyle::bsFlatNoFrame);
    button_.Image().SetBitmap(Bitmap());
    button_.setEnabled(false);
    // Dimming must change the blue pixels, so none has the exact colour. With HasFocus off the 4 ×
    // 4 centre comes back whole, 16 pixels, though the button is still disabled.
    EXPECT_EQ(CountOf(Grab(button_), Is(blue)), 0);
    button_.SetHasFocus(false);
    EXPECT_EQ(CountOf(Grab(button_), Is(blue)), 16);
}

TEST(TplBtnImageTest, OnlyBitmapsAndIconsAreTaken) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bmp = dir.filePath(u"a.bmp"_s);
    const QString png = dir.filePath(u"a.png"_s);
    const QString pngNamedBmp = dir.filePath(u"b.bmp"_s);
    ASSERT_TRUE(Bitmap().save(bmp, "BMP"));
    ASSERT_TRUE(Bitmap().save(png, "PNG"));
    // A PNG under a bitmap's name tells a check of the content from a check of the extension.
    ASSERT_TRUE(Bitmap().save(pngNamedBmp, "PNG"));

    TplBtnImage image;
    EXPECT_TRUE(image.LoadPicture(bmp));
    EXPECT_EQ(image.PictureKind(), TplPictureKind::Bitmap);
    EXPECT_EQ(image.Picture().size(), QSize(8, 8));
    // A refused file also clears what was loaded before: the kind goes from Bitmap to None and the
    // picture becomes null.
    EXPECT_FALSE(image.LoadPicture(png));
    EXPECT_EQ(image.PictureKind(), TplPictureKind::None);
    EXPECT_TRUE(image.Picture().isNull());
    EXPECT_FALSE(image.LoadPicture(pngNamedBmp)) << "the content decides, not the name";
}

}  // namespace
}  // namespace kd
