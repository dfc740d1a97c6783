#include "standin_office/standin_office.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QUuid>

#include <memory>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kStartTimeoutMs = 20000;
constexpr int kReplyTimeoutMs = 10000;

QJsonObject Failure(const QString& error) {
    return QJsonObject{{u"ok"_s, false}, {u"error"_s, error}};
}

// One request and its answer line on a connected socket.
QJsonObject Exchange(QLocalSocket& socket, const QJsonObject& request) {
    // Compact JSON contains no raw line break, so the newline alone marks the end of the request.
    socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    if (!socket.waitForBytesWritten(kReplyTimeoutMs))
        return Failure(u"cannot send: "_s + socket.errorString());
    // One deadline covers the whole answer; a part that arrives early does not start the time
    // again.
    const QDeadlineTimer deadline(kReplyTimeoutMs);
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() ||
            !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return Failure(u"no answer: "_s + socket.errorString());
        }
    }
    // A line that is not a JSON object becomes an empty object, which IsOk counts as a failure.
    return QJsonDocument::fromJson(socket.readLine()).object();
}

bool Connect(QLocalSocket& socket, const QString& serverName) {
    socket.connectToServer(serverName);
    return socket.waitForConnected(kReplyTimeoutMs);
}

bool IsOk(const QJsonObject& reply) {
    return reply.value(u"ok"_s).toBool();
}

// The attached application: each method sends one request on the socket it owns and blocks until
// the answer or the time-out.
class StandinApplication final : public OfficeApplication {
public:
    explicit StandinApplication(std::unique_ptr<QLocalSocket> socket)
        : socket_(std::move(socket)) {}

    QString Version() override { return Call({{u"op"_s, u"version"_s}}).toString(); }
    void ReadActiveDocument() override { Call({{u"op"_s, u"readActiveDocument"_s}}); }
    // An answer whose value is not a number counts as 0 documents.
    int DocumentCount() override { return Call({{u"op"_s, u"documentCount"_s}}).toInt(); }
    void CloseDocument(int index, DocumentClosing closing) override {
        Call({{u"op"_s, u"closeDocument"_s},
              {u"index"_s, index},
              {u"discard"_s, closing == DocumentClosing::DiscardChanges}});
    }
    void CloseActiveDocument(DocumentClosing closing) override {
        Call({{u"op"_s, u"closeActiveDocument"_s},
              {u"discard"_s, closing == DocumentClosing::DiscardChanges}});
    }
    void MarkActiveDocumentSaved() override { Call({{u"op"_s, u"markActiveDocumentSaved"_s}}); }
    void Quit(DocumentClosing closing) override {
        Call({{u"op"_s, u"quit"_s}, {u"discard"_s, closing == DocumentClosing::DiscardChanges}});
    }

private:
    // Turns a failed answer, a lost connection or a time-out alike into an OfficeCallError that
    // names the op; otherwise returns the answer's "value", which is undefined when absent.
    QJsonValue Call(const QJsonObject& request) {
        const QJsonObject reply = Exchange(*socket_, request);
        if (!IsOk(reply)) {
            throw OfficeCallError(u"%1 failed: %2"_s.arg(request.value(u"op"_s).toString(),
                                                         reply.value(u"error"_s).toString()));
        }
        return reply.value(u"value"_s);
    }

    std::unique_ptr<QLocalSocket> socket_;
};

}  // namespace

StandinOffice::StandinOffice(StandinOptions options) : options_(std::move(options)) {
    // Settled before the arguments are built, as the program and later requests must use the same
    // name.
    if (options_.ServerName.isEmpty())
        options_.ServerName = u"standin-office-"_s + QUuid::createUuid().toString(QUuid::Id128);
    QStringList arguments = {u"--server"_s,    options_.ServerName,
                             u"--class"_s,     options_.WindowClass,
                             u"--app"_s,       options_.App,
                             u"--version"_s,   options_.Version,
                             u"--not-ready"_s, QString::number(options_.NotReadyAttempts)};
    // Left out when empty, so that the program makes a title from its first file.
    if (!options_.Title.isEmpty())
        arguments << u"--title"_s << options_.Title;
    if (options_.VetoClose)
        arguments << u"--veto-close"_s;
    // The "--" ends the options, so a file name that begins with a dash is still taken as a
    // document.
    arguments << u"--"_s << options_.Files;
    // Only the error output is passed on; standard output stays readable here because the ready
    // and call lines come through it.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(KD_STANDIN_OFFICE), arguments);

    // Blocks until the first full line, for at most 20 seconds in all. If the program ends early,
    // the wait fails and the constructor returns with windowId_ unset, which Started() reports as
    // false.
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!process_.canReadLine()) {
        if (deadline.hasExpired() ||
            !process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            error_ = u"the stand-in did not start: "_s + process_.errorString();
            return;
        }
    }
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    if (!line.startsWith(u"ready "_s)) {
        error_ = u"the stand-in said: "_s + line;
        return;
    }
    // Skips the six characters of "ready ": "ready 4194311" gives 4194311. Setting the id, even to
    // 0, is what makes Started() true.
    windowId_ = line.mid(6).toULongLong();
}

