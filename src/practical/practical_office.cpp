#include "practical/practical_office.h"

namespace kd {
namespace {

PracticalOffice WithDefaults(PracticalOffice office) {
    if (!office.FindOfficeWindow)
        office.FindOfficeWindow = [](const QString&) -> quint64 { return 0; };
    if (!office.PlaceOfficeWindow)
        office.PlaceOfficeWindow = [](QWidget*, quint64) {};
    if (!office.StartCBTHook)
        office.StartCBTHook = [](QWidget*, const QString&) {};
    for (std::function<void()>* call :
         {&office.StopCBTHook, &office.DllMoveSizeStart, &office.DllMoveSizeStop}) {
        if (!*call)
            *call = [] {};
    }
    return office;
}

PracticalOffice& Installed() {
    static PracticalOffice office = WithDefaults({});
    return office;
}

}  // namespace

void InstallPracticalOffice(const PracticalOffice& office) {
    Installed() = WithDefaults(office);
}

const PracticalOffice& InstalledPracticalOffice() {
    return Installed();
}

}  // namespace kd
