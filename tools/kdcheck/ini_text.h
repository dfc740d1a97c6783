// Whether an INI file of the exam folder is the text the program reads: CP932 as on the exam PCs.
#pragma once

#include "finding.h"

#include <QByteArrayView>
#include <QString>

namespace kd {

// The 1-based line of the first byte that is no CP932 text (an invalid sequence, or a control
// character other than tab and line ends), 0 when there is none.
int FirstBadTextLine(QByteArrayView bytes);

// An error for bytes that are no text, a warning for UTF-8 or UTF-16 with a byte-order mark, which
// the program reads but the exam PCs' files are not. relativePath is below the program folder; a
// missing file is not reported here.
void CheckIniText(const QString& relativePath, FindingList& findings);

}  // namespace kd
