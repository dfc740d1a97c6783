// A problem kdcheck found: how grave, in which file and key, and what is wrong.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace kd {

enum class Severity {
    Error,    // the exam cannot be sat as intended
    Warning,  // the exam runs, but something shows or behaves differently than intended
};

struct Finding {
    Severity Level = Severity::Error;
    // Relative to the exam folder with '/' ("system/1/setup.ini"), a path outside it, or what of
    // the PC is meant ("display").
    QString File;
    // "section/key" of an INI file; empty for the file as a whole.
    QString Key;
    QString Message;
    friend bool operator==(const Finding&, const Finding&) = default;
};

// "section/key"
QString IniKey(QStringView section, QStringView key);

// Collects the findings of the checks in the order they are made.
class FindingList {
public:
    void Error(const QString& file, const QString& key, const QString& message);
    void Warning(const QString& file, const QString& key, const QString& message);
    void Append(const QList<Finding>& findings);

    const QList<Finding>& Items() const { return items_; }

private:
    QList<Finding> items_;
};

bool HasErrors(const QList<Finding>& findings);

// One line per finding, "ERROR system/system.ini 基本情報/部数: message" ("WARN" for a warning),
// names printed on one line as they are; then "N errors, M warnings".
QString FindingsText(const QList<Finding>& findings);
// {"folder": …, "errors": N, "warnings": M, "findings": [{"severity": "error" | "warning",
// "file": …, "key": …, "message": …}, …]}
QString FindingsJson(const QString& examFolder, const QList<Finding>& findings);

}  // namespace kd
