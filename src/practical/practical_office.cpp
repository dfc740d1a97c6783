/*
 * Keeps the one set of office functions in use for the whole program. Each set passes through
 * WithDefaults before it is stored, so callers can call any of the functions without testing for
 * an empty one.
 */
#include "practical/practical_office.h"

#include "platform/window_reports.h"
#include "practical/practical_window.h"

namespace kd {
namespace {

PracticalOffice WithDefaults(PracticalOffice office) {
    if (!office.PlaceOfficeWindow) {
        office.PlaceOfficeWindow = [](QWidget* window, quint64 officeWindow) {
            // Any other kind of widget gives null here and the call does nothing.
            if (auto* practical = qobject_cast<TfrmKDMainZ*>(window))
                practical->MoveOfficeWindow(officeWindow);
        };
    }
    if (!office.StartCBTHook) {
        office.StartCBTHook = [](QWidget* window, const QString& officeWindowClass) {
            if (auto* practical = qobject_cast<TfrmKDMainZ*>(window))
                CurrentWindowReports().StartCBTHook(practical, officeWindowClass);
        };
    }
    if (!office.StopCBTHook)
        office.StopCBTHook = [] { CurrentWindowReports().StopCBTHook(); };
    if (!office.DllMoveSizeStart)
        office.DllMoveSizeStart = [] { CurrentWindowReports().DllMoveSizeStart(); };
    if (!office.DllMoveSizeStop)
        office.DllMoveSizeStop = [] { CurrentWindowReports().DllMoveSizeStop(); };
    return office;
}

PracticalOffice& Installed() {
    static PracticalOffice office = WithDefaults({});
    return office;
}

}  // namespace

void InstallPracticalOffice(const PracticalOffice& office) {
    // Replaces the whole set: a function left empty goes back to the system's, not to the one
    // installed before. References handed out earlier see the new set, as the object stays the
    // same.
    Installed() = WithDefaults(office);
}

const PracticalOffice& InstalledPracticalOffice() {
    return Installed();
}

}  // namespace kd
