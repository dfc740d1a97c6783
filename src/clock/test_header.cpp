/*
 * Builds a test window's header as nested panels and keeps it arranged. The constructor creates
 * the parts, scaled to the given dpi; PlaceParts gathers their sizes, has LayOutTestHeader compute
 * the rectangles and applies them. Title changes, clock updates and resizes trigger that step
 * while placesParts_ is on. A left press on the clock label passes through an event filter and
 * leaves as ClockLabelClicked.
 */
#include "clock/test_header.h"

#include "clock/clock_display.h"
#include "clock/test_header_layout.h"
#include "common/rounding.h"
#include "controls/dialog_buttons.h"
#include "controls/tpl_button.h"
#include "controls/tpl_label.h"
#include "controls/widget_helpers.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Designed at 96 pixels per inch.
constexpr int kMargin = 8;
// With the default look at 96 dpi the band is 65 - 24 = 41 high, and 41 - 2 * 4 leaves a row of 33
// for the 31-pixel buttons.
constexpr int kPadding = 4;
constexpr int kSpacing = 8;
constexpr QSize kButtonSize(100, 31);
constexpr QSize kTrackSize(129, 24);

constexpr quint32 kTitleBlue = 0x2E75B6;
constexpr quint32 kEndOrange = 0xFF6600;

// fontPixels and size arrive already scaled; the parent owns the button.
TplButton* NewHeaderButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& hint, quint32 rgb, int fontPixels, const QSize& size) {
    auto* button = new TplButton(parent);
    StylePageButton(button, name, caption, hint, rgb, fontPixels);
    button->setAccessibleName(caption);
    button->resize(size);
    return button;
}

}  // namespace

TestHeader::TestHeader(QWidget* parent, const TestHeaderLook& look, int dpi)
    : QWidget(parent), dpi_(dpi) {
    setObjectName(look.StripName);
    setAccessibleName(look.StripName);
    FillBackground(this, Qt::white);
    setFixedHeight(Scaled(look.StripHeight));
    titleBarHeight_ = Scaled(look.TitleBarHeight);

    titleBar_ = NewPanel(this, u"MidashiTopPnl"_s, QColor(kTitleBlue));
    titleLbl_ = new TplLabel(titleBar_);
    titleLbl_->setObjectName(u"TitleLbl"_s);
    titleLbl_->setAccessibleName(u"TitleLbl"_s);
    SetFontPixels(titleLbl_, Scaled(look.TitlePixels), look.FontFamily);
    SetTextColor(titleLbl_, Qt::white);

    band_ = NewPanel(this, look.BandName, Qt::white);
    const QSize buttonSize(Scaled(kButtonSize.width()), Scaled(kButtonSize.height()));
    // Without this button tyuiBtn_ stays nullptr, which PlaceParts and callers of NotesButton()
    // have to check.
    if (look.NotesButton) {
        tyuiBtn_ = NewHeaderButton(band_, u"TyuiBtn"_s, u"注意事項"_s, u"注意事項を表示"_s,
                                   kTitleBlue, Scaled(look.ButtonPixels), buttonSize);
    }
    timeProgress1Pnl_ = NewPanel(band_, u"TimeProgress1Pnl"_s, kClockTrackColor);
    timeProgress1Pnl_->resize(Scaled(kTrackSize.width()), Scaled(kTrackSize.height()));
    // A child of the track, so its position counts from the track's corner and it is clipped
    // there. It starts with no width; ShowClock sets width and colour.
    timeProgress2Pnl_ = NewPanel(timeProgress1Pnl_, u"TimeProgress2Pnl"_s, kClockTrackColor);
    timeProgress2Pnl_->setGeometry(0, 0, 0, timeProgress1Pnl_->height());
    timeProgressLbl_ = NewLabel(band_, u"TimeProgressLbl"_s);
    SetFontPixels(timeProgressLbl_, Scaled(look.ClockPixels), look.FontFamily);
    SetTextColor(timeProgressLbl_, Qt::black);
    timeProgressLbl_->setCursor(Qt::PointingHandCursor);
    // QLabel has no signal for a plain click, so its mouse events are watched through eventFilter.
    timeProgressLbl_->installEventFilter(this);
    endBtn_ = NewHeaderButton(band_, u"EndBtn"_s, u"試験終了"_s, u"試験の終了"_s, kEndOrange,
                              Scaled(look.ButtonPixels), buttonSize);
}

int TestHeader::Scaled(int designed) const {
    return ScaleForDpi(designed, dpi_);
}

void TestHeader::SetTitle(const QString& title) {
    titleLbl_->setText(title);
    titleLbl_->setAccessibleName(title);
    if (placesParts_)
        PlaceParts();
}

void TestHeader::ShowClock(const ClockDisplay& display) {
    ApplyClockDisplay(display, timeProgressLbl_, timeProgress2Pnl_);
    // Placed after the text is set, because a longer text widens the label and pushes the track to
    // the left.
    if (placesParts_)
        PlaceParts();
}

void TestHeader::SetPlacesParts(bool placesParts) {
    // Only stores the choice: after turning it on, the parts stay where they are until the next
    // resize, text change or PlaceParts call.
    placesParts_ = placesParts;
}

void TestHeader::PlaceParts() {
    TestHeaderSizes sizes;
    sizes.Strip = size();
    sizes.TitleBarHeight = titleBarHeight_;
    sizes.Margin = Scaled(kMargin);
    sizes.Padding = Scaled(kPadding);
    sizes.Spacing = Scaled(kSpacing);
    sizes.Title = titleLbl_->size();
    // Left empty without the button, which the layout takes as a header that has none.
    if (tyuiBtn_)
        sizes.NotesButton = tyuiBtn_->size();
    sizes.Track = timeProgress1Pnl_->size();
    // The size hint follows the new text, while width() would still give the width set by the last
    // placement.
    sizes.ClockLabelWidth = timeProgressLbl_->sizeHint().width();
    sizes.EndButton = endBtn_->size();
    const TestHeaderGeometry geometry = LayOutTestHeader(sizes);
    titleBar_->setGeometry(geometry.TitleBar);
    titleLbl_->setGeometry(geometry.Title);
    band_->setGeometry(geometry.Band);
    if (tyuiBtn_)
        tyuiBtn_->setGeometry(geometry.NotesButton);
    // Only moves the track: the layout returns the size it was given, so the fill inside stays
    // valid.
    timeProgress1Pnl_->setGeometry(geometry.Track);
    timeProgressLbl_->setGeometry(geometry.ClockLabel);
    endBtn_->setGeometry(geometry.EndButton);
}

void TestHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (placesParts_)
        PlaceParts();
}

bool TestHeader::eventFilter(QObject* watched, QEvent* event) {
    if (watched == timeProgressLbl_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Q_EMIT ClockLabelClicked();
        // Consumes the press, so the label does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kd
