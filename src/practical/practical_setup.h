// What the practical test window reads from the exam package when it is first shown.
#pragma once

#include "knowledge/test_title.h"
#include "practical/practical_pages.h"

#include <QList>
#include <QString>

namespace kd {

struct PracticalSetup {
    QString PartName;     // 部種名称, for the application title
    TitleSettings Title;  // TitleLbl: the exam, its grade, "実技試験" and the version
    PracticalModes Modes;
    // The first page of the selected mode exists.
    bool FirstPageExists = false;
    int HeadingPageCount = 0;  // MaxMidashiPrintNo
    QList<int> SetumonSuList;
    QString SampleCaption;  // 見本ボタン名, or "図・仕上り見本"
};

PracticalSetup LoadPracticalSetup(const QString& buKbn);

// The title bar of the sample pane.
QString SampleCaption(const QString& sampleButtonName);

}  // namespace kd
