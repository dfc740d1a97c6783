// The office rules' desktop on X11.
#include "platform/linux/x11_desktop.h"
#include "practical/office/office_windows.h"

namespace kd {
namespace {

class X11OfficeWindows final : public OfficeWindows {
public:
    std::optional<quint64> FindTitledWindowOfClass(const QString& windowClass) override {
        // The names cross: the desktop's FindWindowOfClass answers the titled search here, and its
        // FindAnyWindowOfClass answers this interface's FindWindowOfClass. Pairing the calls by
        // name would swap the two searches.
        return desktop_.FindWindowOfClass(windowClass);
    }
    quint64 FindWindowOfClass(const QString& windowClass) override {
        return desktop_.FindAnyWindowOfClass(windowClass);
    }
    bool IsWindow(quint64 window) override { return desktop_.IsWindow(window); }
    bool IsWindowVisible(quint64 window) override { return desktop_.IsWindowVisible(window); }
    quint64 ForegroundWindow() override { return desktop_.ForegroundWindow(); }
    void BringToFront(quint64 window) override { desktop_.BringToFront(window); }

private:
    X11Desktop desktop_;
};

}  // namespace

OfficeWindows& PlatformOfficeWindows() {
    // Built on the first call and kept until the program ends, so all callers share one
    // X11Desktop.
    static X11OfficeWindows windows;
    return windows;
}

}  // namespace kd
