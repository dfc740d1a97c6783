/*
 * Turns an exception that escapes an event handler into a log entry and a message box, so that the
 * event loop goes on. notify runs each delivery through CallHandlingExceptions, which catches,
 * extracts the text and passes it to Handle. There the process-wide flag set by
 * InstallExceptionHandler chooses between HandleException and plain debug output.
 */
#include "common/exception_handler.h"

#include "common/message_box.h"
#include "common/operation_log.h"

#include <QtDebug>

#include <exception>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

bool& Installed() {
    static bool installed = false;
    return installed;
}

// Rethrows the exception being handled to learn its type, so call it inside a catch block;
// elsewhere the bare throw ends the program.
QString CurrentExceptionMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return u"不明なエラー"_s;
    }
}

void Handle(const QString& message) {
    if (Installed()) {
        HandleException(message);
    } else {
        qCritical().noquote() << message;
    }
}

}  // namespace

void HandleException(const QString& message) {
    WriteLog(u"例外発生："_s + message, QString(), kErrorLogFile);
    MessageBoxContent box;
    box.Title = QGuiApplication::applicationDisplayName();
    box.Text = message;
    CurrentMessagePresenter().Present(nullptr, box);
}

void InstallExceptionHandler() {
    Installed() = true;
}

bool CallHandlingExceptions(const std::function<bool()>& call) {
    try {
        return call();
    } catch (...) {
        Handle(CurrentExceptionMessage());
        return false;
    }
}

KdApplication::KdApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KdApplication::notify(QObject* receiver, QEvent* event) {
    return CallHandlingExceptions([&] { return QApplication::notify(receiver, event); });
}

}  // namespace kd
