#include "platform/desktop_windows.h"

#include <QByteArray>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

namespace kd {
namespace {

// A window may vanish between listing and asking; Xlib's default handler would end the process.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

class XErrorsIgnored {
public:
    XErrorsIgnored() : previous_(XSetErrorHandler(IgnoreXError)) {}
    ~XErrorsIgnored() { XSetErrorHandler(previous_); }
    XErrorsIgnored(const XErrorsIgnored&) = delete;
    XErrorsIgnored& operator=(const XErrorsIgnored&) = delete;

private:
    int (*previous_)(Display*, XErrorEvent*);
};

// The managed windows the window manager lists, or the root's children when there is none.
std::vector<Window> TopLevelWindows(Display* display) {
    const Window root = DefaultRootWindow(display);
    std::vector<Window> windows;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", False);
    if (XGetWindowProperty(display, root, clientList, 0, 1L << 20, False, XA_WINDOW, &type, &format,
                           &count, &remaining, &data) == Success &&
        data && type == XA_WINDOW && format == 32) {
        const auto* list = reinterpret_cast<const Window*>(data);
        windows.assign(list, list + count);
    }
    if (data)
        XFree(data);
    if (!windows.empty())
        return windows;

    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &childCount) && children) {
        windows.assign(children, children + childCount);
        XFree(children);
    }
    return windows;
}

QString Utf8Property(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    QString text;
    if (XGetWindowProperty(display, window, property, 0, 1L << 16, False, type, &actualType,
                           &format, &count, &remaining, &data) == Success &&
        data && actualType == type && format == 8) {
        text =
            QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
    }
    if (data)
        XFree(data);
    return text;
}

// _NET_WM_NAME, else the older WM_NAME in whatever encoding it was stored.
QString WindowTitle(Display* display, Window window) {
    const QString title = Utf8Property(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                                       XInternAtom(display, "UTF8_STRING", False));
    if (!title.isEmpty())
        return title;
    XTextProperty property{};
    if (!XGetWMName(display, window, &property) || !property.value)
        return QString();
    QString text;
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && list) {
        if (count > 0)
            text = QString::fromUtf8(list[0]);
        XFreeStringList(list);
    }
    XFree(property.value);
    return text;
}

bool TakesDeleteRequest(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display, window, &protocols, &count) || !protocols)
        return false;
    const bool takes = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
    XFree(protocols);
    return takes;
}

// WM_DELETE_WINDOW is the desktop's polite close request, as the close box sends it.
void SendDeleteRequest(Display* display, Window window, Atom protocols, Atom deleteWindow) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

std::vector<long> CardinalProperty(Display* display, Window window, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, property, 0, 1L << 16, False, XA_CARDINAL, &type,
                           &format, &count, &remaining, &data) == Success &&
        data && type == XA_CARDINAL && format == 32) {
        const auto* list = reinterpret_cast<const long*>(data);
        values.assign(list, list + count);
    }
    if (data)
        XFree(data);
    return values;
}

// _NET_WORKAREA lists one rectangle per virtual desktop; the current one counts.
QRect WorkAreaOf(Display* display) {
    const Window root = DefaultRootWindow(display);
    const std::vector<long> current =
        CardinalProperty(display, root, XInternAtom(display, "_NET_CURRENT_DESKTOP", False));
    const std::vector<long> areas =
        CardinalProperty(display, root, XInternAtom(display, "_NET_WORKAREA", False));
    const std::size_t desktop = current.empty() ? 0 : static_cast<std::size_t>(current[0]);
    if (areas.size() >= 4 * (desktop + 1)) {
        const long* area = areas.data() + 4 * desktop;
        return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
    }
    // No window manager: the whole screen is free.
    const Screen* screen = DefaultScreenOfDisplay(display);
    return QRect(0, 0, WidthOfScreen(screen), HeightOfScreen(screen));
}

class LinuxDesktopWindows final : public DesktopWindows {
public:
    int RequestCloseOfWindowsTitled(const QString& title) override {
        if (title.isEmpty())
            return 0;
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return 0;
        int asked = 0;
        {
            const XErrorsIgnored errorsIgnored;
            const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
            const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
            for (const Window window : TopLevelWindows(display)) {
                if (WindowTitle(display, window) != title ||
                    !TakesDeleteRequest(display, window, deleteWindow)) {
                    continue;
                }
                SendDeleteRequest(display, window, protocols, deleteWindow);
                ++asked;
            }
            XSync(display, False);
        }
        XCloseDisplay(display);
        return asked;
    }

    QRect WorkArea() const override {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return QRect();
        const QRect area = WorkAreaOf(display);
        XCloseDisplay(display);
        return area;
    }

    // The X11 module supplies it.
    WindowId FindTitledWindowOfClass(const QString&) const override { return kNoWindow; }
    // The X11 module supplies it.
    WindowId FindWindowOfClass(const QString&) const override { return kNoWindow; }
    // The X11 module supplies it.
    bool IsWindow(WindowId) const override { return false; }
    // The X11 module supplies it.
    bool IsWindowVisible(WindowId) const override { return false; }
    // The X11 module supplies it.
    WindowId ForegroundWindow() const override { return kNoWindow; }
    // The X11 module supplies it.
    bool BringToFront(WindowId) override { return false; }
    // The X11 module supplies it.
    bool RestoreWindow(WindowId) override { return false; }
    // The X11 module supplies it.
    bool MoveWindow(WindowId, const QRect&) override { return false; }
    // The X11 module supplies it.
    QRect WindowRect(WindowId) const override { return QRect(); }
};

}  // namespace

DesktopWindows& SystemDesktopWindows() {
    static LinuxDesktopWindows windows;
    return windows;
}

}  // namespace kd
