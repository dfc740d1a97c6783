// The answer column of the knowledge test window: the 100 row panels KaitoPanel1..100, each with
// a question face (name and option letters) and a sub-question face (name and option buttons).
#pragma once

#include "knowledge/answer_sheet.h"

#include <QList>
#include <QWidget>

class QLabel;
class QRadioButton;

namespace kd {

class AnswerSheetRows : public QWidget {
    Q_OBJECT

public:
    AnswerSheetRows(QWidget* parent, int dpi);

    // Kinds, names, letters, option buttons and the restored answers of every row.
    void Build(const AnswerSheet& sheet);
    // Sets the option buttons of a sub-question row to the stored answer.
    void ShowChosen(int row, const AnswerSheet& sheet);
    // Stacks the given 1-based rows from the top at the height of row 1 and hides the others.
    void ShowRows(const QList<int>& rows);

    int RowHeight() const;
    // The right edge of option button `options` (1..5) of row 1.
    int ColumnWidth(int options) const;
    QRadioButton* OptionButton(int row, int option) const;

Q_SIGNALS:
    // The candidate clicked option (1..5) of the sub-question row at 1-based position row.
    void OptionClicked(int row, int option);

private:
    struct Row {
        QWidget* KaitoPanel = nullptr;
        QWidget* ToiPanel = nullptr;
        QLabel* ToiLbl = nullptr;
        QList<QLabel*> SetuLetters;
        QWidget* SetuPanel = nullptr;
        QLabel* SetuLbl = nullptr;
        QList<QRadioButton*> Options;
    };

    Row NewRow(int number);

    int dpi_;
    QList<Row> rows_;
};

}  // namespace kd
