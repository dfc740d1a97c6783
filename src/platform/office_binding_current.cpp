// Which binding the program uses, apart from the bindings themselves, which the office binding's
// module holds too.
#include "platform/office_binding.h"

#include <utility>

namespace kd {
namespace {

OfficeBinding* installedBinding = nullptr;

std::function<void(const QString&)>& ErrorLog() {
    static std::function<void(const QString&)> log;
    return log;
}

}  // namespace

OfficeBinding& CurrentOfficeBinding() {
    return installedBinding ? *installedBinding : SystemOfficeBinding();
}

OfficeBinding* SetOfficeBinding(OfficeBinding* binding) {
    return std::exchange(installedBinding, binding);
}

void SetOfficeBindingErrorLog(std::function<void(const QString& text)> log) {
    ErrorLog() = std::move(log);
}

void ReportOfficeBindingError(const QString& text) {
    if (ErrorLog())
        ErrorLog()(text);
}

}  // namespace kd
