#include "platform/linux/office_binding_module.h"

#include "platform/program_module.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

class ModuleOfficeBinding final : public OfficeBinding {
public:
    std::unique_ptr<OfficeApplication> Attach(const QString& app) override {
        return Module() ? Module()->Attach(app) : nullptr;
    }
    bool QuitWithoutDocuments() override { return Module() && Module()->QuitWithoutDocuments(); }

private:
    // Built with the program; never taken from the exam folder, whose files come from outside.
    // Loaded once, also when it fails: the reason is logged once.
    static OfficeBinding* Module() {
        static OfficeBinding* const binding =
            LoadOfficeBindingModule(QStringLiteral(KD_OFFICE_BINDING_MODULE));
        return binding;
    }
};

}  // namespace

OfficeBinding* LoadOfficeBindingModule(const QString& path) {
    QString error;
    OfficeBinding* binding = LoadProgramModule<OfficeBinding>(
        path, kOfficeBindingEntryName, kOfficeBindingInterface, u"the office binding"_s, error);
    if (!binding)
        ReportOfficeBindingError(error);
    return binding;
}

OfficeBinding& SystemOfficeBinding() {
    static ModuleOfficeBinding binding;
    return binding;
}

}  // namespace kd
