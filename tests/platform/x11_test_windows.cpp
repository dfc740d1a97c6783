/*
 * Makes plain Xlib windows with a chosen class, title and owner, and reads or changes the state of
 * windows for the tests. TestWindows keeps one connection for its whole life, because X destroys a
 * client's windows when its connection closes. Its constructor and destructor both wait on the
 * window manager's lists, so that a test starts and ends with a settled desktop. The free
 * functions open a short connection for each call and work on windows of other processes too.
 */
#include "x11_test_windows.h"

// Qt's headers before Xlib's, whose macros (Bool, Status) they cannot take.
#include <QTest>

#include "platform/linux/x11_window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace kd {
namespace {

// Each helper has a connection of its own, closed when it returns.
class Connection {
public:
    Connection() : display_(XOpenDisplay(nullptr)), atoms_(display_) {}
    ~Connection() { XCloseDisplay(display_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Display* display() const { return display_; }
    const X11Atoms& atoms() const { return atoms_; }

private:
    // Must stay declared before atoms_, which is built from it: members are initialised in the
    // order of declaration.
    Display* display_;
    X11Atoms atoms_;
};

// In both of the window manager's lists.
bool IsListed(Display* display, const X11Atoms& atoms, Window window) {
    const std::vector<Window> clients = ClientWindows(display, atoms);
    // A missing stacking list counts as an empty one, and the window then as not listed.
    const std::vector<Window> stacking =
        ClientWindowsTopFirst(display, atoms).value_or(std::vector<Window>());
    return std::find(clients.begin(), clients.end(), window) != clients.end() &&
           std::find(stacking.begin(), stacking.end(), window) != stacking.end();
}

}  // namespace

// Without a display no window is made and AllManaged() stays false.
TestWindows::TestWindows(const QList<TestWindowLook>& looks) : display_(XOpenDisplay(nullptr)) {
    if (!display_)
        return;
    // By default Xlib ends the process on a protocol error, for instance when a property is read
    // from a window that has just gone.
    IgnoreXErrors();
    const X11Atoms atoms(display_);
    const Window root = DefaultRootWindow(display_);
    managed_ = true;
    for (const TestWindowLook& look : looks) {
        const Window window = XCreateSimpleWindow(display_, root, 100, 100, 400, 300, 0, 0,
                                                  WhitePixel(display_, DefaultScreen(display_)));
        // XClassHint takes pointers to non-const characters, so both strings need arrays that live
        // until the hint is set.
        QByteArray name("kd-test");
        QByteArray className = look.WindowClass.toLocal8Bit();
        XClassHint hint{name.data(), className.data()};
        XSetClassHint(display_, window, &hint);
        // An empty title sets no property at all, which is not the same as a property with empty
        // text.
        if (!look.Title.isEmpty()) {
            const QByteArray title = look.Title.toUtf8();
            XChangeProperty(display_, window, atoms.NetWmName, atoms.Utf8String, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(title.constData()),
                            static_cast<int>(title.size()));
        }
        // ids_ holds only the windows made so far, so the index must be that of an earlier look:
        // the second look can name 0, but not 1.
        if (look.TransientFor >= 0)
            XSetTransientForHint(display_, window, ids_[static_cast<size_t>(look.TransientFor)]);
        // Mapped only after class, title and owner are set, since the window manager looks at them
        // when the window appears.
        XMapWindow(display_, window);
        XFlush(display_);
        ids_.push_back(window);
        // One at a time, so that the stacking follows the order.
        managed_ =
            managed_ && QTest::qWaitFor([&] { return IsListed(display_, atoms, window); }, 5000);
    }
}

TestWindows::~TestWindows() {
    if (!display_)
        return;
    for (const quint64 id : ids_)
        XDestroyWindow(display_, id);
    XFlush(display_);
    // The next windows may get the same ids: the window manager must have let go of these first.
    const X11Atoms atoms(display_);
    (void)QTest::qWaitFor(
        [&] {
            return std::none_of(ids_.begin(), ids_.end(),
                                [&](quint64 id) { return IsListed(display_, atoms, id); });
        },
        5000);
    XCloseDisplay(display_);
}

QRect FrameGeometry(quint64 window) {
    const Connection connection;
    // No frame gives 0, and the caller gets a null rectangle.
    const Window frame = FrameWindow(connection.display(), window);
    return frame == 0 ? QRect() : WindowGeometry(connection.display(), frame);
}

void MaximizeWindow(quint64 window) {
    const Connection connection;
    const long add = 1;
    const long pager = 2;
    // One message asks for both directions at once. It is a request, so callers must wait until
    // IsMaximizedWindow agrees.
    SendToWindowManager(connection.display(), window, connection.atoms().NetWmState, add,
                        static_cast<long>(connection.atoms().NetWmStateMaximizedVert),
                        static_cast<long>(connection.atoms().NetWmStateMaximizedHorz), pager);
    XFlush(connection.display());
}

bool IsMaximizedWindow(quint64 window) {
    const Connection connection;
    return IsMaximized(connection.display(), connection.atoms(), window);
}

std::string RectText(const QRect& rect) {
    return QStringLiteral("(%1, %2) %3 × %4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

}  // namespace kd
