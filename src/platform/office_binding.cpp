#include "platform/office_binding.h"

namespace kd {
namespace {

OfficeBinding* installedBinding = nullptr;

}  // namespace

OfficeCallError::OfficeCallError(const QString& text)
    : std::runtime_error(text.toStdString()), text_(text) {}

OfficeBinding& CurrentOfficeBinding() {
    return installedBinding ? *installedBinding : PlatformOfficeBinding();
}

void SetOfficeBinding(OfficeBinding* binding) {
    installedBinding = binding;
}

}  // namespace kd
