/*
 * Paints a table whose two heading rows stay in place while the data rows scroll beneath them. The
 * setters store cells, widths and heights and request a repaint; those that affect the vertical
 * layout also recompute the scroll range. The scroll bar counts rows, not pixels, and paintEvent
 * turns its value into the first data row to draw. The number of columns comes from the widths,
 * not from the cells, so both must be set before anything sensible appears. Heights of single rows
 * can be set only after SetCells has created the rows.
 */
#include "knowledge/sample_result_grid.h"

#include "common/window_helpers.h"

#include <QPainter>
#include <QScrollBar>

namespace kd {

namespace {

constexpr int kFixedRows = 2;
const QColor kHeadingColor(0xB4, 0xC7, 0xE7);
const QColor kEdgeShadow(0xA0, 0xA0, 0xA0);

}  // namespace

ResultGrid::ResultGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The grid never scrolls sideways; its owner has to make it as wide as ContentWidth plus room
    // for the vertical bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(1);
    FillBackground(viewport(), Qt::white);
}

void ResultGrid::SetCells(const QList<QStringList>& cells) {
    cells_ = cells;
    // New rows start at -1, the default height; rows that existed before keep the height set for
    // them.
    rowHeights_.resize(cells_.size(), -1);
    UpdateScrollRange();
    viewport()->update();
}

void ResultGrid::SetColumnWidths(const QList<int>& widths) {
    columnWidths_ = widths;
    viewport()->update();
}

void ResultGrid::SetRowHeight(int row, int height) {
    // A row that SetCells has not created yet is ignored, so a height set too early is lost.
    if (row < 0 || row >= rowHeights_.size())
        return;
    rowHeights_[row] = height;
    UpdateScrollRange();
    viewport()->update();
}

void ResultGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    UpdateScrollRange();
    viewport()->update();
}

QString ResultGrid::Cell(int column, int row) const {
    // value() returns an empty entry outside the list, so short or missing rows are painted as
    // blank cells.
    return cells_.value(row).value(column);
}

int ResultGrid::RowHeight(int row) const {
    const int height = rowHeights_.value(row, -1);
    // Only a negative entry means the default; 0 is a real height and hides the row.
    return height < 0 ? defaultRowHeight_ : height;
}

int ResultGrid::ContentWidth() const {
    int width = 0;
    for (int column : columnWidths_)
        width += column;
    return width;
}

int ResultGrid::FixedHeight() const {
    int height = 0;
    for (int row = 0; row < kFixedRows && row < RowCount(); ++row)
        height += RowHeight(row);
    return height;
}

int ResultGrid::ColumnLeft(int column) const {
    int left = 0;
    // Reads the widths unchecked, so column must not exceed ColumnCount().
    for (int i = 0; i < column; ++i)
        left += columnWidths_[i];
    return left;
}

// The data rows scroll a whole row per step under the fixed rows.
void ResultGrid::UpdateScrollRange() {
    const int dataRows = qMax(0, RowCount() - kFixedRows);
    // Data rows are counted at the default height. With a viewport of 244, a default of 20 and two
    // fixed rows, (244 - 40) / 20 gives 10 visible rows, so 15 data rows scroll from 0 to 5. The
    // inner qMax prevents a division by zero, the outer one keeps the page step at 1 or more.
    const int visible =
        qMax(1, (viewport()->height() - FixedHeight()) / qMax(1, defaultRowHeight_));
    verticalScrollBar()->setRange(0, qMax(0, dataRows - visible));
    verticalScrollBar()->setPageStep(visible);
}

void ResultGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The number of visible rows depends on the viewport height, so the range has to follow every
    // resize.
    UpdateScrollRange();
}

