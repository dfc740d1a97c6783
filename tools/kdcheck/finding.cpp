/*
 * Collects what the checks find and turns the list into the two forms the tool prints. A
 * FindingList grows in call order, and both the text and the JSON keep that order. The totals in
 * them are counted from the list itself when it is printed, and HasErrors uses the same count for
 * its answer.
 */
#include "finding.h"

#include "kdz_command.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

qsizetype CountOf(const QList<Finding>& findings, Severity level) {
    return std::count_if(findings.begin(), findings.end(),
                         [level](const Finding& finding) { return finding.Level == level; });
}

// The singular goes with exactly 1, so 0 gives "0 errors" and 1 gives "1 error".
QString Counted(qsizetype count, const QString& singular, const QString& plural) {
    return QString::number(count) + u' ' + (count == 1 ? singular : plural);
}

}  // namespace

QString IniKey(QStringView section, QStringView key) {
    return section.toString() + u'/' + key.toString();
}

void FindingList::Error(const QString& file, const QString& key, const QString& message) {
    items_.append({Severity::Error, file, key, message});
}

void FindingList::Warning(const QString& file, const QString& key, const QString& message) {
    items_.append({Severity::Warning, file, key, message});
}

void FindingList::Append(const QList<Finding>& findings) {
    items_.append(findings);
}

bool HasErrors(const QList<Finding>& findings) {
    return CountOf(findings, Severity::Error) > 0;
}

QString FindingsText(const QList<Finding>& findings) {
    QString text;
    for (const Finding& finding : findings) {
        text += finding.Level == Severity::Error ? u"ERROR "_s : u"WARN "_s;
        text += PrintableText(finding.File);
        // A finding about a whole file has an empty key; without this test a stray space would
        // stand before the colon.
        if (!finding.Key.isEmpty())
            text += u' ' + PrintableText(finding.Key);
        text += u": "_s + PrintableText(finding.Message) + u'\n';
    }
    text += Counted(CountOf(findings, Severity::Error), u"error"_s, u"errors"_s) + u", "_s +
            Counted(CountOf(findings, Severity::Warning), u"warning"_s, u"warnings"_s) + u'\n';
    return text;
}

// The strings go in without PrintableText, as the JSON writer escapes control characters itself. A
// finding without a key still has its "key" member, as an empty string.
QString FindingsJson(const QString& examFolder, const QList<Finding>& findings) {
    QJsonArray items;
    for (const Finding& finding : findings) {
        items.append(QJsonObject{
            {u"severity"_s, finding.Level == Severity::Error ? u"error"_s : u"warning"_s},
            {u"file"_s, finding.File},
            {u"key"_s, finding.Key},
            {u"message"_s, finding.Message}});
    }
    // QJsonObject sorts its members by name, so the document lists errors, findings, folder,
    // warnings whatever the order here.
    const QJsonObject root{{u"folder"_s, examFolder},
                           {u"errors"_s, CountOf(findings, Severity::Error)},
                           {u"warnings"_s, CountOf(findings, Severity::Warning)},
                           {u"findings"_s, items}};
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

}  // namespace kd
