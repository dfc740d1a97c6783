#include "platform/linux/office_binding_module.h"

#include <QLibrary>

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
    // Never unloaded: attached applications live as long as their callers keep them.
    auto* module = new QLibrary(path);
    if (!module->load()) {
        ReportOfficeBindingError(u"the office binding cannot be loaded: "_s +
                                 module->errorString());
        delete module;
        return nullptr;
    }
    const auto entry =
        reinterpret_cast<OfficeBindingEntry>(module->resolve(kOfficeBindingEntryName));
    OfficeBinding* binding = entry ? entry(kOfficeBindingInterface) : nullptr;
    if (!binding)
        ReportOfficeBindingError(module->fileName() +
                                 u": not the office binding of this program's build"_s);
    return binding;
}

OfficeBinding& SystemOfficeBinding() {
    static ModuleOfficeBinding binding;
    return binding;
}

}  // namespace kd
