// What the knowledge test window reads from the exam package when it is first shown.
#pragma once

#include "knowledge/question_pages.h"
#include "knowledge/question_set.h"
#include "knowledge/test_title.h"

#include <QList>
#include <QString>

namespace kd {

struct TestWindowSetup {
    QuestionSet Questions;
    QString PartName;     // 部種名称
    TitleSettings Title;  // of the test's title bar
    // Enabled in the order of the list; the test cannot start without one.
    QList<DisplayMode> Modes;
    // The first page of the first mode exists.
    bool FirstPageExists = false;
    int HeadingPageCount = 0;  // MaxMidashiPrintNo
    bool HasNotes = false;     // TyuiBtn is shown
};

TestWindowSetup LoadTestWindowSetup(const QString& buKbn);

// "問題選択" or "設問選択" above the question list, or 設問表示名 + "選択" when it is set.
QString QuestionListCaption(const QString& subQuestionPrefix, bool grouped);

}  // namespace kd
