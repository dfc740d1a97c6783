/*
 * Builds the in-memory plan of a demo exam from a list of part kinds, and checks a plan before it
 * is used. Each kind is turned into a preset part, and parts that would share a name are numbered
 * by position. Building does no checking: an empty list of kinds yields a plan without parts,
 * which only the validation rejects. Validation changes nothing and reports the first problem it
 * meets as text.
 */
#include "exam_folder_plan.h"

#include <QHash>

namespace kd {
using namespace Qt::StringLiterals;

namespace {

// The part code is one character of the copy's file name, and the answer-file creation copy
// takes the number after the last part.
constexpr int kMaxParts = 8;
constexpr int kSheetRows = 100;
constexpr int kMaxChoices = 5;
constexpr int kMaxCount = 99;

// Shifts each ASCII digit to its full-width form, so 12 becomes １２. A minus sign would be shifted
// to a wrong character, so pass no negative number.
QString FullWidthNumber(int number) {
    QString text = QString::number(number);
    for (QChar& c : text)
        c = QChar(c.unicode() - u'0' + u'０');
    return text;
}

// Control characters and the characters Windows reserves are refused on every platform.
bool IsUsableFileName(const QString& name) {
    if (name.isEmpty() || name == u"."_s || name == u".."_s)
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || u"/\\:*?\"<>|"_s.contains(c))
            return false;
    }
    return true;
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

ExamPartPlan KnowledgePart() {
    ExamPartPlan part;
    part.Kind = u"1"_s;
    part.Name = u"知識試験"_s;
    part.TimeLimit = 15;
    return part;
}

ExamPartPlan PracticalPart() {
    ExamPartPlan part;
    part.Kind = u"2"_s;
    part.Name = u"実技試験"_s;
    part.TimeLimit = 90;
    part.Questions = 2;
    return part;
}

ExamPartPlan PartOfKind(const QString& kind) {
    if (kind == u"1"_s)
        return KnowledgePart();
    ExamPartPlan part = PracticalPart();
    part.Kind = kind;
    return part;
}

// Two passes, because the first of several equal names needs a number too. Kinds "1", "2", "1"
// give 知識試験１, 実技試験, 知識試験３: the number is the position in the exam, not a count of repeats.
ExamFolderPlan ExamFolderPlanOfKinds(const QList<QString>& kinds) {
    QHash<QString, int> kindCount;
    // Counted by name, not kind: "2" and "3" both give 実技試験 and must be told apart.
    for (const QString& kind : kinds)
        ++kindCount[PartOfKind(kind).Name];

    ExamFolderPlan plan;
    // A new plan already holds two default parts.
    plan.Parts.clear();
    for (const QString& kind : kinds) {
        ExamPartPlan part = PartOfKind(kind);
        if (kindCount.value(part.Name) > 1)
            part.Name += FullWidthNumber(plan.Parts.size() + 1);
        plan.Parts.append(part);
    }
    return plan;
}

QString ValidateExamFolderPlan(const ExamFolderPlan& plan) {
    if (!InRange(plan.Parts.size(), 1, kMaxParts)) {
        return u"an exam has 1 to %1 parts"_s.arg(kMaxParts);
    }
    for (qsizetype i = 0; i < plan.Parts.size(); ++i) {
        const ExamPartPlan& part = plan.Parts[i];
        const QString where = u"part %1: "_s.arg(i + 1);
        if (part.Kind.isEmpty() || part.Kind.contains(u'\r') || part.Kind.contains(u'\n')) {
            return where + u"the kind must be one line of text"_s;
        }
        if (!IsUsableFileName(part.Name)) {
            return where + u"the name \"%1\" cannot be part of a file name"_s.arg(part.Name);
        }
        if (!InRange(part.TimeLimit, 1, 999))
            return where + u"the time limit is 1 to 999 minutes"_s;
        if (!InRange(part.Questions, 1, kMaxCount) || !InRange(part.SubQuestions, 1, kMaxCount)) {
            return where + u"questions and sub-questions are 1 to %1 each"_s.arg(kMaxCount);
        }
        if (!InRange(part.Choices, 1, kMaxChoices)) {
            return where + u"a sub-question has 1 to %1 options"_s.arg(kMaxChoices);
        }
        // A question takes one row plus one per sub-question: 25 questions with 3 sub-questions
        // fill exactly 100 rows, 26 need 104 and are refused.
        if (part.Kind == u"1"_s && part.Questions * (1 + part.SubQuestions) > kSheetRows) {
            return where +
                   u"%1 questions with %2 sub-questions need more than %3 answer sheet rows"_s
                       .arg(part.Questions)
                       .arg(part.SubQuestions)
                       .arg(kSheetRows);
        }
        for (const int count : {part.NotesPages, part.HeadingPages, part.Figures, part.Samples}) {
            if (!InRange(count, 0, kMaxCount)) {
                return where + u"pages and pictures are 0 to %1 each"_s.arg(kMaxCount);
            }
        }
    }
    return {};
}

}  // namespace kd
