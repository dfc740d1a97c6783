/*
 * Builds the strip at the foot of a window. The constructor fixes height, margin and font from the
 * DPI, while PlaceAtBottom takes width and position from the parent, so it has to run again after
 * the parent is resized.
 */
#include "flow/footer_band.h"

#include "common/exam_files.h"
#include "common/rounding.h"
#include "controls/widget_helpers.h"
#include "flow/page_placement.h"

#include <QLabel>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kCaptionMargin = 8;
constexpr int kCaptionFont = 13;
const QColor kBandColor(0xF5, 0xF5, 0xF5);
const QColor kLineColor(0xC0, 0xC0, 0xC0);

}  // namespace

QString FooterCaption() {
    return ReadSystemInfo(kCommitteeNameKey);
}

FooterBand::FooterBand(QWidget* parent, int dpi)
    : QFrame(parent),
      line_(new QFrame(this)),
      caption_(NewLabel(this, u"FooterLbl"_s, FooterCaption())) {
    setObjectName(u"FooterPnl"_s);
    // The caption is read once, in the initializer list; a later change of the setting does not
    // reach an existing band.
    setAccessibleName(caption_->text());
    FillBackground(this, kBandColor);
    resize(width(), ScaleForDpi(kDesignedFooterHeight, dpi));
    margin_ = ScaleForDpi(kCaptionMargin, dpi);
    line_->setObjectName(u"Panel1"_s);
    line_->setAccessibleName(u"Panel1"_s);
    FillBackground(line_, kLineColor);
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetFontPixels(caption_, ScaleForDpi(kCaptionFont, dpi), u"メイリオ"_s);
}

void FooterBand::PlaceAtBottom() {
    const QWidget* parent = parentWidget();
    setGeometry(0, parent->height() - height(), parent->width(), height());
    line_->setGeometry(0, 0, width(), 1);
    // Starts one pixel down so that the caption leaves the line uncovered; with a margin of 8, a
    // band 1000 wide gives a caption 984 wide.
    caption_->setGeometry(margin_, 1, width() - 2 * margin_, height() - 1);
}

}  // namespace kd
