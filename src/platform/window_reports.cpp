#include "platform/window_reports.h"

namespace kd {
namespace {

WindowReports* installedReports = nullptr;

}  // namespace

WindowReports& CurrentWindowReports() {
    return installedReports ? *installedReports : PlatformWindowReports();
}

WindowReports* SetWindowReports(WindowReports* reports) {
    WindowReports* previous = installedReports;
    installedReports = reports;
    return previous;
}

}  // namespace kd
