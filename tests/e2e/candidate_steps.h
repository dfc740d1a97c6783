// Scripts of candidate actions that several end-to-end tests share.
#pragma once

#include <QStringList>

namespace kd {

// Examinee page with a wrong venue code on the way, all three notes pages, back and forth to the
// start screen.
inline QStringList ToTheStartScreen() {
    return {
        QStringLiteral("wait\tfrmKDTP0020"),    QStringLiteral("type\tKaiCdEdt\t12"),
        QStringLiteral("click\tNextBtn"),       QStringLiteral("type\tKaiCdEdt\t345"),
        QStringLiteral("type\tJubanEdt\t1001"), QStringLiteral("type\tSeiEdt\t山田"),
        QStringLiteral("type\tMeiEdt\t花子"),   QStringLiteral("choose\tYearCmb\t30"),
        QStringLiteral("choose\tMonthCmb\t4"),  QStringLiteral("choose\tDayCmb\t9"),
        QStringLiteral("check\tWoManRdo"),      QStringLiteral("click\tNextBtn"),
        QStringLiteral("wait\tfrmKDTP0030"),    QStringLiteral("click\tNextBtn"),
        QStringLiteral("click\tNextBtn"),       QStringLiteral("click\tNextBtn"),
        QStringLiteral("wait\tfrmKDTP0060"),    QStringLiteral("click\tBackBtn"),
        QStringLiteral("wait\tfrmKDTP0030"),    QStringLiteral("click\tNextBtn"),
        QStringLiteral("wait\tfrmKDTP0060"),
    };
}

// From the notes of a copy started with "-next" to its start screen.
inline QStringList NotesToTheStartScreen() {
    return {
        QStringLiteral("wait\tfrmKDTP0030"), QStringLiteral("click\tNextBtn"),
        QStringLiteral("click\tNextBtn"),    QStringLiteral("click\tNextBtn"),
        QStringLiteral("wait\tfrmKDTP0060"),
    };
}

// Starts the knowledge test, picks that option of that answer-sheet row and ends the test
// through the summary.
inline QStringList SitKnowledgeTest(int row, int option) {
    return {
        QStringLiteral("click\tStartBtn"),
        QStringLiteral("wait\tfrmKDMainT"),
        QStringLiteral("click\tSetu%1RBtn%2").arg(option).arg(row),
        QStringLiteral("click\tEndBtn"),
        QStringLiteral("wait\tfrmKDMT0010"),
        QStringLiteral("click\tEndBtn"),
    };
}

// In the answer status confirmation of a practical test: writes down its list, checks both boxes
// and ends the test (the office-quit confirmation follows).
inline QStringList ConfirmAnswerStatus() {
    return {
        QStringLiteral("wait\tfrmKDKD0020"),   QStringLiteral("read\tKaitoFileLBox"),
        QStringLiteral("click\tCloseFileChk"), QStringLiteral("click\tFilePrintChk"),
        QStringLiteral("click\tEndBtn"),
    };
}

}  // namespace kd
