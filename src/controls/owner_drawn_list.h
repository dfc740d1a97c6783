// The owner-drawn lists of the dialogs: fixed-height lines drawn 5 pixels in and 1 down, blue with
// a focus rectangle when selected or focused, each line in its own text colour where it has one,
// and a horizontal extent of the widest line plus 10 pixels.
#pragma once

#include <QStyledItemDelegate>

class QListWidget;

namespace kd {

class ListLineDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    ListLineDelegate(int itemHeight, QObject* parent);

    void SetItemHeight(int itemHeight) { itemHeight_ = itemHeight; }

    // A line's Qt::ForegroundRole, when set, is its text colour; otherwise the list's text colour
    // (its highlighted-text colour while selected).
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int itemHeight_;
};

// Gives the list the delegate, a white background with black text, per-pixel horizontal
// scrolling and no editing.
ListLineDelegate* MakeOwnerDrawnList(QListWidget* list, int itemHeight);

}  // namespace kd
