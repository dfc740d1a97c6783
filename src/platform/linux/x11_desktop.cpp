/*
 * Finds, inspects, moves and closes other programs' windows over one Xlib connection, which the
 * constructor opens and the public methods check for before use. State is read from window
 * properties and attributes; changes go out as client messages, so success means that a request
 * was sent, not that it was carried out. A normal window is moved with a single request, while a
 * maximised one is first returned to normal and watched through its events. That wait discards
 * everything in the connection's event queue, which all methods share.
 */
#include "platform/linux/x11_desktop.h"

// Qt's headers before Xlib's, whose macros (Bool, Status) they cannot take.
#include <QDeadlineTimer>

#include "platform/linux/x11_window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <algorithm>

namespace kd {
namespace {

// How long a maximised window may take to return to normal before it is placed anyway.
constexpr int kUnmaximizeTimeoutMs = 1000;
// The window manager is taken to be done with a window when nothing about it changed this long.
constexpr int kQuietMs = 50;

constexpr long kSourcePager = 2;
constexpr long kStateRemove = 0;
// With static gravity the position sent is that of the client area itself, not of its frame.
constexpr long kStaticGravity = 10;
// Four flags, one each for x, y, width and height, saying that all of them are given.
constexpr long kMoveResizeAll = 0xF << 8;

Window XWindow(quint64 window) {
    return static_cast<Window>(window);
}

// The managed windows, or the root's children when no window manager lists any.
std::vector<Window> TopLevelWindows(Display* display, const X11Atoms& atoms) {
    std::vector<Window> windows = ClientWindows(display, atoms);
    if (!windows.empty())
        return windows;
    // XQueryTree insists on returning the root and parent too; only the children are used.
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) &&
        children) {
        // The array was allocated by Xlib, so it is copied before it is freed.
        windows.assign(children, children + count);
        XFree(children);
    }
    return windows;
}

// A client agrees to handle the close message by listing its atom in WM_PROTOCOLS. A missing or
// unreadable list counts as a refusal.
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
    // With an empty event mask the message goes to the client that created the window, whatever
    // events that client selected.
    XSendEvent(display, window, False, NoEventMask, &event);
}

}  // namespace

// Owns the display and closes it on destruction. The atoms are looked up once here, which saves
// later calls a round trip for each name.
struct X11Desktop::Connection {
    explicit Connection(Display* display) : display(display), atoms(display) {}
    ~Connection() { XCloseDisplay(display); }

    Display* display;
    X11Atoms atoms;
};

X11Desktop::X11Desktop() {
    // Comes before the display is opened, so that no error on the new connection can reach Xlib's
    // default handler.
    IgnoreXErrors();
    if (Display* display = XOpenDisplay(nullptr))
        connection_ = std::make_unique<Connection>(display);
}

// Defined here because Connection is incomplete in the header, where unique_ptr could not delete
// it.
X11Desktop::~X11Desktop() = default;

std::optional<quint64> X11Desktop::FindTitledWindowOfClass(const QString& windowClass) {
    if (!connection_)
        return std::nullopt;
    Display* display = connection_->display;
    const std::optional<std::vector<Window>> windows =
        ClientWindowsTopFirst(display, connection_->atoms);
    if (!windows)
        return std::nullopt;
    for (const Window window : *windows) {
        // The title is read last, only for windows that passed the class and dialog tests.
        if (WindowClassName(display, window) == windowClass && !IsTransient(display, window) &&
            !WindowTitle(display, connection_->atoms, window).isEmpty()) {
            return window;
        }
    }
    return 0;
}

quint64 X11Desktop::FindWindowOfClass(const QString& windowClass) {
    if (!connection_)
        return 0;
    // An unreadable window list becomes an empty one, so this method, unlike
    // FindTitledWindowOfClass, does not tell it from no match.
    const std::vector<Window> windows =
        ClientWindowsTopFirst(connection_->display, connection_->atoms)
            .value_or(std::vector<Window>());
    for (const Window window : windows) {
        if (WindowClassName(connection_->display, window) == windowClass)
            return window;
    }
    return 0;
}