StandinOffice::~StandinOffice() {
    if (Running()) {
        process_.terminate();
        // The program gets 5 seconds to end by itself before it is killed; the last wait makes
        // sure it is gone before process_ is destroyed.
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished();
    }
}

// Opens a connection for this request alone, apart from the one an attached application holds.
QJsonObject StandinOffice::Request(const QJsonObject& request) const {
    QLocalSocket socket;
    if (!Connect(socket, options_.ServerName))
        return Failure(u"cannot connect: "_s + socket.errorString());
    return Exchange(socket, request);
}

// Each call is written out before it is answered, so what has been answered is there to read.
QStringList StandinOffice::Calls() {
    // A wait of 0 takes in what has already arrived without blocking; the loop ends when nothing
    // more is there. Lines buffered before the process ended are still read below.
    while (Running() && process_.waitForReadyRead(0)) {
    }
    while (process_.canReadLine()) {
        const QString line = QString::fromUtf8(process_.readLine()).trimmed();
        // "call documentCount" is kept as "documentCount"; other lines are dropped. The list grows
        // over the object's lifetime, so each result includes the earlier calls.
        if (line.startsWith(u"call "_s))
            calls_.append(line.mid(5));
    }
    return calls_;
}

// A failed request gives an empty object, not an error.
QJsonObject StandinOffice::State() const {
    return Request({{u"op"_s, u"state"_s}}).value(u"value"_s).toObject();
}

bool StandinOffice::Edit(const QString& line) const {
    return IsOk(Request({{u"op"_s, u"edit"_s}, {u"line"_s, line}}));
}

bool StandinOffice::Save() const {
    return IsOk(Request({{u"op"_s, u"save"_s}}));
}

bool StandinOffice::SaveAs(const QString& path) const {
    return IsOk(Request({{u"op"_s, u"saveAs"_s}, {u"path"_s, path}}));
}

bool StandinOffice::Close() const {
    return IsOk(Request({{u"op"_s, u"close"_s}}));
}

bool StandinOffice::Minimize() const {
    return IsOk(Request({{u"op"_s, u"minimize"_s}}));
}

bool StandinOffice::Move(const QRect& client) const {
    return IsOk(Request({{u"op"_s, u"move"_s},
                         {u"x"_s, client.x()},
                         {u"y"_s, client.y()},
                         {u"width"_s, client.width()},
                         {u"height"_s, client.height()}}));
}

bool StandinOffice::SetWindowClass(const QString& windowClass) const {
    return IsOk(Request({{u"op"_s, u"setClass"_s}, {u"class"_s, windowClass}}));
}

bool StandinOffice::WaitForExit(int milliseconds) {
    // waitForFinished returns false for a process that has already ended, so that case is answered
    // first.
    return !Running() || process_.waitForFinished(milliseconds);
}

// SetOfficeBinding hands back the binding it replaces, which the destructor puts back. Bindings
// that overlap must therefore be destroyed in reverse order.
StandinOfficeBinding::StandinOfficeBinding(const QString& serverName)
    : serverName_(serverName), previous_(SetOfficeBinding(this)) {}

StandinOfficeBinding::~StandinOfficeBinding() {
    SetOfficeBinding(previous_);
}

// Returns nullptr both when nothing answers on the channel and when the attach request is refused.
// On success the same connection moves into the application, so its calls follow the attach on one
// socket.
std::unique_ptr<OfficeApplication> StandinOfficeBinding::Attach(const QString& app) {
    auto socket = std::make_unique<QLocalSocket>();
    if (!Connect(*socket, serverName_))
        return nullptr;
    if (!IsOk(Exchange(*socket, {{u"op"_s, u"attach"_s}, {u"app"_s, app}})))
        return nullptr;
    return std::make_unique<StandinApplication>(std::move(socket));
}

}  // namespace kd
