/*
 * Paints the lines of a QListWidget through one delegate. The view asks sizeHint for the extent of
 * a line and calls paint to draw it, and both measure with the option's font, so layout and
 * drawing agree. MakeOwnerDrawnList attaches the delegate and sets the palette from which paint
 * takes its background and text colours.
 */
#include "controls/owner_drawn_list.h"

#include <QListWidget>
#include <QPainter>

namespace kd {
namespace {

const QColor kSelectedLineColor(0x33, 0x99, 0xFF);
constexpr int kTextLeft = 5;
constexpr int kTextTop = 1;
// Room right of the widest line in the list's horizontal scroll extent.
constexpr int kExtentMargin = 10;

}  // namespace

ListLineDelegate::ListLineDelegate(int itemHeight, QObject* parent)
    : QStyledItemDelegate(parent), itemHeight_(itemHeight) {}

void ListLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = option.state & QStyle::State_HasFocus;
    // The view uses one painter for its lines, so pen and font must be put back at the end.
    painter->save();
    painter->fillRect(option.rect, option.palette.base());
    if (selected || focused) {
        painter->fillRect(option.rect, kSelectedLineColor);
        QPen pen(option.palette.color(QPalette::HighlightedText), 1, Qt::DotLine);
        painter->setPen(pen);
        // A one-pixel pen draws one pixel past the rectangle's width and height; the shrink keeps
        // the frame inside the line.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    const QVariant foreground = index.data(Qt::ForegroundRole);
    // A line that has the focus but is not selected gets the blue background with the normal text
    // colour.
    QColor textColor = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    if (foreground.isValid())
        textColor = foreground.value<QBrush>().color();
    painter->setFont(option.font);
    painter->setPen(textColor);
    // A font whose line is taller than the item (CJK fonts have a large leading) is centred, or
    // the next item's background would cut off the bottom of its glyphs.
    const int lineHeight = QFontMetrics(option.font).height();
    // In a 16-pixel item a 20-pixel line does not fit, so top is (16 - 20) / 2 = -2 and the
    // overhang is shared by both edges.
    const int top = kTextTop + lineHeight <= option.rect.height()
                        ? kTextTop
                        : (option.rect.height() - lineHeight) / 2;
    const QRect textRect(option.rect.left() + kTextLeft, option.rect.top() + top,
                         option.rect.width() - kTextLeft, lineHeight);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize ListLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const int textWidth =
        QFontMetrics(option.font).horizontalAdvance(index.data(Qt::DisplayRole).toString());
    // The margin covers the indent of 5 on the left and leaves 5 pixels after the text.
    return {textWidth + kExtentMargin, itemHeight_};
}

ListLineDelegate* MakeOwnerDrawnList(QListWidget* list, int itemHeight) {
    // The view does not take ownership of a delegate; the list as parent deletes it.
    auto* delegate = new ListLineDelegate(itemHeight, list);
    list->setItemDelegate(delegate);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    list->setPalette(palette);
    return delegate;
}

}  // namespace kd
