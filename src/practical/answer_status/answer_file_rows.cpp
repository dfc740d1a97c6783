/*
 * Computes what the answer-file dialog shows and where, from plain values and without touching a
 * widget. The parts' kinds select the captions and the check panel's layout. BuildPartRows first
 * builds the rows at full height; FitAnswerFileDialog then compares the total with the work area,
 * and ShrinkPracticalRow takes the excess out of the practical row, so the three run in that
 * order.
 */
#include "practical/answer_status/answer_file_rows.h"

#include "common/rounding.h"

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kMinimumListItems = 4;
// Room a check panel keeps under its last box.
constexpr int kCheckPanelMargin = 30;
// Gap between the two practical boxes.
constexpr int kCheckBoxGap = 6;
constexpr int kCompactButtonTop = 20;
constexpr int kCompactBottomMargin = 10;

const QString kKnowledgeKind = u"1"_s;
const QString kPracticalKind = u"2"_s;

int EmptyRowHeight() {
    return kMinimumListItems * kRowItemHeight + 2 * kRowFrameWidth;
}

QList<ListItem> NoAnswerFileNotice() {
    return {
        {QString(), ItemColor::Red},
        {u"作成したファイルが｢実技用｣フォルダーに保存されていません。ファイルを保存してください。"_s,
         ItemColor::Red},
        {u"※問題文の指示通りのファイル名でない場合は採点されません。"_s, ItemColor::Red},
        {QString(), ItemColor::Red}};
}

// Leaves Items empty for a part not started, which BuildPartRows takes as the sign for the empty
// row's height. A started part without files gets the notice instead.
void FillPracticalRow(PartRow& row, const PartRowSource& source) {
    if (source.FileItems.isEmpty()) {
        if (!source.TestStarted) {
            row.Status = u"未受験"_s;
            return;
        }
        row.ListVisible = true;
        row.Items = NoAnswerFileNotice();
        row.Font = RowFont::Notice;
        return;
    }
    row.ListVisible = true;
    row.Items.append(ListItem{QString::fromUtf16(kRowHeaderItem)});
    row.Items.append(source.FileItems);
    // Blank lines bring a short list up to four items: the header and one file get two of them,
    // the header and five files none.
    while (row.Items.size() < kMinimumListItems)
        row.Items.append(ListItem{});
}

}  // namespace

// Every kind but "1", an empty one included, counts as Other.
ExamKinds KindsOfParts(const QList<ExamPartKind>& parts) {
    ExamKinds kinds;
    for (const ExamPartKind& part : parts) {
        (part.Kind == kKnowledgeKind ? kinds.Knowledge : kinds.Other) = true;
    }
    return kinds;
}

ConfirmationCaptions CaptionsForParts(const QList<ExamPartKind>& parts) {
    QString knowledge;
    QString practical;
    for (const ExamPartKind& part : parts) {
        QString& name = part.Kind == kKnowledgeKind ? knowledge : practical;
        if (name.isEmpty())
            name = part.Name;
    }
    ConfirmationCaptions captions;
    captions.TishikiLbl = knowledge;
    captions.Tishiki1Chk =
        u"　以下の［"_s + knowledge + u"］欄に、「受験済み」と表示されている。"_s;
    captions.ZitugiLbl = practical;
    captions.Zitugi1Chk =
        u"　解答したファイルが、以下の［"_s + practical + u"］欄にすべて表示されている。"_s;
    captions.Zitugi2Chk =
        u"　以下の［"_s + practical +
        u"］欄に表示されているファイルの更新日時が、最後に保存した日時となっている。"_s;
    captions.Zitugi1Lbl =
        u"※［"_s + practical + u"］欄に、解答したファイルが正しく表示されていない場合"_s;
    return captions;
}

