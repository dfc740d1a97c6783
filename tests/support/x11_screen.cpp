/*
 * Reads the state of a running X server over one connection and moves the pointer through xdotool.
 * What the window manager knows comes from window properties through ListProperty, while geometry,
 * pixels and shapes come from direct requests. WindowAt joins the two: it finds the topmost child
 * of the root at a point and leads it back to the managed window inside. The constructor opens the
 * connection the queries share and sets an error handler for the whole process, on which the
 * checks for vanished windows rely.
 */
#include "support/x11_screen.h"

#include <QProcess>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <stdexcept>

namespace kd {
namespace {

// Windows come and go while a test reads them; a request about a window that has just gone
// answers nothing instead of ending the test.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

struct X11Screen::Connection {
    Display* Server = nullptr;
    Window Root = 0;

    // False lets the server create an atom it does not know yet, so asking for a property nobody
    // has set gives an empty list and no error.
    Atom Intern(const char* name) const { return XInternAtom(Server, name, False); }

    // The values of a list property of 32-bit items (windows, atoms).
    std::vector<unsigned long> ListProperty(Window window, const char* name, Atom type) const {
        Atom actualType = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> values;
        // Reads at most 4096 items. A window without the property reports format 0, which leaves
        // the list empty.
        if (XGetWindowProperty(Server, window, Intern(name), 0, 4096, False, type, &actualType,
                               &format, &count, &remaining, &data) == Success &&
            data != nullptr && format == 32) {
            // Xlib hands out 32-bit items as an array of unsigned long, which takes 8 bytes an
            // item on 64-bit Linux, so they must not be read as 32-bit integers.
            const auto* items = reinterpret_cast<const unsigned long*>(data);
            values.assign(items, items + count);
        }
        if (data != nullptr)
            XFree(data);
        return values;
    }

