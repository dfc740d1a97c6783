// Records what the practical test window asks of the office side while it is installed: the
// placements of the office window and the window hook's calls.
#pragma once

#include "practical/practical_office.h"

#include <QStringList>

namespace kd {

class OfficeRecorder {
public:
    OfficeRecorder() {
        PracticalOffice office;
        office.PlaceOfficeWindow = [this](QWidget*, quint64 window) {
            Calls << QStringLiteral("PlaceOfficeWindow(%1)").arg(window);
        };
        office.StartCBTHook = [this](QWidget*, const QString& officeClass) {
            Calls << QStringLiteral("StartCBTHook(%1)").arg(officeClass);
        };
        office.StopCBTHook = [this] { Calls << QStringLiteral("StopCBTHook"); };
        office.DllMoveSizeStart = [this] { Calls << QStringLiteral("DllMoveSizeStart"); };
        office.DllMoveSizeStop = [this] { Calls << QStringLiteral("DllMoveSizeStop"); };
        InstallPracticalOffice(office);
    }
    ~OfficeRecorder() { InstallPracticalOffice({}); }
    OfficeRecorder(const OfficeRecorder&) = delete;
    OfficeRecorder& operator=(const OfficeRecorder&) = delete;

    QStringList Calls;
};

}  // namespace kd
