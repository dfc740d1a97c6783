// What a demo exam folder holds: its parts and the exam-wide switches.
#pragma once

#include <QList>
#include <QString>

namespace kd {

// One part of the exam ("system/<n>/").
struct ExamPartPlan {
    QString Kind;          // 試験区分: "1" knowledge, "2" practical
    QString Name;          // 部種名称; also names the part's program copy
    int TimeLimit = 15;    // 試験時間/all in minutes
    int Questions = 3;     // question folders html/q/mondai/<n>
    int SubQuestions = 3;  // sub-questions of every question
    int Choices = 4;       // 選択数 of every sub-question (knowledge parts)
    int NotesPages = 3;    // html/c/index<N>.html
    int HeadingPages = 3;  // html/q/midashi/<k>/index.html
    int Figures = 2;       // pictures in html/z (practical parts)
    int Samples = 2;       // pictures in html/s (practical parts)
};

ExamPartPlan KnowledgePart();
ExamPartPlan PracticalPart();
// "1" gives a knowledge part, any other kind a practical one with that kind text.
ExamPartPlan PartOfKind(const QString& kind);

struct ExamFolderPlan {
    QList<ExamPartPlan> Parts = {KnowledgePart(), PracticalPart()};
    bool Sample = false;       // サンプル問題 and seito[<part>].ini of the knowledge parts
    bool Linkage = false;      // 連携未実行 = "1"
    bool TimeControl = false;  // タイムコントロール
    bool Ungrouped = false;    // 設問個別表示
    bool TitleImages = true;   // ShikenImage, MakerImage, KyuTopImage, KyuInfoImage and their keys
    QString ProgramFile;       // executable copied as the program's copies; empty = no copies
    // The office application of the practical parts on this platform: the class of its main
    // window (APP検索名) and the version text it must report (APPVERチェック文字).
    QString OfficeWindowClass = QStringLiteral("libreoffice-calc");
    QString OfficeVersion;
};

// Parts with the given kinds, named by kind; a repeated kind gets its part number in the name
// so that every part keeps a name of its own.
ExamFolderPlan ExamFolderPlanOfKinds(const QList<QString>& kinds);

// Empty when the plan can be written, otherwise the reason.
QString ValidateExamFolderPlan(const ExamFolderPlan& plan);

}  // namespace kd