    // The window whose parent is the root and that holds window (its window-manager frame).
    Window TopOf(Window window) const {
        // Climbs one parent at a time. For a client inside a frame, the first round finds the
        // frame, the second finds the root as the frame's parent, and the frame is returned. A
        // window placed directly on the root returns itself.
        for (;;) {
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(Server, window, &root, &parent, &children, &count))
                return 0;
            // The query allocates the list of children even though only the parent is wanted here.
            if (children != nullptr)
                XFree(children);
            if (parent == root || parent == 0)
                return window;
            window = parent;
        }
    }
};

X11Screen::X11Screen() : connection_(new Connection) {
    connection_->Server = XOpenDisplay(nullptr);
    if (connection_->Server == nullptr) {
        // The destructor does not run when the constructor throws, so the connection is freed by
        // hand.
        delete connection_;
        throw std::runtime_error("no X server to read the screen from");
    }
    connection_->Root = DefaultRootWindow(connection_->Server);
    // Applies to every Xlib connection of the process, Qt's included. The default handler would
    // end the process on the first error.
    XSetErrorHandler(IgnoreError);
}

X11Screen::~X11Screen() {
    XCloseDisplay(connection_->Server);
    delete connection_;
}

std::vector<XWindowId> X11Screen::Stacking() const {
    return connection_->ListProperty(connection_->Root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

bool X11Screen::IsAbove(XWindowId upper, XWindowId lower) const {
    const std::vector<XWindowId> stacking = Stacking();
    const auto upperAt = std::find(stacking.begin(), stacking.end(), upper);
    const auto lowerAt = std::find(stacking.begin(), stacking.end(), lower);
    // The list runs from bottom to top, so the later position is the higher window. A window is
    // not above itself.
    return upperAt != stacking.end() && lowerAt != stacking.end() && upperAt > lowerAt;
}

std::vector<QString> X11Screen::States(XWindowId window) const {
    std::vector<QString> names;
    for (unsigned long atom : connection_->ListProperty(window, "_NET_WM_STATE", XA_ATOM)) {
        char* name = XGetAtomName(connection_->Server, atom);
        names.push_back(QString::fromLatin1(name));
        XFree(name);
    }
    return names;
}

bool X11Screen::HasState(XWindowId window, const QString& state) const {
    const std::vector<QString> states = States(window);
    return std::find(states.begin(), states.end(), state) != states.end();
}

QRect X11Screen::Geometry(XWindowId window) const {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection_->Server, window, &attributes))
        return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which is often a frame, so the
    // window's own corner 0, 0 is translated to the root instead.
    XTranslateCoordinates(connection_->Server, window, connection_->Root, 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

XWindowId X11Screen::WindowAt(QPoint point) const {
    Display* server = connection_->Server;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(server, connection_->Root, &root, &parent, &children, &count))
        return 0;
    // Children come bottom to top: the first viewable one from the top that holds the point.
    Window top = 0;
    // With a count of 3 this visits 2, 1 and 0, and with 0 it visits nothing. It ends as soon as
    // top is set.
    for (unsigned int i = count; i-- > 0 && top == 0;) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(server, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        // The width leaves out the border while x and y name its outer corner: a width of 100 with
        // a border of 2 covers 104 pixels.
        const QRect area(attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
                         attributes.height + 2 * attributes.border_width);
        if (area.contains(point))
            top = children[i];
    }
    if (children != nullptr)
        XFree(children);
    // The window found is usually a frame, which callers do not know, so the client whose topmost
    // ancestor it is gets returned.
    for (XWindowId client : Stacking()) {
        if (connection_->TopOf(client) == top)
            return client;
    }
    // Without a window manager the windows of the programs are the root's children themselves.
    return top;
}

QColor X11Screen::PixelAt(QPoint point) const {
    // The root's image includes the windows shown over it, so one pixel of it is what the screen
    // shows. A point outside the screen gives no image and so an invalid colour.
    XImage* image = XGetImage(connection_->Server, connection_->Root, point.x(), point.y(), 1, 1,
                              AllPlanes, ZPixmap);
    if (image == nullptr)
        return {};
    const unsigned long pixel = XGetPixel(image, 0, 0);
    // Shifts the mask down to its lowest set bit and the pixel by as much. For the mask 0xFF00 the
    // shift is 8 and the mask ends as 0xFF, so the pixel 0x123456 gives 0x34. The mask is a copy,
    // and the test for 0 keeps an empty one from looping forever.
    const auto channel = [pixel](unsigned long mask) {
        int shift = 0;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
        return int((pixel >> shift) & mask);
    };
    const QColor color(channel(image->red_mask), channel(image->green_mask),
                       channel(image->blue_mask));
    XDestroyImage(image);
    return color;
}

QRegion X11Screen::Shape(XWindowId window) const {
    const QRect bounds = Geometry(window);
    int count = 0;
    int ordering = 0;
    XRectangle* rectangles =
        XShapeGetRectangles(connection_->Server, window, ShapeBounding, &count, &ordering);
    QRegion shape;
    for (int i = 0; i < count; ++i)
        shape += QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height);
    if (rectangles != nullptr)
        XFree(rectangles);
    // The bounding shape counts from the window's inner corner and can reach into the border at
    // negative coordinates; the cut keeps the inside only.
    return shape & QRect(QPoint(0, 0), bounds.size());
}

namespace {

// xdotool sends the pointer events through the server's test extension, as a mouse would.
void Pointer(const QStringList& arguments) {
    // Waits for xdotool to exit, so successive pointer actions keep their order. Its exit code is
    // not looked at.
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

}  // namespace

void X11Screen::MovePointer(QPoint point) const {
    Pointer({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
}

void X11Screen::PressButton() const {
    Pointer({QStringLiteral("mousedown"), QStringLiteral("1")});
}

void X11Screen::ReleaseButton() const {
    Pointer({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void X11Screen::Click(QPoint point) const {
    // The click carries no position and lands where the pointer is, so the move has to come first.
    MovePointer(point);
    Pointer({QStringLiteral("click"), QStringLiteral("1")});
}

bool X11Screen::StopWindowManager() const {
    QProcess::execute(QStringLiteral("openbox"), {QStringLiteral("--exit")});
    // Gone once the window it names as its check window is gone.
    return QTest::qWaitFor(
        [&] {
            // The property can outlast the window manager, so the window it names is asked for as
            // well. That request fails once the window is gone, which the error handler lets pass.
            const std::vector<unsigned long> check =
                connection_->ListProperty(connection_->Root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
            XWindowAttributes attributes;
            return check.empty() ||
                   !XGetWindowAttributes(connection_->Server, check.front(), &attributes);
        },
        10000);
}

void X11Screen::Activate(XWindowId window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = connection_->Intern("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // a pager asks, which window managers always follow
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root with these masks, the message reaches the window manager, which listens
    // there for such requests.
    XSendEvent(connection_->Server, connection_->Root, False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // No reply is read here, so without the flush the message could stay in the buffer. The window
    // may become active only some time after the return.
    XFlush(connection_->Server);
}

}  // namespace kd
