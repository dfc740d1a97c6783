// Entry point: one process per copy of the program, serving the part its file name names.
#include "common/exception_handler.h"
#include "common/font_config.h"
#include "common/operation_log.h"
#include "flow/main_window.h"
#include "flow/part_windows.h"
#include "knowledge/sample_result_page.h"
#include "knowledge/test_window.h"
#include "platform/office_binding.h"
#include "platform/single_instance.h"
#include "practical/answer_status/answer_file_confirmation.h"
#include "practical/answer_status/office_quit.h"
#include "practical/office/office_end_confirmation.h"
#include "practical/practical_window.h"
#include "wbui/web_engine_setup.h"

#include <QFileInfo>
#include <QStringList>

int main(int argc, char** argv) {
    // Taken before the application object removes the arguments it knows itself.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // Every change to the environment comes first: the font configuration is read on a thread of
    // its own, which reads the environment meanwhile.
    kd::UseJapaneseFontAliases();
    kd::PrepareWebEngine();
    const kd::FontConfigurationLoading fontConfiguration;
    kd::KdApplication app(argc, argv);
    kd::InstallExceptionHandler();
    const QString ownFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (!kd::AcquireSingleInstanceLock(ownFileName))
        return 0;
    QGuiApplication::setApplicationDisplayName(QString());

    kd::PartWindows partWindows;
    partWindows.RunKnowledgeTest = kd::RunKnowledgeTestWindow;
    partWindows.RunPracticalTest = kd::RunPracticalTestWindow;
    partWindows.CreateSampleResultPage = kd::NewSampleResultPage;
    partWindows.ConfirmAnswerFiles = kd::RunAnswerFileConfirmation;
    kd::InstallPartWindows(partWindows);
    kd::InstallOfficeQuitConfirmation(kd::RunOfficeEndConfirmation);
    kd::SetOfficeBindingErrorLog(
        [](const QString& text) { kd::WriteLog(text, QString(), kd::kErrorLogFile); });

    kd::TfrmKDBG0010 mainWindow(kd::ParseStartArguments(ownFileName, arguments));
    // The main window often closes while hidden (after a practical test, in answer-file creation),
    // which would not count as the last window closing: its end is the process's end.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&mainWindow, &kd::TfrmKDBG0010::ProgramEnded, &app,
                     [] { QCoreApplication::exit(0); });
    mainWindow.show();
    return app.exec();
}
