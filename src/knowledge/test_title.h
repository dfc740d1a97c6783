// The title both test windows show in their title bar, and the application title of a part.
#pragma once

#include <QString>

namespace kd {

// system.ini 基本情報 values of the title.
struct TitleSettings {
    QString ExamCode;           // 試験コード
    QString ExamName;           // 試験名
    QString VersionName;        // バージョン名
    bool VersionShown = false;  // バージョン表示 = "1"
    QString PatternName;        // パターン名
    bool PatternShown = false;  // パターン表示 = "1"
    QString GradeName;          // 級名
    QString PartName;  // the knowledge test's 部種名称; "実技試験" in the practical test
};

// The system.ini values, with partName.
TitleSettings ReadTitleSettings(const QString& partName);

// "Excel試験 2級 知識試験（2019 A）": test name, grade, part and version.
QString TestTitleText(const TitleSettings& settings);

// "[1]知識試験"
QString ApplicationTitleText(const QString& buKbn, const QString& partName);

}  // namespace kd
