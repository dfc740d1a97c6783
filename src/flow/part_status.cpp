#include "flow/part_status.h"

#include "common/ini_file.h"
#include "common/program_folder.h"
#include "platform/process_launcher.h"

namespace kd {
namespace {

QString ReadBasicInfo(const QString& buKbn, const QString& key) {
    return ReadIniString(SetupIniPath(buKbn), QStringLiteral("基本情報"), key);
}

}  // namespace

QString SetupIniPath(const QString& buKbn) {
    return QStringLiteral("system/") + buKbn + QStringLiteral("/setup.ini");
}

PartStatus ReadPartStatus(const QString& buKbn) {
    const QString ended = ReadBasicInfo(buKbn, QStringLiteral("正常終了"));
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
    if (debugFlg || ReadIniString(QStringLiteral("system/system.ini"), QStringLiteral("基本情報"),
                                  QStringLiteral("サンプル問題")) == u"1")
        return;
    try {
        WriteIniString(SetupIniPath(buKbn), QStringLiteral("基本情報"), QStringLiteral("正常終了"),
                       false, timeOut ? QStringLiteral("T") : QStringLiteral("E"));
    } catch (...) {
        // The part's status only guides the next start; the test is over.
    }
}

QString PartExecutablePath(int part) {
    const QString code = QString::number(part);
    const QString name = ReadBasicInfo(code, QStringLiteral("部種名称"));
    // The name comes from the exam package: it may name a file here, never another folder.
    if (name.contains(u'/') || name.contains(u'\\'))
        return QString();
    return ProgramFolder() + u'[' + code + u']' + name + ExecutableSuffix();
}

}  // namespace kd