QString X11Desktop::WindowClass(quint64 window) {
    if (!connection_ || window == 0)
        return QString();
    return WindowClassName(connection_->display, XWindow(window));
}

bool X11Desktop::IsWindow(quint64 window) {
    if (!connection_ || window == 0)
        return false;
    XWindowAttributes attributes{};
    // For a window that is gone the server reports an error, the installed handler swallows it,
    // and the call returns 0.
    return XGetWindowAttributes(connection_->display, XWindow(window), &attributes) != 0;
}

bool X11Desktop::IsWindowVisible(quint64 window) {
    if (!connection_ || window == 0)
        return false;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(connection_->display, XWindow(window), &attributes))
        return false;
    // IsViewable requires the window and all its ancestors to be mapped, which a minimised window
    // usually is not, hence the second test.
    return attributes.map_state == IsViewable || IsMinimized(window);
}

bool X11Desktop::IsMinimized(quint64 window) {
    if (!connection_ || window == 0)
        return false;
    return IsMinimizedWindow(connection_->display, connection_->atoms, XWindow(window));
}

quint64 X11Desktop::ForegroundWindow() {
    if (!connection_)
        return 0;
    const std::vector<Window> active =
        WindowListProperty(connection_->display, DefaultRootWindow(connection_->display),
                           connection_->atoms.NetActiveWindow);
    // Having no active window may show as a missing property or as an id of 0; both come out as 0.
    return active.empty() ? 0 : active.front();
}

bool X11Desktop::BringToFront(quint64 window) {
    // IsWindow also rejects 0 and a missing connection, so connection_ can be used below without
    // another check.
    if (!IsWindow(window))
        return false;
    SendToWindowManager(connection_->display, XWindow(window), connection_->atoms.NetActiveWindow,
                        kSourcePager, CurrentTime);
    // Xlib buffers requests; without the flush this one could sit there until some later call.
    XFlush(connection_->display);
    return true;
}

bool X11Desktop::RestoreWindow(quint64 window) {
    // Activation is what brings a minimised window back.
    return BringToFront(window);
}

bool X11Desktop::MoveWindow(quint64 window, const QRect& outer) {
    // A rectangle without a positive width and height is refused before anything is sent.
    if (!IsWindow(window) || !outer.isValid())
        return false;
    Display* display = connection_->display;
    const X11Atoms& atoms = connection_->atoms;
    const Window target = XWindow(window);
    if (IsMaximized(display, atoms, target))
        MoveMaximizedWindow(window, outer);
    else
        RequestOuterRect(window, outer, FrameExtents(display, atoms, target));
    return true;
}

void X11Desktop::RequestOuterRect(quint64 window, const QRect& outer, const QMargins& frame) {
    Display* display = connection_->display;
    // The message carries the client area, so the frame comes off first. An outer rectangle of 800
    // x 600 at (100, 50) with margins of 2 left, 30 top, 2 right and 2 bottom becomes 796 x 568 at
    // (102, 80).
    const QRect client = outer.marginsRemoved(frame);
    // The first value packs gravity into the low byte, the four flags from bit 8 and the source
    // from bit 12: 0x2F0A.
    SendToWindowManager(display, XWindow(window), connection_->atoms.NetMoveResizeWindow,
                        kStaticGravity | kMoveResizeAll | (kSourcePager << 12), client.x(),
                        client.y(), client.width(), client.height());
    XFlush(display);
}

