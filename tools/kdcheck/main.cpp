// kdcheck: checks an exam folder and the PC it is sat on before the candidates come.
#include "common/font_config.h"
#include "kdcheck_command.h"
#include "pc_facts.h"

#include <QGuiApplication>
#include <QTextStream>

#include <X11/Xlib.h>

namespace {

// The screen is measured on the session's X server; without one no window system is needed.
QByteArray WindowSystem(bool folderOnly) {
    const kd::SessionKind session =
        kd::SessionKindOf(qEnvironmentVariable("XDG_SESSION_TYPE"),
                          qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY"));
    if (folderOnly || session != kd::SessionKind::X11)
        return "offscreen";
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return "offscreen";
    XCloseDisplay(display);
    return "xcb";
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const kd::KdcheckCommand command = kd::ParseKdcheckCommand(arguments);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!command.Error.isEmpty()) {
        err << "kdcheck: " << command.Error << "\n\n" << kd::KdcheckUsage();
        return 2;
    }
    if (command.Help) {
        out << kd::KdcheckUsage();
        return 0;
    }

    // Fonts resolve as in the program, which loads the same aliases before its application.
    kd::UseJapaneseFontAliases();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", WindowSystem(command.FolderOnly));
    QGuiApplication app(argc, argv);

    std::optional<kd::PcFacts> pc;
    if (!command.FolderOnly)
        pc = kd::ReadPcFacts(command.ExamFolder);
    const QList<kd::Finding> findings = kd::CheckExam(command.ExamFolder, pc);
    out << (command.Json ? kd::FindingsJson(command.ExamFolder, findings)
                         : kd::FindingsText(findings));
    return kd::ExitCode(findings);
}
