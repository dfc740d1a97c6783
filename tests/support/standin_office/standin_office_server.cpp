/*
 * Answers one-line JSON requests on a local socket by acting on a list of documents and one
 * window, as an office suite would for its callers. Accept wires each new socket to Read, Read
 * hands each complete line to Handle, and Handle picks a branch by the request's op and returns
 * the reply that Read writes back. The order of the documents carries meaning: the last one is the
 * active one, and indexes in requests count from 1. The calls of the binding are printed before
 * they are carried out, the tests' own commands are not printed.
 */
#include "standin_office/standin_office_server.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// A null value leaves the key out of the reply. A 0 is not null, so documentCount still sends a
// value when nothing is open.
QJsonObject Ok(const QJsonValue& value = QJsonValue()) {
    QJsonObject reply{{u"ok"_s, true}};
    if (!value.isNull())
        reply.insert(u"value"_s, value);
    return reply;
}

QJsonObject Failed(const QString& error) {
    return QJsonObject{{u"ok"_s, false}, {u"error"_s, error}};
}

QString ClosingName(bool discard) {
    return discard ? u"discard"_s : u"default"_s;
}

}  // namespace

StandinOfficeServer::StandinOfficeServer(const StandinOptions& options, QWidget* window)
    : options_(options), window_(window) {
    // The order of the files becomes the index order, so the last file named starts as the active
    // document.
    for (const QString& file : options_.Files)
        documents_.push_back(std::make_unique<StandinDocument>(file));
    connect(&server_, &QLocalServer::newConnection, this, &StandinOfficeServer::Accept);
}

StandinOfficeServer::~StandinOfficeServer() = default;

bool StandinOfficeServer::Listen() {
    // On Unix a socket file left by a process that crashed would make listen fail, so the name is
    // cleared first.
    QLocalServer::removeServer(options_.ServerName);
    // Has to be set before listen to take effect; it limits the channel to processes of the same
    // user.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    return server_.listen(options_.ServerName);
}

void StandinOfficeServer::Accept() {
    // Several connections may be waiting by the time the slot runs, so the queue is emptied.
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        // Deleted through the event loop, since the socket is still emitting its own signal at
        // this point.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void StandinOfficeServer::Read(QLocalSocket* socket) {
    // One readyRead can bring half a line or several lines. A half line stays in the socket's
    // buffer until its end arrives, and each whole line gets one reply, in order.
    while (socket->canReadLine()) {
        // A line that is not a JSON object becomes an empty one, which ends as an unknown request
        // with an empty op.
        const QJsonObject request = QJsonDocument::fromJson(socket->readLine()).object();
        // Compact JSON holds no line breaks, so the newline added here marks the end of the reply.
        socket->write(QJsonDocument(Handle(request)).toJson(QJsonDocument::Compact) + '\n');
        socket->flush();
    }
}

// On the standard output, so that the calls can be read after the stand-in has quit.
void StandinOfficeServer::Record(const QString& call) {
    QTextStream(stdout) << "call " << call << Qt::endl;
}

// The first matching op answers and returns. A missing field reads as its default: discard is
// false, strings are empty, and index is 0, which CloseDocument refuses.
QJsonObject StandinOfficeServer::Handle(const QJsonObject& request) {
    const QString op = request.value(u"op"_s).toString();
    const bool discard = request.value(u"discard"_s).toBool();

    // The office binding's calls, recorded in order.
    if (op == u"attach"_s) {
        const QString app = request.value(u"app"_s).toString();
        // Recorded before the checks, so refused attempts show up in the output too.
        Record(u"attach "_s + app);
        if (app != options_.App)
            return Failed(u"no application of %1 is registered"_s.arg(app));
        // With NotReadyAttempts at 2, the first two attaches for the right application fail and
        // the third succeeds, as do all later ones. Attempts for another application do not count.
        if (failedAttaches_ < options_.NotReadyAttempts) {
            ++failedAttaches_;
            return Failed(u"not ready"_s);
        }
        return Ok();
    }
    if (op == u"version"_s) {
        Record(op);
        return Ok(options_.Version);
    }
    if (op == u"readActiveDocument"_s) {
        Record(op);
        return ActiveDocument() ? Ok() : Failed(u"no document is open"_s);
    }
    if (op == u"documentCount"_s) {
        Record(op);
        return Ok(static_cast<int>(documents_.size()));
    }
    if (op == u"closeDocument"_s) {
        const int index = request.value(u"index"_s).toInt();
        // Index 2 with discard set prints "call closeDocument 2 discard".
        Record(u"closeDocument %1 %2"_s.arg(index).arg(ClosingName(discard)));
        return CloseDocument(index, discard);
    }
    if (op == u"closeActiveDocument"_s) {
        Record(u"closeActiveDocument "_s + ClosingName(discard));
        // The count is the 1-based index of the last document. With none open it is 0, which
        // CloseDocument answers with a failure.
        return CloseDocument(static_cast<int>(documents_.size()), discard);
    }
    if (op == u"markActiveDocumentSaved"_s) {
        Record(op);
        StandinDocument* active = ActiveDocument();
        if (!active)
            return Failed(u"no document is open"_s);
        active->SetModified(false);
        return Ok();
    }
    if (op == u"quit"_s) {
        Record(u"quit "_s + ClosingName(discard));
        return Quit(discard);
    }

    // The tests' commands.
    if (op == u"state"_s)
        return Ok(State());
    if (op == u"edit"_s) {
        StandinDocument* active = ActiveDocument();
        if (!active)
            return Failed(u"no document is open"_s);
        active->Edit(request.value(u"line"_s).toString());
        return Ok();
    }
    if (op == u"save"_s) {
        StandinDocument* active = ActiveDocument();
        if (!active)
            return Failed(u"no document is open"_s);
        return active->Save() ? Ok() : Failed(u"cannot write "_s + active->Path());
    }
    if (op == u"saveAs"_s) {
        StandinDocument* active = ActiveDocument();
        if (!active)
            return Failed(u"no document is open"_s);
        const QString path = request.value(u"path"_s).toString();
        return active->SaveAs(path) ? Ok() : Failed(u"cannot write "_s + path);
    }
    if (op == u"close"_s) {
        StandinDocument* active = ActiveDocument();
        if (!active)
            return Failed(u"no document is open"_s);
        // Unlike closeDocument, this command reports unsaved changes as a failure, and VetoClose
        // does not hold it back.
        if (active->Modified())
            return Failed(u"the document has unsaved changes"_s);
        documents_.pop_back();
        DocumentsChanged();
        return Ok();
    }
    if (op == u"minimize"_s)
        return Minimize();
    if (op == u"move"_s) {
        // Sets the area inside the window's frame, while State reports the geometry with the
        // frame, so the two can differ by the decorations.
        window_->setGeometry(request.value(u"x"_s).toInt(), request.value(u"y"_s).toInt(),
                             request.value(u"width"_s).toInt(), request.value(u"height"_s).toInt());
        return Ok();
    }
    if (op == u"setClass"_s)
        return SetWindowClass(request.value(u"class"_s).toString());
    return Failed(u"unknown request: "_s + op);
}

