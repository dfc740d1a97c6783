/*
 * Reads what the X server holds about windows, converts it to Qt and standard types, and sends
 * requests to the window manager. The list readers all go through ReadListProperty, which checks
 * type and format and frees Xlib's buffer; class names, older titles and transient hints use
 * Xlib's own helpers. OuterRect is put together from ClientRect and FrameExtents. Apart from the
 * atoms nothing is cached, so two calls in a row may see different states. IgnoreXErrors has to
 * run first, because a window can vanish before any of these calls.
 */
#include "platform/linux/x11_window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <mutex>

namespace kd {
namespace {

// Xlib ignores the value; what keeps the process alive is that the handler returns at all.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

Atom Intern(Display* display, const char* name) {
    // False creates the atom when it does not exist yet, so a name no program has used still gets
    // a valid atom.
    return XInternAtom(display, name, False);
}

// The property's items of `format` bits; nothing when it is missing or of another type.
template <typename Item>
std::optional<std::vector<Item>> ReadListProperty(Display* display, Window window, Atom property,
                                                  Atom type, int format) {
    // Stays without a value on failure but holds an empty list when the property exists with no
    // items. Item must fit the format: a long-sized type for 32, char for 8.
    std::optional<std::vector<Item>> items;
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length limit counts 32-bit units, so up to 4 MiB are read. A property of another type
    // still returns Success, only without items, hence the checks of type and format.
    if (XGetWindowProperty(display, window, property, 0, 1L << 20, False, type, &actualType,
                           &actualFormat, &count, &remaining, &data) == Success &&
        actualType == type && actualFormat == format) {
        // Xlib hands 32-bit items over as longs.
        const auto* list = reinterpret_cast<const Item*>(data);
        items.emplace(list, list + count);
    }
    // Stands outside the check because Xlib can hand over a buffer even when the type does not
    // match.
    if (data)
        XFree(data);
    return items;
}

// For callers to whom a missing property and an empty one mean the same.
template <typename Item>
std::vector<Item> ListProperty(Display* display, Window window, Atom property, Atom type,
                               int format) {
    return ReadListProperty<Item>(display, window, property, type, format)
        .value_or(std::vector<Item>());
}

}  // namespace

void IgnoreXErrors() {
    // The handler is global to the process; later calls leave whichever one is then in place.
    static std::once_flag once;
    std::call_once(once, [] { XSetErrorHandler(IgnoreXError); });
}

// The XA_ constants are predefined and cost nothing, while Intern asks the server, so one object
// is meant to serve a whole connection.
X11Atoms::X11Atoms(Display* display)
    : NetClientList(Intern(display, "_NET_CLIENT_LIST")),
      NetClientListStacking(Intern(display, "_NET_CLIENT_LIST_STACKING")),
      NetActiveWindow(Intern(display, "_NET_ACTIVE_WINDOW")),
      NetWorkArea(Intern(display, "_NET_WORKAREA")),
      NetCurrentDesktop(Intern(display, "_NET_CURRENT_DESKTOP")),
      NetFrameExtents(Intern(display, "_NET_FRAME_EXTENTS")),
      NetMoveResizeWindow(Intern(display, "_NET_MOVERESIZE_WINDOW")),
      NetWmState(Intern(display, "_NET_WM_STATE")),
      NetWmStateHidden(Intern(display, "_NET_WM_STATE_HIDDEN")),
      NetWmStateMaximizedVert(Intern(display, "_NET_WM_STATE_MAXIMIZED_VERT")),
      NetWmStateMaximizedHorz(Intern(display, "_NET_WM_STATE_MAXIMIZED_HORZ")),
      NetWmName(Intern(display, "_NET_WM_NAME")),
      Utf8String(Intern(display, "UTF8_STRING")),
      WmClass(XA_WM_CLASS),
      WmName(XA_WM_NAME),
      WmTransientFor(XA_WM_TRANSIENT_FOR),
      WmState(Intern(display, "WM_STATE")) {}

// The type is a parameter because not every such list is a CARDINAL: IsMinimizedWindow reads
// WM_STATE, whose type is WM_STATE itself.
std::vector<unsigned long> CardinalListProperty(Display* display, Window window, Atom property,
                                                Atom type) {
    return ListProperty<unsigned long>(display, window, property, type, 32);
}

std::vector<Window> WindowListProperty(Display* display, Window window, Atom property) {
    return ListProperty<Window>(display, window, property, XA_WINDOW, 32);
}

std::vector<Atom> AtomListProperty(Display* display, Window window, Atom property) {
    return ListProperty<Atom>(display, window, property, XA_ATOM, 32);
}

std::optional<std::vector<Window>> ClientWindowsTopFirst(Display* display, const X11Atoms& atoms) {
    std::optional<std::vector<Window>> windows = ReadListProperty<Window>(
        display, DefaultRootWindow(display), atoms.NetClientListStacking, XA_WINDOW, 32);
    // The stacking property runs from bottom to top: 3, 7, 9 becomes 9, 7, 3.
    if (windows)
        std::reverse(windows->begin(), windows->end());
    return windows;
}

std::vector<Window> ClientWindows(Display* display, const X11Atoms& atoms) {
    // Empty when the property is missing, which TopLevelWindows takes as its cue to ask for the
    // root's children.
    return WindowListProperty(display, DefaultRootWindow(display), atoms.NetClientList);
}

QString WindowClassName(Display* display, Window window) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return QString();
    // The conversion copies the text, so both hint strings can be freed below, including the
    // unused res_name.
    const QString name = hint.res_class ? QString::fromLocal8Bit(hint.res_class) : QString();
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return name;
}

