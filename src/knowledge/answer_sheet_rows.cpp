/*
 * Shows the answer column as a fixed stack of rows, all created in the constructor and afterwards
 * only filled, moved, shown or hidden. Each row carries two overlapping faces, one for a question
 * and one for a sub-question, and Build makes at most one visible. ShowRows narrows the column to
 * chosen rows, and ShowChosen sets a row's buttons from the stored answer. A click only emits
 * OptionClicked; the widget keeps no sheet, so its owner stores the answer and passes the sheet in
 * again for display.
 */
#include "knowledge/answer_sheet_rows.h"

#include "common/rounding.h"
#include "controls/widget_helpers.h"

#include <QLabel>
#include <QRadioButton>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Designed at 96 pixels per inch.
constexpr int kRowWidth = 193;
constexpr int kRowHeight = 26;
constexpr int kFaceHeight = 25;
constexpr int kNameLeft = 4;
constexpr int kFontPixels = 13;
constexpr int kLetterWidth = 17;
constexpr int kOptionWidth = 17;
// Both tables need one entry per option: if kMaxOptionCount grew without them, the added entries
// would be 0 and those controls would land at the row's left edge. The last button ends at 176 +
// 17 = 193, exactly the row width.
constexpr int kLetterLefts[kMaxOptionCount] = {77, 102, 126, 150, 174};
constexpr int kOptionLefts[kMaxOptionCount] = {80, 104, 128, 152, 176};

QFont RowFont() {
    QFont font;
    font.setPixelSize(kFontPixels);
    return font;
}

}  // namespace

AnswerSheetRows::AnswerSheetRows(QWidget* parent, int dpi) : QWidget(parent), dpi_(dpi) {
    setObjectName(u"KaitoRows"_s);
    FillBackground(this, Qt::white);
    for (int i = 1; i <= kSheetRowCount; ++i)
        rows_.append(NewRow(i));
    resize(ScaleForDpi(kRowWidth, dpi_), RowHeight() * kSheetRowCount);
}

// Panels and buttons are created with a Qt parent, which owns and deletes them; the pointers in
// Row are for access only. The number is 1-based and goes into the object names, the Tag and the
// clicked signal.
AnswerSheetRows::Row AnswerSheetRows::NewRow(int number) {
    const auto scaled = [this](int designed) { return ScaleForDpi(designed, dpi_); };
    const QString n = QString::number(number);
    Row row;
    row.KaitoPanel = new QWidget(this);
    row.KaitoPanel->setObjectName(u"KaitoPanel"_s + n);
    row.KaitoPanel->setProperty("Tag", number);
    // The grey shows below each face as the line between rows.
    FillBackground(row.KaitoPanel, QColor(0x80, 0x80, 0x80));
    // The row height is scaled first and then multiplied, as in RowHeight, so rounding cannot open
    // gaps or overlaps between rows.
    row.KaitoPanel->setGeometry(0, (number - 1) * scaled(kRowHeight), scaled(kRowWidth),
                                scaled(kRowHeight));
    const QRect face(0, 0, scaled(kRowWidth), scaled(kFaceHeight));

    row.ToiPanel = new QWidget(row.KaitoPanel);
    row.ToiPanel->setObjectName(u"ToiPanel"_s + n);
    row.ToiPanel->setGeometry(face);
    FillBackground(row.ToiPanel, QColor(0xA6, 0xA6, 0xA6));
    row.ToiLbl = NewLabel(row.ToiPanel, u"ToiLbl"_s + n);
    row.ToiLbl->setFont(RowFont());
    SetTextColor(row.ToiLbl, Qt::white);
    row.ToiLbl->setGeometry(scaled(kNameLeft), 0, scaled(kLetterLefts[0] - kNameLeft),
                            face.height());
    for (int k = 1; k <= kMaxOptionCount; ++k) {
        QLabel* letter = NewLabel(row.ToiPanel, u"Setu%1Lbl%2"_s.arg(k).arg(number));
        letter->setFont(RowFont());
        SetTextColor(letter, Qt::white);
        letter->setAlignment(Qt::AlignCenter);
        letter->setGeometry(scaled(kLetterLefts[k - 1]), 0, scaled(kLetterWidth), face.height());
        letter->hide();
        row.SetuLetters.append(letter);
    }

    row.SetuPanel = new QWidget(row.KaitoPanel);
    row.SetuPanel->setObjectName(u"SetuPanel"_s + n);
    // The same rectangle as ToiPanel, so the two faces cover each other and only one may be
    // visible at a time.
    row.SetuPanel->setGeometry(face);
    FillBackground(row.SetuPanel, Qt::white);
    row.SetuLbl = NewLabel(row.SetuPanel, u"SetuLbl"_s + n);
    row.SetuLbl->setFont(RowFont());
    SetTextColor(row.SetuLbl, Qt::black);
    row.SetuLbl->setGeometry(scaled(kNameLeft), 0, scaled(kOptionLefts[0] - kNameLeft),
                             face.height());
    for (int k = 1; k <= kMaxOptionCount; ++k) {
        // Buttons of one face are siblings, so they exclude each other.
        auto* option = new QRadioButton(row.SetuPanel);
        option->setObjectName(u"Setu%1RBtn%2"_s.arg(k).arg(number));
        option->setProperty("Tag", k);
        option->setAccessibleName(u"%1 %2"_s.arg(number).arg(k));
        option->setGeometry(scaled(kOptionLefts[k - 1]), 0, scaled(kOptionWidth), face.height());
        option->hide();
        // clicked is not emitted by setChecked(), so ShowChosen can update the buttons without
        // reporting an answer.
        connect(option, &QRadioButton::clicked, this,
                [this, number, k] { Q_EMIT OptionClicked(number, k); });
        row.Options.append(option);
    }
    return row;
}

