// The office application's name as the candidate sees it, and the placeholders of the office
// dialogs' texts.
#pragma once

#include <QString>
#include <QStringList>

namespace kd {

// From APP: "Excel.Application" → "Excel", "Word.Application" → "Word", "PowerPoint.Application"
// → "PowerPoint", "Access.Application" → "Access"; empty for anything else.
QString ApplicationNameOfApp(const QString& app);
// From 試験コード: "EL" → "Excel", "AD" → "Access", "WD" → "Word", "PP" → "PowerPoint"; empty
// for anything else.
QString ApplicationNameOfExamCode(const QString& examCode);

// Every "#Office#" of each line replaced by office.
QStringList WithOfficeName(const QStringList& lines, const QString& office);
// Every "#Version#" of each line replaced by version.
QStringList WithVersionName(const QStringList& lines, const QString& version);

}  // namespace kd
