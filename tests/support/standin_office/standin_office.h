// Tests start the stand-in office program with StandinOffice and reach it as the office
// application through StandinOfficeBinding.
#pragma once

#include "platform/office_binding.h"
#include "standin_office/standin_options.h"

#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QStringList>

#include <optional>

namespace kd {

// The stand-in as a running process, started with `options` (a unique channel name is chosen when
// none is given). Ends it, if it still runs, when destroyed.
class StandinOffice {
public:
    explicit StandinOffice(StandinOptions options = StandinOptions());
    ~StandinOffice();
    StandinOffice(const StandinOffice&) = delete;
    StandinOffice& operator=(const StandinOffice&) = delete;

    // False when it did not come up; the reason is in Error().
    bool Started() const { return windowId_.has_value(); }
    QString Error() const { return error_; }
    QString ServerName() const { return options_.ServerName; }
    // Its window's X id; 0 without a window system.
    quint64 WindowId() const { return windowId_.value_or(0); }

    // One request on the channel; {"ok": false, "error": …} when it cannot be sent or answered.
    QJsonObject Request(const QJsonObject& request) const;
    // The binding's calls it received, in order ("attach Excel.Application", "documentCount",
    // "closeDocument 2 discard", "quit default", …); also once it has ended.
    QStringList Calls();
    // {"documents": [{"path", "modified"}…], "visible", "minimized", "window", "frame": [x,y,w,h]}
    QJsonObject State() const;
    // The test's own changes; each is true when the stand-in carried it out.
    bool Edit(const QString& line) const;
    bool Save() const;
    // The active document saved under `path` (absolute), which it then holds instead.
    bool SaveAs(const QString& path) const;
    // The candidate closes the active document; refused while it has unsaved changes.
    bool Close() const;
    bool Minimize() const;
    bool Move(const QRect& client) const;
    bool SetWindowClass(const QString& windowClass) const;

    bool Running() const { return process_.state() != QProcess::NotRunning; }
    // Waits until the process has ended; false after the time-out.
    bool WaitForExit(int milliseconds = 10000);

private:
    StandinOptions options_;
    QProcess process_;
    std::optional<quint64> windowId_;
    QString error_;
    QStringList calls_;
};

// Attaches to the stand-in on the channel `serverName` and stands in for the platform's binding
// (CurrentOfficeBinding) for its lifetime.
class StandinOfficeBinding final : public OfficeBinding {
public:
    explicit StandinOfficeBinding(const QString& serverName);
    ~StandinOfficeBinding() override;
    StandinOfficeBinding(const StandinOfficeBinding&) = delete;
    StandinOfficeBinding& operator=(const StandinOfficeBinding&) = delete;

    std::unique_ptr<OfficeApplication> Attach(const QString& app) override;

private:
    QString serverName_;
    OfficeBinding* previous_;
};

}  // namespace kd