// Every row is rewritten, so nothing remains from an earlier sheet. Panels are shown or hidden but
// not moved: after ShowRows they keep the places it gave them, and a narrowed view has to be set
// again with ShowRows.
void AnswerSheetRows::Build(const AnswerSheet& sheet) {
    for (int i = 0; i < kSheetRowCount; ++i) {
        Row& row = rows_[i];
        // A sheet with fewer entries yields an empty row and the spare kind here, which hides the
        // row.
        const SheetRow& content = sheet.Rows.value(i);
        const QString kind = sheet.AnsPanelKbnList.value(i, kSpareRowKind);
        const bool question = kind == kQuestionRowKind;
        const bool subQuestion = kind == kSubQuestionRowKind;
        row.ToiPanel->setVisible(question);
        row.SetuPanel->setVisible(subQuestion);
        SetLabelText(row.ToiLbl, question ? content.Label : QString());
        SetLabelText(row.SetuLbl, subQuestion ? content.Label : QString());
        for (int k = 0; k < kMaxOptionCount; ++k) {
            const QString letter = question ? content.Letters.value(k) : QString();
            SetLabelText(row.SetuLetters[k], letter);
            row.SetuLetters[k]->setVisible(question && k < content.Letters.size());
            row.Options[k]->setVisible(subQuestion && k < content.OptionCount);
        }
        row.KaitoPanel->setVisible(question || subQuestion);
        if (subQuestion)
            ShowChosen(i + 1, sheet);
    }
}

void AnswerSheetRows::ShowChosen(int row, const AnswerSheet& sheet) {
    if (row < 1 || row > rows_.size())
        return;
    // Question and spare rows have ordinal 0, so they read as unanswered and all their buttons are
    // cleared.
    const int ordinal = sheet.Rows.value(row - 1).Ordinal;
    const QString answer = ordinal >= 1 ? sheet.AnsChoiceList.value(ordinal - 1) : QString();
    // Only "1".."5" choose a button; any other text chooses none.
    const int option = IsSummaryAnswered(answer) ? answer.toInt() : 0;
    for (int k = 1; k <= kMaxOptionCount; ++k) {
        QRadioButton* button = rows_[row - 1].Options[k - 1];
        // Exclusive buttons cannot be cleared one by one.
        button->setAutoExclusive(false);
        // Each button is set explicitly, since one that is not exclusive at the moment does not
        // clear its siblings. Going from 4 to 2 checks button 2 first and unchecks button 4 two
        // passes later.
        button->setChecked(k == option);
        button->setAutoExclusive(true);
    }
}

// Rows are stacked without gaps in the order given: 5 and 2 put row 5 at the top and row 2
// directly below. Numbers out of range are skipped and take up no space.
void AnswerSheetRows::ShowRows(const QList<int>& rows) {
    for (const Row& row : rows_)
        row.KaitoPanel->hide();
    int top = 0;
    for (int number : rows) {
        if (number < 1 || number > rows_.size())
            continue;
        QWidget* panel = rows_[number - 1].KaitoPanel;
        panel->move(0, top);
        panel->show();
        top += RowHeight();
    }
    // An empty selection still leaves a height of 1, so the widget never gets an empty size.
    resize(width(), qMax(top, 1));
}

int AnswerSheetRows::RowHeight() const {
    return ScaleForDpi(kRowHeight, dpi_);
}

// Measured on the first row, as all rows place their buttons alike. For 3 options at 96 dpi the
// width is 128 + 17 = 145; right() is the last pixel inside, hence the + 1. Counts above the
// maximum are treated as the maximum.
int AnswerSheetRows::ColumnWidth(int options) const {
    if (options < 1)
        return 0;
    const QRadioButton* button = rows_.first().Options[qMin(options, kMaxOptionCount) - 1];
    return button->geometry().right() + 1;
}

// Callers must be ready for nullptr when row or option is out of range. A button hidden in the
// current sheet is returned as well.
QRadioButton* AnswerSheetRows::OptionButton(int row, int option) const {
    if (row < 1 || row > rows_.size() || option < 1 || option > kMaxOptionCount)
        return nullptr;
    return rows_[row - 1].Options[option - 1];
}

}  // namespace kd