StandinDocument* StandinOfficeServer::ActiveDocument() const {
    return documents_.empty() ? nullptr : documents_.back().get();
}

// Success means that the request was taken, not that the document is gone: a modified document
// without discard stays in the list. The caller has to look at the count to tell.
QJsonObject StandinOfficeServer::CloseDocument(int index, bool discard) {
    if (index < 1 || index > static_cast<int>(documents_.size()))
        return Failed(u"there is no document %1"_s.arg(index));
    if (options_.VetoClose)
        return Failed(u"a dialog is open"_s);
    StandinDocument& document = *documents_[static_cast<size_t>(index - 1)];
    // The candidate would be asked and the document stays open meanwhile.
    if (document.Modified() && !discard)
        return Ok();
    // Destroys the document, so the reference above must not be used from here on. Later documents
    // move down by one: after closing 1 of 3, the former 2 is the new 1.
    documents_.erase(documents_.begin() + (index - 1));
    DocumentsChanged();
    return Ok();
}

QJsonObject StandinOfficeServer::Quit(bool discard) {
    if (options_.VetoClose)
        return Failed(u"a dialog is open"_s);
    // All documents are checked before the list is cleared, so a refused quit closes none of them.
    for (const auto& document : documents_) {
        if (document->Modified() && !discard)
            return Failed(u"a document with unsaved changes is open"_s);
    }
    documents_.clear();
    // After the answer has gone out.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return Ok();
}

// As the suite does: without documents it keeps running but shows no window.
void StandinOfficeServer::DocumentsChanged() {
    if (documents_.empty())
        window_->hide();
}

// Straight to the window system: Qt's own idea of the window's state may lag behind it.
QJsonObject StandinOfficeServer::WithDisplay(const std::function<void(Display*, Window)>& change) {
    // On another platform winId does not name an X window.
    if (QGuiApplication::platformName() != u"xcb"_s)
        return Failed(u"no window system"_s);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return Failed(u"no display"_s);
    change(display, static_cast<Window>(window_->winId()));
    // Closing also sends the requests still buffered on this connection. The reply does not wait
    // for the window manager to act on them.
    XCloseDisplay(display);
    return Ok();
}

QJsonObject StandinOfficeServer::Minimize() {
    return WithDisplay([](Display* display, Window window) {
        // Only asks the window manager to minimise the window, so State may show the change later.
        XIconifyWindow(display, window, DefaultScreen(display));
    });
}

QJsonObject StandinOfficeServer::SetWindowClass(const QString& windowClass) {
    return WithDisplay([&](Display* display, Window window) {
        // The hint holds bare pointers into these two arrays, so both have to live until
        // XSetClassHint has run. The instance name stays fixed and only the class part changes.
        QByteArray name("standin-office");
        QByteArray className = windowClass.toLocal8Bit();
        XClassHint hint{name.data(), className.data()};
        XSetClassHint(display, window, &hint);
    });
}

QJsonObject StandinOfficeServer::State() const {
    QJsonArray documents;
    for (const auto& document : documents_) {
        documents.append(
            QJsonObject{{u"path"_s, document->Path()}, {u"modified"_s, document->Modified()}});
    }
    const QRect frame = window_->frameGeometry();
    return QJsonObject{
        {u"documents"_s, documents},
        {u"visible"_s, window_->isVisible()},
        {u"minimized"_s, window_->isMinimized()},
        {u"window"_s, QString::number(window_->winId())},
        {u"frame"_s, QJsonArray{frame.x(), frame.y(), frame.width(), frame.height()}},
    };
}

}  // namespace kd
