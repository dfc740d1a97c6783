// Command line of make-demo-exam.
#pragma once

#include "exam_folder_plan.h"

#include <QString>
#include <QStringList>

namespace kd {

struct DemoExamCommand {
    ExamFolderPlan Plan;
    QString Folder;
    bool Help = false;
    QString Error;  // empty when the command can run
    QString Usage;
};

// arguments as QCoreApplication::arguments() gives them, program name first; defaultProgram is
// the executable copied when --program is not given, defaultOfficeVersion the version text of the
// office application when --office-version is not given.
DemoExamCommand ParseDemoExamCommand(const QStringList& arguments, const QString& defaultProgram,
                                     const QString& defaultOfficeVersion = QString());

}  // namespace kd
