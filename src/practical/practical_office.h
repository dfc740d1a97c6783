// What the practical test window asks of the office application's side of the desktop: placing
// the office window, and the window hook that reports what happens to it. Unless a replacement is
// installed, the window moves the office window itself and the platform's window reports serve.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

namespace kd {

struct PracticalOffice {
    // PlaceOfficeWindow(h) of the practical test window `window`: the office window into the part
    // of the work area the window leaves free; h = 0 finds it first.
    std::function<void(QWidget* window, quint64 officeWindow)> PlaceOfficeWindow;
    // The window hook: creation and activation of windows of the class are reported to `window`
    // from StartCBTHook on, moves and sizes between DllMoveSizeStart and DllMoveSizeStop, nothing
    // after StopCBTHook.
    std::function<void(QWidget* window, const QString& officeWindowClass)> StartCBTHook;
    std::function<void()> StopCBTHook;
    std::function<void()> DllMoveSizeStart;
    std::function<void()> DllMoveSizeStop;
};

// Missing functions are the system's.
void InstallPracticalOffice(const PracticalOffice& office);
const PracticalOffice& InstalledPracticalOffice();

}  // namespace kd
