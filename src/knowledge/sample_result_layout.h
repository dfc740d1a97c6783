// Sizes and places of the sample-test result page: the title images, the grid's columns.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace kd {

// Where the exam image and the grade image go inside ShikenImg, and how far right of ShikenImg's
// left edge ShikenNameLbl starts.
struct ResultTitleLayout {
    QRect ExamImage;
    QRect GradeImage;  // empty when no grade image is drawn
    int NameLabelOffset = 0;
};

// examImage and gradeImage are the images' own sizes; an empty gradeImage draws none.
ResultTitleLayout LayOutResultTitle(QSize examImage, QSize gradeImage, int dpi);

// Column 0 is DPI × 25 ÷ 24 wide, every other column DPI × 33 ÷ 32, each rounded.
QList<int> ResultColumnWidths(int questionCount, int dpi);

}  // namespace kd
