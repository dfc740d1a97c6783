// Windows of the test's own making on the virtual desktop, drawn with plain Xlib so that class,
// title and owner are exactly as the test says, and what the window system tells about a window.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

struct _XDisplay;

namespace kd {

struct TestWindowLook {
    QString WindowClass;
    QString Title;          // empty: the window has no title at all
    int TransientFor = -1;  // index of an earlier window it is a dialog of
};

// Maps the windows one after the other (each one above the earlier ones) and destroys them at the
// end.
class TestWindows {
public:
    explicit TestWindows(const QList<TestWindowLook>& looks);
    ~TestWindows();
    TestWindows(const TestWindows&) = delete;
    TestWindows& operator=(const TestWindows&) = delete;

    // Whether the window manager listed every one of them in time.
    bool AllManaged() const { return managed_; }
    quint64 Id(int index) const { return ids_[static_cast<size_t>(index)]; }

private:
    _XDisplay* display_;
    std::vector<quint64> ids_;
    bool managed_ = false;
};

// The window manager's frame around the window, as the window system has it.
QRect FrameGeometry(quint64 window);
void MaximizeWindow(quint64 window);
bool IsMaximizedWindow(quint64 window);
std::string RectText(const QRect& rect);

}  // namespace kd
