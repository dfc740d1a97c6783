#include "platform/window_reports.h"

#include <utility>

namespace kd {
namespace {

WindowReports* installedReports = nullptr;

}  // namespace

WindowReports& CurrentWindowReports() {
    return installedReports ? *installedReports : SystemWindowReports();
}

WindowReports* SetWindowReports(WindowReports* reports) {
    return std::exchange(installedReports, reports);
}

}  // namespace kd
