// The stand-in office program: a window of a chosen class and title that holds files open the way
// the office suite does and answers the office binding over a local channel.
//
//   standin-office --server NAME [--class CLASS] [--title TITLE] [--app ID] [--version TEXT]
//                  [--not-ready N] [--veto-close] [FILE...]
//
// Prints "ready <window id>" on its standard output once it listens and its window is shown, then
// "call <call>" for every call of the office binding it answers ("call attach Excel.Application",
// "call closeDocument 2 discard", …).
#include "standin_office/standin_office_server.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLabel>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

kd::StandinOptions ParseOptions(const QApplication& app) {
    QCommandLineParser parser;
    const QCommandLineOption server(u"server"_s, u"Name of the local channel."_s, u"name"_s);
    const QCommandLineOption windowClass(u"class"_s, u"WM_CLASS class of the window."_s, u"class"_s,
                                         u"standin-office"_s);
    const QCommandLineOption title(u"title"_s, u"Window title."_s, u"title"_s);
    const QCommandLineOption application(u"app"_s, u"Automation identifier it answers to."_s,
                                         u"id"_s, u"Excel.Application"_s);
    const QCommandLineOption version(u"version"_s, u"Version text."_s, u"text"_s, u"1.0"_s);
    const QCommandLineOption notReady(u"not-ready"_s, u"Attach requests that fail first."_s, u"n"_s,
                                      u"0"_s);
    const QCommandLineOption vetoClose(u"veto-close"_s, u"Every close fails."_s);
    parser.addOptions({server, windowClass, title, application, version, notReady, vetoClose});
    parser.addPositionalArgument(u"files"_s, u"Documents to hold open."_s, u"[FILE...]"_s);
    parser.process(app);

    kd::StandinOptions options;
    options.ServerName = parser.value(server);
    options.WindowClass = parser.value(windowClass);
    options.App = parser.value(application);
    options.Version = parser.value(version);
    options.NotReadyAttempts = parser.value(notReady).toInt();
    options.VetoClose = parser.isSet(vetoClose);
    options.Files = parser.positionalArguments();
    options.Title = parser.value(title);
    if (options.Title.isEmpty()) {
        options.Title = options.Files.isEmpty()
                            ? u"Stand-in Office"_s
                            : QFileInfo(options.Files.first()).fileName() + u" - Stand-in Office"_s;
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const kd::StandinOptions options = ParseOptions(app);
    if (options.ServerName.isEmpty()) {
        std::fputs("standin-office: --server is required\n", stderr);
        return 2;
    }
    // The class half of WM_CLASS is the application name when the first window is made.
    QApplication::setApplicationName(options.WindowClass);

    QLabel window(options.Files.join(u'\n'));
    window.setWindowTitle(options.Title);
    window.resize(640, 480);
    try {
        kd::StandinOfficeServer server(options, &window);
        if (!server.Listen()) {
            std::fprintf(stderr, "standin-office: cannot listen on %s\n",
                         qPrintable(options.ServerName));
            return 1;
        }
        window.show();
        QTextStream(stdout) << "ready " << window.winId() << Qt::endl;
        return app.exec();
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "standin-office: %s\n", error.what());
        return 1;
    }
}