// The window manager keeps a maximised window's size, and its frame differs from the normal one:
// the state goes first. Its frame changes after the state, in steps: the placement waits until
// the window manager has gone quiet, and is checked and asked for once more when it did not hold.
void X11Desktop::MoveMaximizedWindow(quint64 window, const QRect& outer) {
    Display* display = connection_->display;
    const X11Atoms& atoms = connection_->atoms;
    const Window target = XWindow(window);
    // Selected before the state request, so that none of the changes it causes is missed.
    XSelectInput(display, target, PropertyChangeMask | StructureNotifyMask);
    // One message can name two states, so both directions are dropped together.
    SendToWindowManager(display, target, atoms.NetWmState, kStateRemove,
                        static_cast<long>(atoms.NetWmStateMaximizedVert),
                        static_cast<long>(atoms.NetWmStateMaximizedHorz), kSourcePager);
    XFlush(display);
    // True when something arrived within `milliseconds`.
    const auto eventsWithin = [display](qint64 milliseconds) {
        // Xlib may already have read events into its own queue, where poll on the socket would not
        // see them, so the queue is checked first. XPending also flushes pending requests when
        // that queue is empty.
        bool arrived = XPending(display) > 0;
        if (!arrived) {
            pollfd readable{ConnectionNumber(display), POLLIN, 0};
            arrived = poll(&readable, 1, static_cast<int>(milliseconds)) > 0;
        }
        // The events are thrown away unread: only their arrival matters, as the callers read the
        // properties again.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
        return arrived;
    };
    const auto waitUntilQuiet = [&](const QDeadlineTimer& deadline) {
        // Ends after kQuietMs without an event, or at the deadline when the window never settles.
        while (!deadline.hasExpired() &&
               eventsWithin(std::min<qint64>(kQuietMs, deadline.remainingTime()))) {
        }
    };
    const QDeadlineTimer unmaximized(kUnmaximizeTimeoutMs);
    // The state is read again after every wake-up, because an event may concern some other change.
    while (IsMaximized(display, atoms, target) && !unmaximized.hasExpired())
        eventsWithin(unmaximized.remainingTime());
    // Starts a fresh deadline. With this wait, the one above and one for each of two attempts, the
    // method can block for about four seconds.
    waitUntilQuiet(QDeadlineTimer(kUnmaximizeTimeoutMs));

    for (int attempt = 0; attempt < 2; ++attempt) {
        // The frame is read anew for each attempt, since a late change to it would spoil the first
        // placement.
        RequestOuterRect(window, outer, FrameExtents(display, atoms, target));
        waitUntilQuiet(QDeadlineTimer(kUnmaximizeTimeoutMs));
        if (kd::OuterRect(display, atoms, target) == outer)
            break;
    }
    // Ends the event selection before the last drain, so that leftovers do not pile up in the
    // shared queue.
    XSelectInput(display, target, NoEventMask);
    eventsWithin(0);
}

QRect X11Desktop::WindowRect(quint64 window) {
    if (!connection_ || window == 0)
        return QRect();
    return kd::OuterRect(connection_->display, connection_->atoms, XWindow(window));
}

QRect X11Desktop::WorkArea() {
    if (!connection_)
        return QRect();
    Display* display = connection_->display;
    const Window root = DefaultRootWindow(display);
    const std::vector<unsigned long> areas =
        CardinalListProperty(display, root, connection_->atoms.NetWorkArea, XA_CARDINAL);
    const std::vector<unsigned long> current =
        CardinalListProperty(display, root, connection_->atoms.NetCurrentDesktop, XA_CARDINAL);
    // Without a readable current desktop the first one is assumed.
    const size_t desktop = current.empty() ? 0 : current.front();
    // Each desktop has four numbers: x, y, width, height. Desktop 1 starts at item 4 and needs a
    // list of at least 8; a shorter list falls through to the whole screen.
    if (areas.size() >= 4 * (desktop + 1)) {
        const size_t at = 4 * desktop;
        return QRect(static_cast<int>(areas[at]), static_cast<int>(areas[at + 1]),
                     static_cast<int>(areas[at + 2]), static_cast<int>(areas[at + 3]));
    }
    const int screen = DefaultScreen(display);
    return QRect(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen));
}

int X11Desktop::RequestCloseOfWindowsTitled(const QString& title) {
    // WindowTitle returns an empty string for untitled and vanished windows, so an empty title
    // would match those.
    if (!connection_ || title.isEmpty())
        return 0;
    Display* display = connection_->display;
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    int asked = 0;
    for (const Window window : TopLevelWindows(display, connection_->atoms)) {
        if (WindowTitle(display, connection_->atoms, window) != title ||
            !TakesDeleteRequest(display, window, deleteWindow)) {
            continue;
        }
        SendDeleteRequest(display, window, protocols, deleteWindow);
        ++asked;
    }
    // Waits until the server has processed the messages. The count says how many windows were
    // asked, not how many closed.
    XSync(display, False);
    return asked;
}

}  // namespace kd
