// A small spreadsheet file (.xlsx, one sheet) for the answer folder: a start file the office suite
// opens as it is, without asking anything first.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kd {

// Rows from A1 on; a cell that reads as a whole number is a number, any other a text. Empty when
// the file cannot be put together.
QByteArray SpreadsheetFile(const QString& sheetName, const QList<QStringList>& rows);

}  // namespace kd
