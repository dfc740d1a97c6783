// The decisions of TfrmKDTF0010, the answer-file confirmation before packaging: the captions of
// its check boxes, which boxes show and where, one row per part and the dialog's height and place.
#pragma once

#include "practical/answer_status/answer_status_lines.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace kd {

struct ExamPartKind {
    QString Kind;  // 試験区分: "1" knowledge, "2" practical
    QString Name;  // 部種名称
};

// Whether the exam has a knowledge part (kind "1") and a part of another kind.
struct ExamKinds {
    bool Knowledge = false;
    bool Other = false;
};
ExamKinds KindsOfParts(const QList<ExamPartKind>& parts);

struct ConfirmationCaptions {
    QString TishikiLbl;
    QString Tishiki1Chk;
    QString ZitugiLbl;
    QString Zitugi1Chk;
    QString Zitugi2Chk;
    QString Zitugi1Lbl;
};
// The knowledge box names the first knowledge part, the practical ones the first practical part
// (in the usual exam parts 1 and 2).
ConfirmationCaptions CaptionsForParts(const QList<ExamPartKind>& parts);

// Where the check boxes and buttons sit as designed (tops in their panels, heights).
struct CheckPanelDesign {
    int ZTChkPnlTop = 0;
    int TishikiLblTop = 0;
    int Tishiki1ChkTop = 0;
    int ZitugiLblTop = 0;
    int Zitugi1ChkTop = 0;
    int Zitugi2ChkTop = 0;
    int CheckBoxHeight = 0;
    int ChkPnlHeight = 0;
    int ButtonTop = 0;
    int ButtonHeight = 0;
    int BottomPnlHeight = 0;
};

struct CheckPanelLayout {
    bool KnowledgeShown = true;  // TishikiLbl, Tishiki1Chk; hidden boxes count as checked
    bool PracticalShown = true;  // ZitugiLbl, Zitugi1Chk, Zitugi2Chk
    bool HelpShown = true;       // ZitugiLblPnl with the two link lines
    int ZitugiLblTop = 0;
    int Zitugi1ChkTop = 0;
    int Zitugi2ChkTop = 0;
    int ChkPnlHeight = 0;
    int ButtonTop = 0;
    int BottomPnlHeight = 0;
    friend bool operator==(const CheckPanelLayout&, const CheckPanelLayout&) = default;
};
// Without a knowledge part its box goes and the practical ones move up; with knowledge parts
// only the practical boxes and the help lines go and the buttons move up.
CheckPanelLayout ArrangeCheckPanel(const CheckPanelDesign& design, const ExamKinds& kinds);

// What a row is built from: the part's kind and name, whether its answer sheet a.csv exists,
// whether its practical test was started (setup.ini 試験開始 = "1") and its file items.
struct PartRowSource {
    ExamPartKind Part;
    bool AnswerSheetExists = false;
    bool TestStarted = false;
    QList<ListItem> FileItems;
};

inline constexpr int kRowItemHeight = 20;
// Frame of a row's heading; consecutive rows share their frame line.
inline constexpr int kRowFrameWidth = 2;
inline constexpr char16_t kRowHeaderItem[] =
    u"「実技用」フォルダーに保存したファイル（採点対象ファイル）";

enum class RowFont { Normal, Notice };  // the list's 13 points, the red notice's 9 points

struct PartRow {
    bool Visible = false;
    bool Placed = false;  // false: the row keeps its designed place
    int Top = 0;
    int Height = 0;
    QString Name;
    QString Status;  // TishikiMes<k>Lbl, under the list
    bool ListVisible = false;
    QList<ListItem> Items;
    RowFont Font = RowFont::Normal;
    friend bool operator==(const PartRow&, const PartRow&) = default;
};

struct PartRows {
    QList<PartRow> Rows;    // one per source
    int Height = 0;         // the running top after the last row
    int PracticalRow = -1;  // index of the (last) practical row, -1 without one
};
// Rows for parts 1 and 2 (sources beyond the part count are left out by the caller), stacked
// from top 0; scrollBarWidth is the system's vertical scroll bar width.
PartRows BuildPartRows(const QList<PartRowSource>& sources, int scrollBarWidth);

struct DialogFitInput {
    int FixedHeight = 0;    // title, check and bottom panels and the two border lines
    int RowsHeight = 0;     // PartRows::Height
    int CurrentHeight = 0;  // the form's height before fitting
    int Width = 0;
    QSize WorkArea;          // of the desktop
    QSize FullScreenClient;  // client area of a full-screen window
    bool HasPracticalRow = false;
};
struct DialogFit {
    int Height = 0;     // the form's new height
    int RowShrink = 0;  // how much shorter the practical row becomes
    QPoint TopLeft;     // relative to the work area's corner
    friend bool operator==(const DialogFit&, const DialogFit&) = default;
};
// The practical row gives up what does not fit the work area; the form grows to its content
// (never shrinks) and is centred, halves away from zero.
DialogFit FitAnswerFileDialog(const DialogFitInput& input);

// Every row below the practical one moves up by the shrink.
void ShrinkPracticalRow(PartRows& rows, int shrink);

}  // namespace kd