void ResultGrid::DrawCell(QPainter& painter, const QRect& rect, const QString& text,
                          const QColor& fill, Qt::Edges edges) const {
    // The fill comes first because it would cover text and edges. The pen is set again for each
    // cell, since drawing an edge leaves it white.
    painter.fillRect(rect, fill);
    painter.setPen(Qt::black);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    // Etched: a shadow line with a light line beside it, towards the inside on top and left,
    // towards the outside on bottom and right.
    const auto line = [&](QLine shadow, QLine light) {
        painter.setPen(kEdgeShadow);
        painter.drawLine(shadow);
        painter.setPen(Qt::white);
        painter.drawLine(light);
    };
    const QRect r = rect;
    if (edges & Qt::TopEdge)
        line(QLine(r.left(), r.top(), r.right(), r.top()),
             QLine(r.left(), r.top() + 1, r.right(), r.top() + 1));
    // The light line starts one pixel lower so that it does not overwrite the shadow of the top
    // edge.
    if (edges & Qt::LeftEdge)
        line(QLine(r.left(), r.top(), r.left(), r.bottom()),
             QLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom()));
    // QRect::bottom() is the last row inside the rectangle: for a cell 20 high at 0 the shadow
    // lies at 18 and the light line at 19, so both stay within the cell.
    if (edges & Qt::BottomEdge)
        line(QLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1),
             QLine(r.left(), r.bottom(), r.right(), r.bottom()));
    if (edges & Qt::RightEdge)
        line(QLine(r.right() - 1, r.top(), r.right() - 1, r.bottom()),
             QLine(r.right(), r.top(), r.right(), r.bottom()));
}

void ResultGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setFont(font());
    const int columns = ColumnCount();
    const int lastRow = RowCount() - 1;
    const auto cellEdges = [&](int column, int row) {
        // Each cell draws only its top and left edge; its neighbours supply the other two. The
        // last row and column have no such neighbour and close the table themselves.
        Qt::Edges edges = Qt::TopEdge | Qt::LeftEdge;
        if (row == lastRow)
            edges |= Qt::BottomEdge;
        if (column == columns - 1)
            edges |= Qt::RightEdge;
        return edges;
    };

    // Fixed rows: the question names over three columns each, then the column titles.
    const int nameHeight = RowHeight(0);
    if (RowCount() >= kFixedRows && columns > 0) {
        // The corner cell spans both fixed rows, which is why the loops below start at column 1.
        DrawCell(painter, QRect(0, 0, ColumnWidth(0), FixedHeight()), QString(), kHeadingColor,
                 Qt::TopEdge | Qt::LeftEdge);
        if (nameHeight > 0) {
            // Takes complete groups of three only: with 7 columns the groups start at 1 and 4, and
            // the second, ending at column 6, also gets the right edge.
            for (int first = 1; first + 2 < columns; first += 3) {
                Qt::Edges edges = Qt::TopEdge | Qt::LeftEdge;
                if (first + 2 == columns - 1)
                    edges |= Qt::RightEdge;
                const int width =
                    ColumnWidth(first) + ColumnWidth(first + 1) + ColumnWidth(first + 2);
                DrawCell(painter, QRect(ColumnLeft(first), 0, width, nameHeight), Cell(first, 0),
                         kHeadingColor, edges);
            }
        }
        // The titles start at nameHeight, so they move up to the top when row 0 has height 0.
        for (int column = 1; column < columns; ++column)
            DrawCell(painter,
                     QRect(ColumnLeft(column), nameHeight, ColumnWidth(column), RowHeight(1)),
                     Cell(column, 1), kHeadingColor, cellEdges(column, 1));
    }

    // Data rows below, from the first row scrolled to.
    painter.setClipRect(QRect(0, FixedHeight(), viewport()->width(), viewport()->height()));
    int top = FixedHeight();
    // Scroll value 5 starts at row 7, just after the two fixed rows and five hidden ones. The loop
    // ends at the lower edge of the viewport, where a row may be cut off.
    for (int row = kFixedRows + verticalScrollBar()->value();
         row <= lastRow && top < viewport()->height(); ++row) {
        const int height = RowHeight(row);
        for (int column = 0; column < columns; ++column) {
            DrawCell(painter, QRect(ColumnLeft(column), top, ColumnWidth(column), height),
                     Cell(column, row), column == 0 ? kHeadingColor : QColor(Qt::white),
                     cellEdges(column, row));
        }
        top += height;
    }
}

}  // namespace kd
