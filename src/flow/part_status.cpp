#include "flow/part_status.h"

#include "common/exam_files.h"
#include "common/program_folder.h"
#include "platform/program_launcher.h"

namespace kd {

PartStatus ReadPartStatus(const QString& buKbn) {
    const QString ended = ReadPartInfo(buKbn, kNormalEndKey);
    if (ended.isEmpty())
        return PartStatus::Open;
    return ended == u"T" ? PartStatus::TimeOver : PartStatus::Finished;
}

std::optional<int> FindNextPart(int currentPart, int partCount) {
    for (int part = currentPart + 1; part <= partCount; ++part) {
        if (ReadPartStatus(QString::number(part)) == PartStatus::Open)
            return part;
    }
    return std::nullopt;
}

void RecordPartEnd(const QString& buKbn, bool timeOut, bool debugFlg) {
    if (debugFlg || IsSampleEdition())
        return;
    try {
        WritePartInfo(buKbn, kNormalEndKey, false,
                      timeOut ? QStringLiteral("T") : QStringLiteral("E"));
    } catch (...) {
        // The part's status only guides the next start; the test is over.
    }
}

QString PartExecutablePath(int part) {
    const QString code = QString::number(part);
    const QString name = ReadPartName(code);
    // The name comes from the exam package: it may name a file here, never another folder.
    if (name.contains(u'/') || name.contains(u'\\'))
        return QString();
    return ProgramFolder() + u'[' + code + u']' + name + ExecutableSuffix();
}

}  // namespace kd
