// The exam's settings about its office application (system.ini, section 基本情報), read anew at
// every use.
#pragma once

#include <QString>

namespace kd {

struct OfficeSettings {
    QString App;          // APP: automation identifier, "Excel.Application", …
    QString WindowClass;  // APP検索名: class of the application's main window
    QString VersionText;  // APPVERチェック文字: what the application's version must be
    QString ExamCode;     // 試験コード: "EL", "AD", "WD", "PP"
    QString VersionName;  // バージョン: the version as the candidate knows it
};

OfficeSettings ReadOfficeSettings();

}  // namespace kd
