/*
 * Turns the arguments of the demo exam tool into a DemoExamCommand. The list of kinds comes first,
 * because ExamFolderPlanOfKinds builds the plan from it and the other options then fill in that
 * plan. Each failed check returns at once with Error set, so Plan and Folder are complete only
 * when Error is empty and Help is false.
 */
#include "command_line.h"

#include <QCommandLineParser>

namespace kd {
using namespace Qt::StringLiterals;

namespace {

// "1,2" into {"1", "2"}; empty when an entry is not a kind.
QList<QString> ParseKinds(const QString& text) {
    // Empty parts are kept by the split, so "1,,2" and an empty text are refused, as is "1, 2" for
    // its space.
    QList<QString> kinds = text.split(u',');
    for (const QString& kind : kinds) {
        if (kind != u"1"_s && kind != u"2"_s)
            return {};
    }
    return kinds;
}

}  // namespace

DemoExamCommand ParseDemoExamCommand(const QStringList& arguments, const QString& defaultProgram,
                                     const QString& defaultOfficeVersion) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Writes a complete demo exam folder into DIR."_s);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption kinds(u"kinds"_s,
                                   u"Kind of every part: 1 knowledge, 2 practical (default 1,2)."_s,
                                   u"list"_s, u"1,2"_s);
    const QCommandLineOption sample(u"sample"_s, u"Sample-test edition with its answer keys."_s);
    const QCommandLineOption linkage(u"linkage"_s,
                                     u"The correct-example linkage is still to run."_s);
    const QCommandLineOption timeControl(u"time-control"_s, u"Tests end at their time limit."_s);
    const QCommandLineOption questions(u"questions"_s, u"Questions of every part."_s, u"N"_s);
    const QCommandLineOption program(u"program"_s, u"Executable copied as the program's copies."_s,
                                     u"PATH"_s, defaultProgram);
    const QCommandLineOption officeVersion(
        u"office-version"_s,
        u"Version text the office application must report (default: the installed suite's)."_s,
        u"TEXT"_s, defaultOfficeVersion);
    parser.addOptions({kinds, sample, linkage, timeControl, questions, program, officeVersion});
    parser.addPositionalArgument(u"DIR"_s,
                                 u"The exam folder to write; must not exist or be empty."_s);

    DemoExamCommand command;
    // Taken after all options are registered, so that the text names them, and before the first
    // check, so that every return carries it.
    command.Usage = parser.helpText();
    if (!parser.parse(arguments)) {
        command.Error = parser.errorText();
        return command;
    }
    // Comes before the count of folders: --help alone, without DIR, is no error.
    if (parser.isSet(help)) {
        command.Help = true;
        return command;
    }
    if (parser.positionalArguments().size() != 1) {
        command.Error = u"give exactly one folder DIR"_s;
        return command;
    }
    const QList<QString> partKinds = ParseKinds(parser.value(kinds));
    if (partKinds.isEmpty()) {
        command.Error = u"--kinds takes 1 or 2 for every part, separated by commas (1,2)"_s;
        return command;
    }
    command.Plan = ExamFolderPlanOfKinds(partKinds);
    if (parser.isSet(questions)) {
        bool ok = false;
        // toInt gives 0 both for "0" and for text that is no number or does not fit an int; only
        // ok tells them apart.
        const int count = parser.value(questions).toInt(&ok);
        if (!ok) {
            command.Error = u"--questions takes a whole number"_s;
            return command;
        }
        // One count for all parts, replacing what the plan was built with; without the option the
        // plan's own counts stay.
        for (ExamPartPlan& part : command.Plan.Parts)
            part.Questions = count;
    }
    command.Plan.Sample = parser.isSet(sample);
    command.Plan.Linkage = parser.isSet(linkage);
    command.Plan.TimeControl = parser.isSet(timeControl);
    // value() falls back to the default given to the option, here defaultProgram, so no isSet test
    // is needed.
    command.Plan.ProgramFile = parser.value(program);
    command.Plan.OfficeVersion = parser.value(officeVersion);
    command.Folder = parser.positionalArguments().constFirst();
    return command;
}

}  // namespace kd
