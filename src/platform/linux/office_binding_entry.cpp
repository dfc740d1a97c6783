// The entry of the office binding's module.
#include "platform/linux/libreoffice_binding.h"
#include "platform/linux/office_binding_module.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT kd::OfficeBinding* KdOfficeBinding(int interfaceVersion) {
    static kd::LibreOfficeBinding binding;
    return interfaceVersion == kd::kOfficeBindingInterface ? &binding : nullptr;
}
