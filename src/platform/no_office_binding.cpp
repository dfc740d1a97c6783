// The binding of a build without an office automation SDK: no application can be reached.
#include "platform/office_binding.h"

namespace kd {
namespace {

class NoOfficeBinding final : public OfficeBinding {
public:
    std::unique_ptr<OfficeApplication> Attach(const QString&) override { return nullptr; }
};

}  // namespace

OfficeBinding& SystemOfficeBinding() {
    static NoOfficeBinding binding;
    return binding;
}

}  // namespace kd
