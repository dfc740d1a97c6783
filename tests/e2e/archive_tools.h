// The answer package and the backup as standard archive tools read them.
#pragma once

#include "fixtures/exam_folder_fixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kd {

// The answer package and the backup written into the folder above the exam folder; an empty path
// where there is not exactly one of its kind.
struct ExamArchives {
    QString Package;
    QString Backup;
};
ExamArchives ArchivesBeside(const TestExamFolder& exam);

// Runs a tool and returns what it printed; empty when it failed.
QByteArray ToolOutput(const QString& program, const QStringList& arguments);

// Entry names in the order `unzip -Z1` lists them.
QStringList ArchiveEntries(const QString& archive);

// One entry decrypted with the build's password; empty when it cannot be read.
QByteArray ArchiveEntry(const QString& archive, const QString& name);

}  // namespace kd
