// Exam folders ready for the answer package, and the user's configuration folder set aside.
#pragma once

#include "fixtures/exam_folder_fixture.h"
#include "support/office_stand_ins.h"
#include "support/small_file_system.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

namespace kd {

// Last-write time of the answer file that PrepareExamForPackage saves, after the exam's start.
QDateTime AnswerSaveTime();

// Readies a demo exam folder for packaging: venue 12345, exam EL, grade 1, version 2016, OS 10,
// pattern A, date 20240510, examinee 101, key K7Q4MZ; the exam started 2024/05/10 10:00:00, part 1
// (knowledge) has its answer sheet and log, part 2 (practical) its log and one saved answer file
// 実技用/売上集計.xlsx.
void PrepareExamForPackage(const QString& examFolder);

// Points the user's configuration folder (where the password setting lives) at an empty
// temporary folder for its lifetime.
class ScopedConfigFolder {
public:
    ScopedConfigFolder();
    ~ScopedConfigFolder();
    ScopedConfigFolder(const ScopedConfigFolder&) = delete;
    ScopedConfigFolder& operator=(const ScopedConfigFolder&) = delete;

    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};

}  // namespace kd
