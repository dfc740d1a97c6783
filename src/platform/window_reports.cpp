#include "platform/window_reports.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace kd {
namespace {

WindowReports* installedReports = nullptr;

// Ends the platform's watcher with the application object, while its event loop's machinery is
// still there.
class PlatformReportsHolder final : public QObject {
public:
    explicit PlatformReportsHolder(QObject* application)
        : QObject(application), Reports(MakePlatformWindowReports()) {}
    const std::unique_ptr<WindowReports> Reports;
};

}  // namespace

WindowReports& SystemWindowReports() {
    static QPointer<PlatformReportsHolder> holder;
    if (!holder)
        holder = new PlatformReportsHolder(QCoreApplication::instance());
    return *holder->Reports;
}

WindowReports& CurrentWindowReports() {
    return installedReports ? *installedReports : SystemWindowReports();
}

WindowReports* SetWindowReports(WindowReports* reports) {
    return std::exchange(installedReports, reports);
}

}  // namespace kd
