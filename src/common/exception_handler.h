// The handler of errors no code caught: logged to Error.log, shown, and the program goes on.
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace kd {

// Logs "例外発生：" + message to system/Error.log and shows the message in a box with one OK
// button, titled with the application title (QGuiApplication::applicationDisplayName()).
void HandleException(const QString& message);

// Makes HandleException the handler of errors escaping event handlers, for the whole process; the
// program does it at start-up. Until then they are only written to the debug output.
void InstallExceptionHandler();

// Runs call and returns its result; an exception escaping it goes to the handler and gives false.
bool CallHandlingExceptions(const std::function<bool()>& call);

// The application of every program copy: an exception escaping an event handler abandons that
// event and reaches the handler instead of ending the program.
class KdApplication : public QApplication {
    Q_OBJECT

public:
    KdApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kd
