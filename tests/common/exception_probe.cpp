// A program copy in miniature: errors escaping its event handlers must not end it.
// Argument: the program folder. Prints what it saw and ends with 0 when the event loop went on.
#include "common/exception_handler.h"
#include "common/message_box.h"
#include "common/program_folder.h"

#include "throwing_object.h"

#include <QTimer>

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
    kd::KdApplication app(argc, argv);
    if (argc < 2)
        return 2;
    kd::SetProgramFolder(QString::fromLocal8Bit(argv[1]));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("[1]知識試験"));
    kd::RecordingMessagePresenter presenter;
    kd::InstallExceptionHandler();

    kd::test::ThrowingObject receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(kd::test::kFailingEvent));
    QTimer::singleShot(0, &receiver, [] { throw std::runtime_error("タイマー処理の失敗"); });
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));

    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (presenter.Messages().size() < 2 || receiver.Delivered == 0)
            return;
        for (const kd::RecordingMessagePresenter::Shown& shown : presenter.Messages()) {
            std::printf("box: %s | %s\n", shown.Content.Title.toUtf8().constData(),
                        shown.Content.Text.toUtf8().constData());
        }
        std::printf("went on\n");
        app.quit();
    });
    check.start(1);
    return app.exec();
}