CheckPanelLayout ArrangeCheckPanel(const CheckPanelDesign& design, const ExamKinds& kinds) {
    CheckPanelLayout layout;
    layout.ZitugiLblTop = design.ZitugiLblTop;
    layout.Zitugi1ChkTop = design.Zitugi1ChkTop;
    layout.Zitugi2ChkTop = design.Zitugi2ChkTop;
    layout.ChkPnlHeight = design.ChkPnlHeight;
    layout.ButtonTop = design.ButtonTop;
    layout.BottomPnlHeight = design.BottomPnlHeight;
    // The practical group takes the knowledge group's place. In the dialog's design its tops
    // become 38, 62 and 62 + 24 + 6 = 92, and the panel's height 40 + 92 + 24 + 30 = 186.
    if (!kinds.Knowledge) {
        layout.KnowledgeShown = false;
        layout.ZitugiLblTop = design.TishikiLblTop;
        layout.Zitugi1ChkTop = design.Tishiki1ChkTop;
        layout.Zitugi2ChkTop = layout.Zitugi1ChkTop + design.CheckBoxHeight + kCheckBoxGap;
        layout.ChkPnlHeight =
            design.ZTChkPnlTop + layout.Zitugi2ChkTop + design.CheckBoxHeight + kCheckPanelMargin;
    } else if (!kinds.Other) {
        layout.PracticalShown = false;
        layout.HelpShown = false;
        // In the dialog's design this is 40 + 62 + 24 + 30 = 156. With the help hidden, the bottom
        // panel needs just 20 + 32 + 10 = 62.
        layout.ChkPnlHeight =
            design.ZTChkPnlTop + design.Tishiki1ChkTop + design.CheckBoxHeight + kCheckPanelMargin;
        layout.ButtonTop = kCompactButtonTop;
        layout.BottomPnlHeight = kCompactButtonTop + design.ButtonHeight + kCompactBottomMargin;
    }
    return layout;
}

PartRows BuildPartRows(const QList<PartRowSource>& sources, int scrollBarWidth) {
    PartRows rows;
    int y = 0;
    for (qsizetype k = 0; k < sources.size(); ++k) {
        const PartRowSource& source = sources[k];
        // Moves up onto the previous row's bottom frame, so the two rows share one line.
        if (k > 0)
            y -= kRowFrameWidth;
        PartRow row;
        row.Visible = true;
        row.Name = source.Part.Name;
        if (source.Part.Kind == kKnowledgeKind) {
            row.Status = source.AnswerSheetExists ? u"受験済み"_s : u"未受験"_s;
            row.Height = EmptyRowHeight();
        } else if (source.Part.Kind == kPracticalKind) {
            // A later practical part overwrites the index, so the last one is the row that can be
            // shortened.
            rows.PracticalRow = static_cast<int>(k);
            FillPracticalRow(row, source);
            row.Height = row.Items.isEmpty() ? EmptyRowHeight()
                                             : static_cast<int>(row.Items.size()) * kRowItemHeight +
                                                   2 * kRowFrameWidth + scrollBarWidth;
        } else {
            rows.Rows.append(row);
            continue;
        }
        row.Placed = true;
        row.Top = y;
        y += row.Height;
        rows.Rows.append(row);
    }
    rows.Height = y;
    return rows;
}

// Take a dialog 600 high with 400 fixed and 300 of rows in a work area of 650: the total of 700 is
// cut to 650, RowShrink is 50, the height becomes 650 and the top 0. A dialog already tall enough
// keeps its height and is centred in the full-screen client instead.
DialogFit FitAnswerFileDialog(const DialogFitInput& input) {
    DialogFit fit;
    const int workAreaHeight = input.WorkArea.height();
    int total = input.FixedHeight + input.RowsHeight;
    if (workAreaHeight < total) {
        if (input.HasPracticalRow)
            fit.RowShrink = total - workAreaHeight;
        total = workAreaHeight;
    }
    int outerHeight = input.FullScreenClient.height();
    fit.Height = input.CurrentHeight;
    if (input.CurrentHeight < total) {
        fit.Height = total;
        outerHeight = workAreaHeight;
    }
    fit.TopLeft = QPoint(
        static_cast<int>(RoundHalfUp(0, (input.FullScreenClient.width() - input.Width) / 2.0)),
        static_cast<int>(RoundHalfUp(0, (outerHeight - fit.Height) / 2.0)));
    return fit;
}

// Takes at most the row's whole height: of 120, a shrink of 50 leaves 70, and the placed rows
// below move up by 50.
void ShrinkPracticalRow(PartRows& rows, int shrink) {
    if (rows.PracticalRow < 0 || shrink <= 0)
        return;
    PartRow& practical = rows.Rows[rows.PracticalRow];
    const int taken = std::min(shrink, practical.Height);
    practical.Height -= taken;
    for (qsizetype k = rows.PracticalRow + 1; k < rows.Rows.size(); ++k) {
        if (rows.Rows[k].Placed)
            rows.Rows[k].Top -= taken;
    }
    rows.Height -= taken;
}

}  // namespace kd
