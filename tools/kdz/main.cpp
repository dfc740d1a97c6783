// kdz: lists, verifies and unpacks the answer packages and backups the exam program writes.
#include "kdz_command.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    // The arguments come from the application object, which therefore has to be built first.
    const kd::KdzCommand command = kd::ParseKdzCommand(QCoreApplication::arguments());
    // Tested before Help, because a failed parse leaves Action at Help.
    if (!command.Error.isEmpty()) {
        err << "kdz: " << command.Error << "\n\n" << kd::KdzUsage();
        return 2;
    }
    if (command.Action == kd::KdzAction::Help) {
        out << kd::KdzUsage();
        return 0;
    }
    QFile input;
    // Opened only for a command that can run, even when the password comes from elsewhere.
    if (!input.open(stdin, QIODevice::ReadOnly)) {
        err << "kdz: cannot read the standard input\n";
        return 2;
    }
    return kd::RunKdzCommand(command, out, err, input);
}
