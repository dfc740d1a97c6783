// The exam-time values a part keeps in its setup.ini, the exam-wide time control and the exam date.
#pragma once

#include <QDateTime>
#include <QString>

namespace kd {

// "system/<part>/setup.ini"
QString PartSetupIniPath(const QString& buKbn);

// A decimal integer text, or `fallback` when the text is not one (empty included).
int IniInteger(const QString& text, int fallback);

// 試験時間/all: the part's base limit in minutes; the test windows read it with 1 as fallback,
// the extension limit with 0.
int ReadBaseTime(const QString& buKbn, int fallback);
// 試験時間/add: the proctor's extension in minutes, 0 when absent.
int ReadExtensionTime(const QString& buKbn);
// 試験時間/now: the elapsed whole minutes, 0 when absent.
int ReadElapsedTime(const QString& buKbn);

// Both raise IniWriteError once all attempts failed.
void WriteElapsedTime(const QString& buKbn, int minutes);
void WriteExtensionTime(const QString& buKbn, int minutes);

// system.ini 基本情報/タイムコントロール is "1": the test ends at its limit.
bool TimeControlOn();

// setup.ini 基本情報/試験区分 is "1".
bool IsKnowledgePart(const QString& buKbn);

// The first test of the exam records its date: shiken.ini 試験情報/試験日 ("yyyymmdd") and
// 試験時間 ("yyyy/mm/dd hh:nn:ss"), both only while 試験日 is empty.
void RecordExamDate(const QDateTime& now);

}  // namespace kd
