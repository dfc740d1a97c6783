/*
 * Computes the header's rectangles from sizes alone, without touching a widget. The band's right
 * side is built from the edge inwards: end button, clock label, then track, each step starting
 * from the left edge found before.
 */
#include "clock/test_header_layout.h"

namespace kd {
namespace {

// Top of a part of `height` centred in a row, rounded down as the toolkit's layouts do.
int CentredTop(int rowTop, int rowHeight, int height) {
    return rowTop + (rowHeight - height) / 2;
}

}  // namespace

TestHeaderGeometry LayOutTestHeader(const TestHeaderSizes& sizes) {
    TestHeaderGeometry geometry;
    const int width = sizes.Strip.width();
    geometry.TitleBar = QRect(0, 0, width, sizes.TitleBarHeight);
    geometry.Title =
        QRect(QPoint(sizes.Margin, CentredTop(0, sizes.TitleBarHeight, sizes.Title.height())),
              sizes.Title);
    geometry.Band =
        QRect(0, sizes.TitleBarHeight, width, sizes.Strip.height() - sizes.TitleBarHeight);

    // From here on positions are relative to the band, so the title bar's height is not added.
    const int rowTop = sizes.Padding;
    const int rowHeight = geometry.Band.height() - 2 * sizes.Padding;
    // A default QSize counts as empty, and the button's rectangle then stays null.
    if (!sizes.NotesButton.isEmpty()) {
        geometry.NotesButton =
            QRect(QPoint(sizes.Margin, CentredTop(rowTop, rowHeight, sizes.NotesButton.height())),
                  sizes.NotesButton);
    }
    const int endLeft = width - sizes.Margin - sizes.EndButton.width();
    geometry.EndButton = QRect(
        QPoint(endLeft, CentredTop(rowTop, rowHeight, sizes.EndButton.height())), sizes.EndButton);
    // Width 800, margin and spacing 8, a 100-pixel button and a 60-pixel label: endLeft 692,
    // labelLeft 624, and a 129-pixel track starts at 487.
    const int labelLeft = endLeft - sizes.Spacing - sizes.ClockLabelWidth;
    geometry.ClockLabel = QRect(labelLeft, rowTop, sizes.ClockLabelWidth, rowHeight);
    const int trackLeft = labelLeft - sizes.Spacing - sizes.Track.width();
    geometry.Track =
        QRect(QPoint(trackLeft, CentredTop(rowTop, rowHeight, sizes.Track.height())), sizes.Track);
    return geometry;
}

}  // namespace kd
