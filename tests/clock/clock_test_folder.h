// A demo exam folder as the program folder, with shortcuts to the values the clock tests touch.
#pragma once

#include "fixtures/exam_folder_fixture.h"

#include <QString>

class QWidget;

namespace kd {

// Part 1 is a knowledge part, part 2 a practical one.
class ClockTestFolder {
public:
    explicit ClockTestFolder(const ExamFolderPlan& plan = ExamFolderPlan());

    QString ExamTime(const QString& part, const QString& key) const;
    void SetExamTime(const QString& part, const QString& key, const QString& value) const;
    void SetTimeControl(bool on) const;
    // The part's operation log, decoded.
    QString Log(const QString& part) const;
    // Read-only setup.ini makes every write of it fail.
    void SetSetupWritable(const QString& part, bool writable) const;

    TestExamFolder Folder;
};

// Replaces what the numeric edit of the dialog holds by the digits typed, as the proctor does.
void TypeMinutes(QWidget* dialog, const QString& digits);

}  // namespace kd
