// What the start screen shows and where its title block goes: the part's texts, the exam time,
// the title images and the places of exam title, maker line, grade and version.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace kd {

struct StartPageTexts {
    QString StartCaption;  // StartBtn
    QString Honbun;        // HonbunLbl, two lines joined by CR LF
};

StartPageTexts StartTextsFor(const QString& partName);

// all + add of the part's 試験時間, each 0 when it is not a number.
int ReadShikenTime(const QString& buKbn);
// "試験時間　<minutes>分", with an ideographic space.
QString ShikenTimeText(int minutes);

// An image of `pixels` is drawn w′ × h′ = round(w / 96 × dpi) × round(h / 96 × dpi) at (2, 2)
// inside a control 4 pixels larger each way.
struct TitleImageGeometry {
    QSize Control;
    QRect Drawn;
};

TitleImageGeometry TitleImageGeometryFor(QSize pixels, int dpi);

// One title control: a label sized to its text, or an image control.
struct TitleItem {
    bool IsImage = false;
    QSize Size;
};

struct StartTitleInput {
    int Dpi = 96;
    int PageWidth = 0;
    TitleItem Exam;   // ShikenNameLbl / ShikenImg
    TitleItem Maker;  // MakerLbl / MakerImg
    TitleItem Grade;  // KyuLblLbl / KyuImg
    int VerHeight = 0;
};

struct StartTitleLayout {
    QRect Exam;
    QRect ExamBar;  // ShikenNamePnl under a text title; empty under an image
    QRect Maker;
    QRect Grade;
    QRect Ver;  // across the page, right under the grade
};

// Exam title and grade centred across the page; the maker line directly above the title, starting
// at its left edge (the bar's left under a text title).
StartTitleLayout LayOutStartTitles(const StartTitleInput& input);

}  // namespace kd
