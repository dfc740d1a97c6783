// File names of the answer package and of the backup archive, and the search for a free one.
#pragma once

#include <QString>

#include <functional>

namespace kd {

// The pieces of the answer package's name, as read from shiken.ini, system.ini and setup.ini.
struct AnswerPackageNameParts {
    QString VenueCode;       // 受験者情報/会場コード
    QString ExamCode;        // 基本情報/試験コード
    QString GradeCode;       // 基本情報/級コード
    QString Version;         // 基本情報/バージョン
    QString Os;              // 基本情報/OS
    QString Pattern;         // 基本情報/パターン
    QString ExamDate;        // 試験情報/試験日
    QString ExamineeNumber;  // 受験者情報/受験番号
    QString Key;             // 基本情報/固有キー
    bool Extended = false;   // some part has 試験時間/add > 0
    bool NoAnswers = false;  // some practical part has no answer file
};

// The bracketed key: 固有キー, or after a time extension "T" + its characters 2 to 5.
QString PackageKey(const QString& key, bool extended);

// V_試験コード_級コード_バージョン_OS_パターン_D_N［K］提出用答案(k)S.kdz
QString AnswerPackageFileName(const AnswerPackageNameParts& parts, int number);

// バックアップ用_ファイル名称_V_N［固有キー］.zip, with "(i)" before ".zip" from i = 1 on.
QString BackupFileName(const QString& fileName, const QString& venueCode,
                       const QString& examineeNumber, const QString& key, int number);

// True when the name stays a plain file name: no folder separator, nothing a file system refuses.
bool IsPlainFileName(const QString& name);

// folder + nameOf(n) for the first n = first, first + 1, … whose file does not exist.
QString FirstFreePath(const QString& folder, int first, const std::function<QString(int)>& nameOf);

}  // namespace kd
