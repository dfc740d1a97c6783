/*
 * Reads and writes the exam's time settings as text values in ini files. The integer readers share
 * one path through ReadExamTime and IniInteger, so a malformed value becomes the caller's fallback
 * instead of an error. No value is kept here between calls, so callers that hold a limit have to
 * read it again after a change.
 */
#include "clock/exam_time_settings.h"

#include "common/ini_file.h"

namespace kd {
namespace {

const QString kExamTime = QStringLiteral("試験時間");
const QString kBasicInfo = QStringLiteral("基本情報");

int ReadExamTime(const QString& buKbn, const QString& key, int fallback) {
    return IniInteger(ReadIniString(PartSetupIniPath(buKbn), kExamTime, key), fallback);
}

}  // namespace

QString PartSetupIniPath(const QString& buKbn) {
    return QStringLiteral("system/") + buKbn + QStringLiteral("/setup.ini");
}

int IniInteger(const QString& text, int fallback) {
    bool ok = false;
    // The whole text has to be a number in the int range: "50分" gives the fallback, while a
    // negative number is accepted.
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

int ReadBaseTime(const QString& buKbn, int fallback) {
    return ReadExamTime(buKbn, QStringLiteral("all"), fallback);
}

int ReadExtensionTime(const QString& buKbn) {
    return ReadExamTime(buKbn, QStringLiteral("add"), 0);
}

int ReadElapsedTime(const QString& buKbn) {
    return ReadExamTime(buKbn, QStringLiteral("now"), 0);
}

void WriteElapsedTime(const QString& buKbn, int minutes) {
    WriteIniString(PartSetupIniPath(buKbn), kExamTime, QStringLiteral("now"), true,
                   QString::number(minutes));
}

void WriteExtensionTime(const QString& buKbn, int minutes) {
    WriteIniString(PartSetupIniPath(buKbn), kExamTime, QStringLiteral("add"), true,
                   QString::number(minutes));
}

bool TimeControlOn() {
    // Compared as text, so "01" leaves time control off.
    return ReadIniString(QStringLiteral("system/system.ini"), kBasicInfo,
                         QStringLiteral("タイムコントロール")) == u"1";
}

bool IsKnowledgePart(const QString& buKbn) {
    return ReadIniString(PartSetupIniPath(buKbn), kBasicInfo, QStringLiteral("試験区分")) == u"1";
}

void RecordExamDate(const QDateTime& now) {
    const QString shikenIni = QStringLiteral("system/shiken.ini");
    const QString examInfo = QStringLiteral("試験情報");
    if (!ReadIniString(shikenIni, examInfo, QStringLiteral("試験日")).isEmpty())
        return;
    // Both values are formatted from the one instant passed in, so they cannot fall on different
    // days.
    WriteIniString(shikenIni, examInfo, QStringLiteral("試験日"), false,
                   now.toString(QStringLiteral("yyyyMMdd")));
    WriteIniString(shikenIni, examInfo, QStringLiteral("試験時間"), false,
                   now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
}

}  // namespace kd
