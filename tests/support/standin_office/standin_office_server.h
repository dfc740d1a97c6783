// The stand-in office program's local channel: one JSON object per line in each direction. It
// answers the office binding's calls and takes the tests' commands (edit, save, save as, close,
// minimise, move, change the window's class).
#pragma once

#include "standin_office/standin_documents.h"
#include "standin_office/standin_options.h"

#include <QJsonObject>
#include <QLocalServer>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QLocalSocket;
class QWidget;
struct _XDisplay;

namespace kd {

class StandinOfficeServer : public QObject {
    Q_OBJECT

public:
    // Opens the files; throws std::runtime_error when one cannot be opened.
    StandinOfficeServer(const StandinOptions& options, QWidget* window);
    ~StandinOfficeServer() override;

    // False when the channel name cannot be taken.
    bool Listen();

    // Handles one request; public so that the protocol is one function to read.
    QJsonObject Handle(const QJsonObject& request);

private:
    void Accept();
    void Read(QLocalSocket* socket);
    void Record(const QString& call);
    QJsonObject CloseDocument(int index, bool discard);
    QJsonObject Quit(bool discard);
    QJsonObject Minimize();
    QJsonObject SetWindowClass(const QString& windowClass);
    QJsonObject WithDisplay(const std::function<void(_XDisplay*, unsigned long)>& change);
    QJsonObject State() const;
    StandinDocument* ActiveDocument() const;
    void DocumentsChanged();

    StandinOptions options_;
    QWidget* window_;
    QLocalServer server_;
    std::vector<std::unique_ptr<StandinDocument>> documents_;
    int failedAttaches_ = 0;
};

}  // namespace kd
