/*
 * Test helpers that fill an exam folder as if an exam had started, and that redirect the user's
 * configuration folder through the process environment. PrepareExamForPackage joins paths by plain
 * concatenation, so the folder it is given must end in a slash.
 */
#include "answer_files.h"

#include "common/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kd {
using namespace Qt::StringLiterals;

QDateTime AnswerSaveTime() {
    return QDateTime(QDate(2024, 5, 10), QTime(10, 40, 0));
}

void PrepareExamForPackage(const QString& examFolder) {
    const auto set = [&examFolder](const QString& file, const QString& section, const QString& key,
                                   const QString& value) {
        WriteIniFileString(examFolder + file, section, key, true, value);
    };
    const QString shiken = u"system/shiken.ini"_s;
    const QString system = u"system/system.ini"_s;
    set(shiken, u"受験者情報"_s, u"会場コード"_s, u"12345"_s);
    set(shiken, u"受験者情報"_s, u"受験番号"_s, u"101"_s);
    set(shiken, u"試験情報"_s, u"試験日"_s, u"20240510"_s);
    set(shiken, u"試験情報"_s, u"試験時間"_s, u"2024/05/10 10:00:00"_s);
    set(system, u"基本情報"_s, u"級コード"_s, u"1"_s);
    set(system, u"基本情報"_s, u"バージョン"_s, u"2016"_s);
    set(system, u"基本情報"_s, u"固有キー"_s, u"K7Q4MZ"_s);
    PutFile(examFolder + u"system/1/a.csv"_s, "2,1,12345,101,1,2,3\r\n");
    PutFile(examFolder + u"system/1/log.txt"_s, "log 1\r\n");
    PutFile(examFolder + u"system/2/log.txt"_s, "log 2\r\n");
    PutFile(examFolder + u"実技用/売上集計.xlsx"_s, "answer", AnswerSaveTime());
}

// The members are initialised in declaration order, so the old value is saved before the body
// overwrites the variable.
ScopedConfigFolder::ScopedConfigFolder()
    : previous_(qgetenv("XDG_CONFIG_HOME")),
      hadPrevious_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
}

ScopedConfigFolder::~ScopedConfigFolder() {
    // An unset variable and an empty one both read as an empty QByteArray; the flag lets an unset
    // variable become unset again.
    if (hadPrevious_)
        qputenv("XDG_CONFIG_HOME", previous_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace kd
