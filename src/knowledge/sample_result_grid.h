// ResultGrid: the string grid of the sample-test result, with two fixed rows, merged question
// cells and etched cell edges, every cell drawn here.
#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QStringList>

namespace kd {

class ResultGrid : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit ResultGrid(QWidget* parent = nullptr);

    // cells[row][column]; row 0 holds each question's name in its three columns.
    void SetCells(const QList<QStringList>& cells);
    void SetColumnWidths(const QList<int>& widths);
    void SetRowHeight(int row, int height);
    void SetDefaultRowHeight(int height);

    int ColumnCount() const { return int(columnWidths_.size()); }
    int RowCount() const { return int(cells_.size()); }
    QString Cell(int column, int row) const;
    int RowHeight(int row) const;
    int ColumnWidth(int column) const { return columnWidths_.value(column); }
    // Sum of the column widths.
    int ContentWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateScrollRange();
    int FixedHeight() const;
    int ColumnLeft(int column) const;
    void DrawCell(QPainter& painter, const QRect& rect, const QString& text, const QColor& fill,
                  Qt::Edges edges) const;

    QList<QStringList> cells_;
    QList<int> columnWidths_;
    QList<int> rowHeights_;  // per row; -1 takes the default
    int defaultRowHeight_ = 20;
};

}  // namespace kd
