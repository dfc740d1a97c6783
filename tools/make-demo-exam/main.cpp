// make-demo-exam: writes a demo exam folder for trying the program out and for the end-to-end
// tests.
#include "command_line.h"
#include "exam_folder_builder.h"
#include "platform/office_binding.h"
#include "platform/office_version.h"

#include <QGuiApplication>
#include <QTextStream>

#include <algorithm>

// Returns 0 on success or help, 1 when the folder cannot be written and 2 for a bad command line.
// Must set the platform before the application object exists, since Qt picks its platform plugin
// there; a value already in the environment wins.
int main(int argc, char** argv) {
    // Pictures need fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const kd::DemoExamCommand command = kd::ParseDemoExamCommand(
        QCoreApplication::arguments(), QString::fromUtf8(KD_DEFAULT_PROGRAM),
        kd::InstalledApplicationVersion(kd::kExcelApplication.toString()));
    // Help is tested first, so it wins over an error in the same command.
    if (command.Help) {
        out << command.Usage;
        return 0;
    }
    if (!command.Error.isEmpty()) {
        err << "make-demo-exam: " << command.Error << "\n\n" << command.Usage;
        return 2;
    }
    // Same rule as PartOfKind: any kind but "1" is practical.
    const bool practical =
        std::any_of(command.Plan.Parts.begin(), command.Plan.Parts.end(),
                    [](const kd::ExamPartPlan& part) { return part.Kind != QStringLiteral("1"); });
    // Only a warning; the folder is still written.
    if (practical && command.Plan.OfficeVersion.isEmpty()) {
        err << "make-demo-exam: the installed office suite's version is unknown, so "
               "APPVERチェック文字 stays empty; give it with --office-version\n";
    }
    // Only ExamFolderError becomes exit code 1; other exceptions leave main.
    try {
        kd::WriteExamFolder(command.Plan, command.Folder);
    } catch (const kd::ExamFolderError& error) {
        err << "make-demo-exam: " << error.Text() << '\n';
        return 1;
    }
    out << "Exam folder written: " << command.Folder << '\n';
    return 0;
}
