/*
 * Places the title images side by side with the name label after them, and computes the grid's
 * column widths for a given DPI.
 */
#include "knowledge/sample_result_layout.h"

#include "common/rounding.h"
#include "flow/examinee_info.h"

namespace kd {

namespace {

constexpr int kExamImageLeft = 2;
constexpr int kGradeImageGap = 12;
constexpr int kNameLabelGap = 10;

}  // namespace

ResultTitleLayout LayOutResultTitle(QSize examImage, QSize gradeImage, int dpi) {
    ResultTitleLayout layout;
    layout.ExamImage =
        QRect(QPoint(kExamImageLeft, 0), FittedImageSize(examImage, kShikenImageBox, dpi));
    QRect last = layout.ExamImage;
    if (!gradeImage.isEmpty()) {
        layout.GradeImage = QRect(QPoint(layout.ExamImage.width() + kGradeImageGap, 0),
                                  FittedImageSize(gradeImage, kKyuImageBox, dpi));
        last = layout.GradeImage;
    }
    // Measured from the last image drawn: an exam image 100 wide without a grade image gives 2 +
    // 100 + 10 = 112.
    layout.NameLabelOffset = last.x() + last.width() + kNameLabelGap;
    return layout;
}

// One leading column plus three per question: at 96 DPI two questions give 100 and six times 99.
QList<int> ResultColumnWidths(int questionCount, int dpi) {
    QList<int> widths(3 * questionCount + 1, RoundHalfToEven(dpi * 33 / 32.0));
    widths[0] = RoundHalfToEven(dpi * 25 / 24.0);
    return widths;
}

}  // namespace kd
