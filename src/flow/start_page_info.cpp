/*
 * Fills in a part's start texts and exam time, and works out pixel rectangles for the start
 * screen's title block. LayOutStartTitles takes the item sizes as they are, so they must already
 * suit the given dpi. Its places build on each other: the maker line hangs on the exam title or
 * its bar, and the version line on the grade.
 */
#include "flow/start_page_info.h"

#include "common/exam_files.h"
#include "common/rounding.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kDesignDpi = 96;
// Designed tops of the exam title and the grade.
constexpr int kExamTop = 60;
constexpr int kGradeTop = 136;
constexpr int kExamBarHeight = 4;
// The bar reaches 6 pixels past the text on either side; the text's ink starts 5 pixels below
// the label's top.
constexpr int kExamBarOverhang = 6;
constexpr int kExamTextInset = 5;
constexpr int kImageMargin = 2;

// Dividing by 2.0 keeps the half pixel for the rounding: a 100-pixel item on an 801-pixel page
// gives 350.5 and so 350. An item wider than the page gets a negative left.
int CentredLeft(int pageWidth, int width) {
    return RoundHalfToEven((pageWidth - width) / 2.0);
}

int ScaledImageSide(int pixels, int dpi) {
    return RoundHalfToEven(double(pixels) / kDesignDpi * dpi);
}

}  // namespace

StartPageTexts StartTextsFor(const QString& partName) {
    QString honbun =
        u"試験監督者の指示に従って［#部別名称#開始］ボタンをクリックし、\r\n#部別名称#を開始してください。"_s;
    return {partName + u"開始"_s, honbun.replace(u"#部別名称#"_s, partName)};
}

int ReadShikenTime(const QString& buKbn) {
    return ReadBaseTime(buKbn, 0) + ReadExtensionTime(buKbn);
}

QString ShikenTimeText(int minutes) {
    return u"試験時間　#試験時間#分"_s.replace(u"#試験時間#"_s, QString::number(minutes));
}

TitleImageGeometry TitleImageGeometryFor(QSize pixels, int dpi) {
    const QSize drawn(ScaledImageSide(pixels.width(), dpi), ScaledImageSide(pixels.height(), dpi));
    const QSize margins(2 * kImageMargin, 2 * kImageMargin);
    return {drawn + margins, QRect(QPoint(kImageMargin, kImageMargin), drawn)};
}

StartTitleLayout LayOutStartTitles(const StartTitleInput& input) {
    StartTitleLayout layout;
    const QSize exam = input.Exam.Size;
    layout.Exam = QRect(
        QPoint(CentredLeft(input.PageWidth, exam.width()), ScaleForDpi(kExamTop, input.Dpi)), exam);
    int titleLeft = layout.Exam.left();
    int titleTop = layout.Exam.top();
    if (!input.Exam.IsImage) {
        // QRect::bottom() is the last row inside the rectangle, so + 1 puts the bar directly under
        // the label. A title 200 wide at 300 gets a bar 212 wide at 294.
        layout.ExamBar =
            QRect(layout.Exam.left() - kExamBarOverhang, layout.Exam.bottom() + 1,
                  exam.width() + 2 * kExamBarOverhang, ScaleForDpi(kExamBarHeight, input.Dpi));
        titleLeft = layout.ExamBar.left();
        titleTop = layout.Exam.top() + kExamTextInset;
    }
    const QSize maker = input.Maker.Size;
    // The top is found by going up from titleTop, so a taller maker item grows upwards and never
    // into the title's text.
    layout.Maker = QRect(QPoint(titleLeft, titleTop - maker.height()), maker);

    const QSize grade = input.Grade.Size;
    layout.Grade = QRect(
        QPoint(CentredLeft(input.PageWidth, grade.width()), ScaleForDpi(kGradeTop, input.Dpi)),
        grade);
    layout.Ver = QRect(0, layout.Grade.bottom() + 1, input.PageWidth, input.VerHeight);
    return layout;
}

}  // namespace kd
