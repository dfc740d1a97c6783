/*
 * Reads a part's question structure from its folders and its settings from the ini files, checks
 * it against the answer sheet's limits, and builds the names shown for questions and
 * sub-questions. LoadQuestionSet first counts the sub-questions per question, and those counts
 * then decide which option counts are read. Values are stored as found, odd ones included, so
 * CheckSheetLimits should pass before the set is used for a sheet. The naming functions work from
 * a loaded QuestionNaming alone and read no files.
 */
#include "knowledge/question_set.h"

#include "common/exam_files.h"
#include "common/folders.h"
#include "common/ini_file.h"
#include "common/program_folder.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace kd {

namespace {

const QString kDefaultLetters = u"アイウエオ"_s;

// One key form, "2-3" for question 2, sub-question 3, serves the option counts, the own names and
// the default display names, so changing it affects all three.
QString SubQuestionKey(int n, int m) {
    return u"%1-%2"_s.arg(n).arg(m);
}

// Digits only: a sign or blanks make the prefix no question number.
bool IsDecimal(const QString& text) {
    // Without this test an empty prefix, as in an entry named "-1", would pass the loop below and
    // count as decimal.
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// A key listed more than once in the section is read only once.
QHash<QString, QString> ReadOwnNames(const QString& path, QStringView section) {
    QStringList keys;
    ReadIniSection(path, section, keys);
    QHash<QString, QString> names;
    for (const QString& key : keys) {
        if (!names.contains(key))
            names.insert(key, ReadIniString(path, section, key));
    }
    return names;
}

// Pads but never cuts: 7 becomes " 7", 12 stays "12" and 100 stays "100".
QString PaddedNumber(int n) {
    return QString::number(n).rightJustified(2, u' ');
}

}  // namespace

int SubQuestionEntryNumber(const QString& entryName) {
    const QString prefix = entryName.section(u'-', 0, 0);
    if (!IsDecimal(prefix))
        return -1;
    bool ok = false;
    // Digits alone can still overflow an int; ok is then false and the entry counts as having no
    // number.
    const int number = prefix.toInt(&ok);
    return ok ? number : -1;
}

// Entries without a number are skipped silently, while a number outside 1..N is reported as stray.
// For two questions, the entries "1-1", "1-2", "2-1", "3-1" and "readme" give the counts 2 and 1,
// with "3-1" stray. Only the number before the "-" is looked at, so a gap in the sub-question
// numbers goes unnoticed here.
QList<int> CountSubQuestions(int questionCount, const QStringList& entryNames,
                             QStringList* strayEntries) {
    QList<int> counts(qMax(questionCount, 0), 0);
    for (const QString& name : entryNames) {
        const int n = SubQuestionEntryNumber(name);
        if (n < 0)
            continue;
        if (n >= 1 && n <= counts.size())
            ++counts[n - 1];
        else if (strayEntries)
            strayEntries->append(name);
    }
    return counts;
}

QString OptionLetters(const QString& setting) {
    if (setting.isEmpty())
        return kDefaultLetters;
    // Five blanks are added whatever the length, so even one letter reaches the five characters
    // needed: "AB" becomes seven characters long.
    if (setting.size() < kMaxOptionCount)
        return setting + QString(5, u' ');
    return setting;
}

// The prefixes are kept raw, empty ones included; QuestionPrefix and SubQuestionPrefix put in the
// defaults, the latter depending on Ungrouped.
QuestionNaming LoadQuestionNaming(const QString& buKbn) {
    const QString setup = SetupIniPath(buKbn);
    QuestionNaming naming;
    naming.Ungrouped = ReadSystemInfo(kUngroupedKey) == u"1"_s;
    naming.QuestionPrefixSetting = ReadPartInfo(buKbn, kQuestionDisplayNameKey);
    naming.SubQuestionPrefixSetting = ReadPartInfo(buKbn, kSubQuestionDisplayNameKey);
    naming.OwnQuestionNames = ReadOwnNames(setup, kQuestionNamesSection);
    naming.OwnSubQuestionNames = ReadOwnNames(setup, kSubQuestionNamesSection);
    return naming;
}

QList<int> DiscoverSubQuestionCounts(const QString& buKbn, QStringList* strayEntries) {
    const QString questions = ProgramPath(PartPath(buKbn, u"html/q/"));
    const int questionCount = CountSubFolders(questions + u"mondai/"_s);
    // Files count as well as folders. Hidden and system entries must be asked for by name, since
    // QDir::AllEntries alone leaves them out.
    const QStringList entries =
        QDir(questions + u"setsumon/"_s)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return CountSubQuestions(questionCount, entries, strayEntries);
}

QuestionSet LoadQuestionSet(const QString& buKbn) {
    QuestionSet set;
    set.SetumonSuList = DiscoverSubQuestionCounts(buKbn, &set.StrayEntries);
    const QString setup = SetupIniPath(buKbn);
    // Keys run from 1 to the count without gaps, so OptionCounts gets exactly the shape of
    // SetumonSuList, which code indexing both relies on.
    for (int n = 1; n <= set.SetumonSuList.size(); ++n) {
        QList<int> counts;
        for (int m = 1; m <= set.SetumonSuList[n - 1]; ++m)
            counts.append(
                IniInteger(ReadIniString(setup, kOptionCountSection, SubQuestionKey(n, m)), 0));
        set.OptionCounts.append(counts);
    }
    set.Letters = OptionLetters(ReadPartInfo(buKbn, kOptionLettersKey));
    set.Naming = LoadQuestionNaming(buKbn);
    return set;
}

QString CheckSheetLimits(const QuestionSet& set) {
    // Each question takes a row of its own besides its sub-questions: 20 questions with 4 each
    // make 20 + 80 = 100 rows and just fit. The checks run in a fixed order and only the first
    // problem is returned.
    int rows = set.SetumonSuList.size();
    for (int count : set.SetumonSuList)
        rows += count;
    if (rows > 100)
        return u"解答欄の行数が100を超えています（%1行）。"_s.arg(rows);
    if (!set.StrayEntries.isEmpty())
        return u"問題のない設問があります（%1）。"_s.arg(set.StrayEntries.join(u"、"_s));
    bool anyOption = false;
    for (int n = 1; n <= set.OptionCounts.size(); ++n) {
        const QList<int>& counts = set.OptionCounts[n - 1];
        for (int m = 1; m <= counts.size(); ++m) {
            const int count = counts[m - 1];
            if (count < 0 || count > kMaxOptionCount)
                return u"選択数が0～5の範囲外です（%1=%2）。"_s.arg(SubQuestionKey(n, m))
                    .arg(count);
            // A count of 0 is allowed for single sub-questions, but not for all of them together.
            anyOption = anyOption || count > 0;
        }
    }
    if (!anyOption)
        return u"選択肢のある設問がありません。"_s;
    return QString();
}

QString QuestionPrefix(const QuestionNaming& naming) {
    return naming.QuestionPrefixSetting.isEmpty() ? u"問題"_s : naming.QuestionPrefixSetting;
}

// A configured prefix wins in both layouts; only the default depends on Ungrouped.
QString SubQuestionPrefix(const QuestionNaming& naming) {
    if (!naming.SubQuestionPrefixSetting.isEmpty())
        return naming.SubQuestionPrefixSetting;
    return naming.Ungrouped ? u"設問"_s : u"問題"_s;
}

QString SheetQuestionName(const QuestionNaming& naming, int n) {
    if (naming.Ungrouped)
        return QString();
    // A missing own name and an empty one both give an empty string here, so either leads to the
    // default name.
    const QString own = naming.OwnQuestionNames.value(QString::number(n));
    return u" "_s + (own.isEmpty() ? QuestionPrefix(naming) + PaddedNumber(n) : own);
}

QString SheetSubQuestionName(const QuestionNaming& naming, int n, int m) {
    const QString own = naming.OwnSubQuestionNames.value(SubQuestionKey(n, m));
    return own.isEmpty() ? SubQuestionPrefix(naming) + SubQuestionKey(n, m) : own;
}

QString ListQuestionName(const QuestionNaming& naming, int n) {
    const QString own = naming.OwnQuestionNames.value(QString::number(n));
    return own.isEmpty() ? QuestionPrefix(naming) + QString::number(n) : own;
}

QString ListSubQuestionName(const QuestionNaming& naming, int n, int m) {
    if (!naming.Ungrouped)
        return SheetSubQuestionName(naming, n, m);
    // Ungrouped lists look up question 1 whatever n is, and the default shows m alone: m = 3 gives
    // "設問3".
    const QString own = naming.OwnSubQuestionNames.value(SubQuestionKey(1, m));
    return own.isEmpty() ? SubQuestionPrefix(naming) + QString::number(m) : own;
}

QString SummaryQuestionName(const QuestionNaming& naming, int n) {
    if (naming.Ungrouped)
        return QString();
    const QString own = naming.OwnQuestionNames.value(QString::number(n));
    // The trailing blank belongs to the default name only; an own name is returned unchanged.
    return own.isEmpty() ? QuestionPrefix(naming) + PaddedNumber(n) + u" "_s : own;
}

QString ResultQuestionName(const QuestionNaming& naming, int n) {
    return ListQuestionName(naming, n);
}

}  // namespace kd
