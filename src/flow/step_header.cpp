/*
 * Turns the exam's parts and the current part and stage into rectangles, colours and texts for the
 * step indicator, without drawing anything. StepSequence fixes the order of the steps, StateOf
 * gives each its colour and the fill of the bar before it, and LayOutStepHeader places the circles
 * from left to right. Brackets, part labels and panel size are derived afterwards from the placed
 * circles. Title sizes are looked up by the exact title text, so they must have been measured for
 * the strings of StepTitleTexts.
 */
#include "flow/step_header.h"

#include "common/exam_files.h"
#include "common/rounding.h"
#include "flow/program_start.h"
#include "flow/stage_sequence.h"

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kEntryTitle = u"会場コードと\r\n受験番号の入力"_s;
const QString kExamineeTitle = u"試験情報の\r\n確認と入力"_s;
const QString kResumptionTitle = u"試験情報の確認\r\n（実技再開時のみ）"_s;
const QString kNotesTitle = u"注意事項"_s;
const QString kTestTitle = u"試験の実施"_s;
const QString kAnswerFileTitle = u"答案ファイルの作成"_s;

constexpr int kRowMargin = 50;  // left of circle 1, and right of the last circle
constexpr int kCircleTop = 60;
constexpr int kPartLabelTop = 20;
constexpr int kBracketTop = 40;
constexpr int kBracketBottom = 64;
constexpr int kBarOverlap = 2;  // a bar reaches this far into both of its circles
constexpr int kBarHeight = 4;
constexpr int kPanelTop = 0;

enum class StepKind { Entry, Examinee, Notes, Test, AnswerFile };

struct Step {
    StepKind Kind;
    int Part = 0;  // 1-based; 0 for the first and the last step
    QString Title;
};

// Two parts of which only the first has notes give seven steps: entry, examinee 1, notes 1, test
// 1, examinee 2, test 2, answer file. Each part always gets an examinee step and a test step,
// which the bracket search in LayOutStepHeader relies on.
QList<Step> StepSequence(const QList<StepHeaderPart>& parts) {
    QList<Step> steps{{StepKind::Entry, 0, kEntryTitle}};
    const int count = int(parts.size());
    for (int i = 1; i <= count; ++i) {
        // Only the last of several parts gets the resumption title; the sole part of an exam keeps
        // the ordinary one.
        const bool resumption = count > 1 && i == count;
        steps.append({StepKind::Examinee, i, resumption ? kResumptionTitle : kExamineeTitle});
        if (parts[i - 1].HasNotes)
            steps.append({StepKind::Notes, i, kNotesTitle});
        steps.append({StepKind::Test, i, kTestTitle});
    }
    steps.append({StepKind::AnswerFile, 0, kAnswerFileTitle});
    return steps;
}

int Round(double x) {
    return RoundHalfToEven(x);
}

// Gaps between circles as designed for 7 and 8 circles, 140 otherwise. A longer row keeps the
// 8-circle gap and narrows it so that the row still fits into the window.
int GapPixels(int circles, int dpi, int mainWidth, int circleWidth) {
    if (circles == 7)
        return ScaleForDpi(127, dpi);
    if (circles == 8)
        return ScaleForDpi(105, dpi);
    if (circles < 8)
        return ScaleForDpi(140, dpi);
    // Nine circles 40 wide in a 1024-pixel window leave 1024 - 100 - 360 = 564 pixels for 8 gaps,
    // so each is 70. The integer division rounds down, so the gaps never add up to more than the
    // room.
    const int room = mainWidth - 2 * kRowMargin - circles * circleWidth;
    // In a window too narrow for the circles alone the room is negative; 0 then lets them touch
    // instead of overlap.
    const int fitting = std::max(0, room / (circles - 1));
    return std::min(ScaleForDpi(105, dpi), fitting);
}

// BarFull concerns the bar that leads into the step from the left, not the one after it.
struct StepState {
    quint32 Color;
    bool BarFull;
};