QString WindowTitle(Display* display, const X11Atoms& atoms, Window window) {
    const std::vector<char> utf8 =
        ListProperty<char>(display, window, atoms.NetWmName, atoms.Utf8String, 8);
    // The property's bytes carry no terminating zero, so the size is passed along. An empty
    // _NET_WM_NAME falls through to WM_NAME as well.
    if (!utf8.empty())
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    XTextProperty property{};
    if (!XGetWMName(display, window, &property) || !property.value)
        return QString();
    QString title;
    char** list = nullptr;
    int count = 0;
    // Success is 0, errors are negative, and a positive result counts characters that could not be
    // converted; such a title is still used.
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && list) {
        // WM_NAME can hold several strings; the first is taken as the title.
        if (count > 0)
            title = QString::fromUtf8(list[0]);
        XFreeStringList(list);
    }
    XFree(property.value);
    return title;
}

bool IsTransient(Display* display, Window window) {
    Window owner = 0;
    // Only an owner of 0 is excluded, so a window that names the root as its owner counts as
    // transient too.
    return XGetTransientForHint(display, window, &owner) && owner != 0;
}

bool HasState(Display* display, const X11Atoms& atoms, Window window, Atom state) {
    // A window without the property has no states, so the answer is false.
    const std::vector<Atom> states = AtomListProperty(display, window, atoms.NetWmState);
    return std::find(states.begin(), states.end(), state) != states.end();
}

// One direction is enough, so a window maximised only in height counts as well.
bool IsMaximized(Display* display, const X11Atoms& atoms, Window window) {
    return HasState(display, atoms, window, atoms.NetWmStateMaximizedVert) ||
           HasState(display, atoms, window, atoms.NetWmStateMaximizedHorz);
}

// Climbs from parent to parent until the next one is the root. For a client inside a decoration
// inside a frame it takes two steps up and returns the frame.
Window FrameWindow(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    Window current = window;
    for (;;) {
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        // When a window vanishes during the climb the result is 0, not the ancestor reached so
        // far.
        if (!XQueryTree(display, current, &rootReturn, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        // The parent is 0 only for the root itself, which is then returned.
        if (parent == root || parent == 0)
            return current;
        current = parent;
    }
}

bool IsMinimizedWindow(Display* display, const X11Atoms& atoms, Window window) {
    if (HasState(display, atoms, window, atoms.NetWmStateHidden))
        return true;
    const std::vector<unsigned long> state =
        CardinalListProperty(display, window, atoms.WmState, atoms.WmState);
    // The first item of WM_STATE is the state; what follows it is not needed.
    return !state.empty() && state.front() == IconicState;
}

QMargins FrameExtents(Display* display, const X11Atoms& atoms, Window window) {
    const std::vector<unsigned long> extents =
        CardinalListProperty(display, window, atoms.NetFrameExtents, XA_CARDINAL);
    // QMargins takes left, top, right, bottom, so the middle two change places: 2, 3, 30, 4
    // becomes left 2, top 30, right 3, bottom 4.
    if (extents.size() != 4)
        return QMargins();
    // _NET_FRAME_EXTENTS lists left, right, top, bottom.
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

QRect WindowGeometry(Display* display, Window window) {
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth))
        return QRect();
    // X reports the size without the border, which lies on both sides: a width of 100 with a
    // border of 1 gives 102.
    return QRect(x, y, static_cast<int>(width + 2 * border), static_cast<int>(height + 2 * border));
}

QRect ClientRect(Display* display, Window window) {
    const QRect geometry = WindowGeometry(display, window);
    // An X window is at least 1 x 1, so a null rectangle can only mean failure.
    if (geometry.isNull())
        return QRect();
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    // The geometry's position is relative to the parent, often the window manager's frame, so the
    // window's origin is translated to the root instead.
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &rootX, &rootY,
                               &child)) {
        return QRect();
    }
    return QRect(QPoint(rootX, rootY), geometry.size());
}

QRect OuterRect(Display* display, const X11Atoms& atoms, Window window) {
    const QRect client = ClientRect(display, window);
    if (client.isNull())
        return QRect();
    // Where no frame is reported the margins are zero and the result equals the client area.
    return client.marginsAdded(FrameExtents(display, atoms, window));
}

void SendToWindowManager(Display* display, Window window, Atom messageType, long data0, long data1,
                         long data2, long data3, long data4) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = messageType;
    event.xclient.format = 32;
    event.xclient.data.l[0] = data0;
    event.xclient.data.l[1] = data1;
    event.xclient.data.l[2] = data2;
    event.xclient.data.l[3] = data3;
    event.xclient.data.l[4] = data4;
    // The event goes to the root but names the target in its window field; the two masks are those
    // under which a window manager listens there. It is only buffered, so the caller has to flush.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace kd
