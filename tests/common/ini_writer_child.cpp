// Child process of the INI concurrency test: writes <count> keys "<prefix><n>" = n into one file.
#include "common/ini_file.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// Exits with 2 for wrong arguments, 1 when a write fails and 0 when all keys are written.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Five counts the program name and the four arguments.
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: ini_writer_child <file> <section> <prefix> <count>\n");
        return 2;
    }
    const int count = args.at(4).toInt();
    try {
        // A count that is not a number converts to 0, so nothing is written and the exit code is
        // 0.
        for (int n = 1; n <= count; ++n) {
            kd::WriteIniFileString(args.at(1), args.at(2), args.at(3) + QString::number(n), true,
                                   QString::number(n));
        }
    } catch (const kd::IniWriteError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
