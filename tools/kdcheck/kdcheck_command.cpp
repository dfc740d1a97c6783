/*
 * Turns the command line into a KdcheckCommand, runs the checks and maps their findings to an exit
 * code. Parsing neither prints nor exits; it leaves its verdict in Help and Error for the caller
 * to act on. CheckExam puts the folder's findings before those of the PC, and ExitCode looks for
 * errors among them.
 */
#include "kdcheck_command.h"

#include "common/exam_files.h"
#include "folder_check.h"

namespace kd {
using namespace Qt::StringLiterals;

QString KdcheckUsage() {
    return u"usage: kdcheck [--json] [--folder-only] EXAMDIR\n"
           u"\n"
           u"Reads the exam folder EXAMDIR and this PC the way the exam program will, and prints\n"
           u"one line per problem: ERROR or WARN, the file, the key and what is wrong. Nothing in\n"
           u"the folder is changed. Run it as the account the candidate signs in with, in the\n"
           u"desktop session the exam is sat in.\n"
           u"\n"
           u"  --json         the findings as one JSON document\n"
           u"  --folder-only  check the exam folder only, not this PC\n"
           u"\n"
           u"Exit codes: 0 no errors (warnings may be), 1 errors, 2 wrong usage.\n"_s;
}

KdcheckCommand ParseKdcheckCommand(const QStringList& arguments) {
    KdcheckCommand command;
    QStringList folders;
    for (const QString& argument : arguments.mid(1)) {
        if (argument == u"--help"_s || argument == u"-h"_s)
            command.Help = true;
        else if (argument == u"--json"_s)
            command.Json = true;
        else if (argument == u"--folder-only"_s)
            command.FolderOnly = true;
        else if (argument.startsWith(u'-') && argument != u"-"_s)
            command.Error = u"unknown option %1"_s.arg(argument);
        else
            folders.append(argument);
    }
    // Returning before the folder count lets "--help" stand without a folder and keeps the message
    // about an unknown option from being overwritten.
    if (command.Help || !command.Error.isEmpty())
        return command;
    if (folders.size() != 1)
        command.Error = u"give exactly one exam folder"_s;
    else
        command.ExamFolder = folders.constFirst();
    return command;
}

QList<Finding> CheckExam(const QString& examFolder, const std::optional<PcFacts>& pc) {
    FindingList findings;
    // Has to run before the settings are read below, because it sets the program folder that
    // ReadSystemInfo reads from.
    const ExamNeeds needs = CheckExamFolder(examFolder, findings);
    if (pc) {
        const PcNeeds pcNeeds{needs.Practical, ReadSystemInfo(kOfficeVersionCheckKey),
                              ReadSystemInfo(kOfficeWindowClassKey)};
        findings.Append(CheckPc(*pc, pcNeeds));
    }
    return findings.Items();
}

int ExitCode(const QList<Finding>& findings) {
    // Warnings alone give 0.
    return HasErrors(findings) ? 1 : 0;
}

}  // namespace kd