StepState StateOf(const Step& step, const QString& buKbn, int printKbn) {
    // A code without a part number counts as part 0, which lies before every real part, so no
    // part's step shows as reached.
    const int b = PartNumber(buKbn).value_or(0);
    const int i = step.Part;
    const StepState done{kStepBlue, true};
    const StepState pending{kStepGrey, false};
    switch (step.Kind) {
        case StepKind::Entry:
            return done;
        case StepKind::Examinee:
            return i <= b ? done : pending;
        case StepKind::Notes:
            // Stage codes are compared by size here: besides the notes stage itself, every code
            // from kStageStart up means the notes are behind. Other codes below kStageStart leave
            // the circle grey. A new stage code must respect this order.
            return i < b || (i == b && (printKbn == kStageNotes || printKbn >= kStageStart))
                       ? done
                       : pending;
        case StepKind::Test:
            // The sample result page follows the test, so the test of the current part already
            // counts as done there.
            if (i < b || (i == b && printKbn == kStageSampleResult))
                return done;
            if (i == b && (printKbn == kStageStart || printKbn == kStageTest ||
                           printKbn == kStageAnswerFile)) {
                return {kStepOrange, true};
            }
            return {kStepLightOrange, false};
        case StepKind::AnswerFile:
            return buKbn == kAnswerFileCreationCode ? done : pending;
    }
    return pending;
}

// Two full-width digits would not fit into a circle.
QString StepNumber(int number) {
    if (number >= 10)
        return QString::number(number);
    // The full-width digits follow one another in Unicode, so adding 3 to the zero gives the
    // full-width 3. This holds for a single digit only.
    return QString(QChar(u'０' + number));
}

// Titles, brackets and part labels all take the centre from here, so they round alike and stay
// aligned. A circle 41 wide at 50 has its centre at 50 + 20 = 70, as 20.5 rounds to the even
// number.
int CentreOf(const QRect& circle) {
    return circle.left() + Round(circle.width() / 2.0);
}

}  // namespace

QList<StepHeaderPart> ReadStepHeaderParts() {
    QList<StepHeaderPart> parts;
    const int count = ReadPartCount();
    for (int i = 1; i <= count; ++i) {
        const QString code = QString::number(i);
        parts.append({ReadPartName(code), HasNotesPages(code)});
    }
    return parts;
}

// Must name every title StepSequence can assign. A title that was not measured would be looked up
// as a default QSize, which is invalid, and its rectangle would be wrong.
QStringList StepTitleTexts() {
    return {kEntryTitle, kExamineeTitle, kResumptionTitle,
            kNotesTitle, kTestTitle,     kAnswerFileTitle};
}

