// The desktop functions the office rules use: the office application's windows belong to another
// process.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace kd {

// Window ids of the window system; 0 is none.
class OfficeWindows {
public:
    virtual ~OfficeWindows() = default;
    // The topmost top-level window of the class that has a title, dialogs passed over; 0 when
    // there is none, nothing when the windows cannot be listed.
    virtual std::optional<quint64> FindTitledWindowOfClass(const QString& windowClass) = 0;
    // Any window of the class; 0 when there is none.
    virtual quint64 FindWindowOfClass(const QString& windowClass) = 0;
    virtual bool IsWindow(quint64 window) = 0;
    virtual bool IsWindowVisible(quint64 window) = 0;
    virtual quint64 ForegroundWindow() = 0;
    virtual void BringToFront(quint64 window) = 0;
};

// The desktop of this platform.
OfficeWindows& PlatformOfficeWindows();

}  // namespace kd
