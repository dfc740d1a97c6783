// Command line of kdcheck, the operators' check of an exam folder and of the PC it is sat on.
#pragma once

#include "finding.h"
#include "pc_check.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kd {

struct KdcheckCommand {
    bool Help = false;
    bool Json = false;
    bool FolderOnly = false;  // the exam folder only, not this PC
    QString ExamFolder;
    QString Error;  // empty when the command can run
};

QString KdcheckUsage();

// arguments as QCoreApplication::arguments() gives them, program name first.
KdcheckCommand ParseKdcheckCommand(const QStringList& arguments);

// The findings of the exam folder as the account running the check would sit it, then those of the
// PC when its facts are given. Nothing in or around the folder changes.
QList<Finding> CheckExam(const QString& examFolder, const std::optional<PcFacts>& pc);

// 0 without errors, 1 with errors.
int ExitCode(const QList<Finding>& findings);

}  // namespace kd