StepHeaderLayout LayOutStepHeader(const StepHeaderInput& input) {
    const QList<Step> steps = StepSequence(input.Parts);
    const StepHeaderMeasures& measures = input.Measures;
    const QSize circleSize = measures.CircleSize;
    const int circles = int(steps.size());
    const int gap = GapPixels(circles, input.Dpi, input.MainWidth, circleSize.width());
    const int barHeight = ScaleForDpi(kBarHeight, input.Dpi);
    const int centreY = Round(circleSize.height() / 2.0) + kCircleTop;
    const int titleTop = circleSize.height() + kCircleTop;

    StepHeaderLayout layout;
    // One past the last pixel of the circle placed last; after the loop it is the right end of the
    // whole row.
    int right = 0;
    for (int k = 0; k < circles; ++k) {
        const Step& step = steps[k];
        const int left = k == 0 ? kRowMargin : right + gap;
        StepCircle circle;
        circle.Rect = QRect(QPoint(left, kCircleTop), circleSize);
        circle.Number = StepNumber(k + 1);
        circle.NumberRect =
            QRect(left, Round((circleSize.height() - measures.TextHeight) / 2.0) + kCircleTop,
                  circleSize.width(), measures.TextHeight);
        circle.Title = step.Title;
        const QSize titleSize = measures.TitleSizes.value(step.Title);
        circle.TitleRect = QRect(
            QPoint(CentreOf(circle.Rect) - Round(titleSize.width() / 2.0), titleTop), titleSize);
        const StepState state = StateOf(step, input.BuKbn, input.PrintKbn);
        circle.Color = state.Color;
        // Bar k - 1 was appended in the previous pass with no fill, because its fill depends on
        // the step at its right end, whose state is known only now.
        if (k > 0)
            layout.Bars[k - 1].FillWidth = state.BarFull ? layout.Bars[k - 1].Rect.width() : 0;
        layout.Circles.append(circle);

        right = left + circleSize.width();
        if (k + 1 < circles) {
            // With a gap of 105 the bar is 109 wide: it starts 2 pixels inside this circle and
            // ends 2 pixels inside the next.
            layout.Bars.append({QRect(right - kBarOverlap, centreY - Round(barHeight / 2.0),
                                      gap + 2 * kBarOverlap, barHeight),
                                0});
        }
    }

    // A part's steps are adjacent and end with its test, so a bracket from the first of them to
    // the test spans them all. Both searches find a step for every part, so neither iterator is
    // the end.
    for (int i = 1; i <= input.Parts.size(); ++i) {
        const auto first = std::find_if(steps.begin(), steps.end(),
                                        [i](const Step& step) { return step.Part == i; });
        const auto test = std::find_if(steps.begin(), steps.end(), [i](const Step& step) {
            return step.Part == i && step.Kind == StepKind::Test;
        });
        const int p = CentreOf(layout.Circles[int(first - steps.begin())].Rect);
        const int q = CentreOf(layout.Circles[int(test - steps.begin())].Rect);
        // The points run up from the first centre, across, and down to the test's centre. The legs
        // end at 64, 4 pixels below the circles' top.
        layout.Brackets.append(
            {{{p, kBracketBottom}, {p, kBracketTop}, {q, kBracketTop}, {q, kBracketBottom}},
             kBracketColor});
        layout.PartLabels.append(
            {input.Parts[i - 1].Name, QRect(p, kPartLabelTop, q - p, measures.TextHeight)});
    }

    // Large fonts would let the last title reach past the margin, where the panel cuts it off.
    const int panelWidth =
        std::max(right + kRowMargin, layout.Circles.last().TitleRect.right() + 1);
    // All titles share one top, and the first has two lines, as many as any other, so its bottom
    // serves as the panel's.
    const QRect& firstTitle = layout.Circles.first().TitleRect;
    layout.PanelRect = QRect(Round((input.MainWidth - panelWidth) / 2.0), kPanelTop, panelWidth,
                             firstTitle.top() + firstTitle.height());
    layout.BandHeight = layout.PanelRect.top() + layout.PanelRect.height();
    return layout;
}

// A 128-pixel image at 96 dpi is shown 32 wide in a panel of 36. The panel's left is then
// mainWidth - 41, which keeps 5 pixels free at the right.
HeaderImagePlace PlaceCloseButton(QSize imagePixels, int dpi, int mainWidth) {
    const QSize shown(Round(imagePixels.width() / 96.0 * dpi / 4.0),
                      Round(imagePixels.height() / 96.0 * dpi / 4.0));
    const QSize panel = shown + QSize(4, 4);
    return {QRect(QPoint(mainWidth - panel.width() - 5, 5), panel), QRect(QPoint(2, 2), shown)};
}

// The factors are inches: at 120 dpi the logo becomes 170 wide and 33.75, rounded to 34, high.
HeaderImagePlace PlaceLogo(int dpi) {
    const QSize shown(Round(dpi * 1.4166666666666667), Round(dpi * 0.28125));
    return {QRect(QPoint(5, 5), shown + QSize(4, 4)), QRect(QPoint(2, 2), shown)};
}

}  // namespace kd
