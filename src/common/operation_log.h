// The operation log and the error log: one CP932 line per entry, appended by every copy of the
// program.
#pragma once

#include "common/exam_files.h"

#include <QDateTime>
#include <QString>

namespace kd {

// "yyyy/mm/dd" TAB "hh:nn:ss.zzz" TAB text CR LF, before encoding.
QString LogLine(const QDateTime& at, const QString& text);

// Appends one entry to "system/" + (part + "/" when part is not empty) + fileName under the
// program folder, stamped with the current time. A file the writer creates starts with a header
// line and an empty line; an existing one, empty or not, is appended to as it is. Never reports a
// failure: a missing folder or a file that cannot be opened drops the entry.
void WriteLog(const QString& text, const QString& part, QStringView fileName = kOperationLogFile);

}  // namespace kd
