// Reading and asking for what the window manager knows about other programs' windows (ICCCM and
// EWMH properties), shared by the desktop functions and the window watcher.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

#include <X11/Xlib.h>

#include <optional>
#include <vector>

namespace kd {

// Windows vanish between two calls; Xlib's default handler would end the process on the error.
// Installed once for the whole process; failed calls then just return their failure.
void IgnoreXErrors();

struct X11Atoms {
    explicit X11Atoms(Display* display);

    Atom NetClientList;
    Atom NetClientListStacking;
    Atom NetActiveWindow;
    Atom NetWorkArea;
    Atom NetCurrentDesktop;
    Atom NetFrameExtents;
    Atom NetMoveResizeWindow;
    Atom NetWmState;
    Atom NetWmStateHidden;
    Atom NetWmStateMaximizedVert;
    Atom NetWmStateMaximizedHorz;
    Atom NetWmName;
    Atom Utf8String;
    Atom WmClass;
    Atom WmName;
    Atom WmTransientFor;
    Atom WmState;
};

std::vector<unsigned long> CardinalListProperty(Display* display, Window window, Atom property,
                                                Atom type);
std::vector<Window> WindowListProperty(Display* display, Window window, Atom property);
std::vector<Atom> AtomListProperty(Display* display, Window window, Atom property);

// The managed top-level windows, topmost first; nothing without a window manager that lists them.
std::optional<std::vector<Window>> ClientWindowsTopFirst(Display* display, const X11Atoms& atoms);
// The managed top-level windows in the window manager's list order.
std::vector<Window> ClientWindows(Display* display, const X11Atoms& atoms);

// The class half of WM_CLASS ("libreoffice-calc"); empty when it cannot be read.
QString WindowClassName(Display* display, Window window);
// _NET_WM_NAME, else WM_NAME.
QString WindowTitle(Display* display, const X11Atoms& atoms, Window window);
// Dialogs are transient for the window they belong to.
bool IsTransient(Display* display, Window window);
bool HasState(Display* display, const X11Atoms& atoms, Window window, Atom state);
bool IsMaximized(Display* display, const X11Atoms& atoms, Window window);
// Hidden (EWMH) or iconic (ICCCM WM_STATE): window managers set one or the other first.
bool IsMinimizedWindow(Display* display, const X11Atoms& atoms, Window window);

// The window manager's frame around the window: its ancestor that is a child of the root (the
// window itself when it has no frame); 0 when it is gone.
Window FrameWindow(Display* display, Window window);
// The frame the window manager draws around the window; zero where it says nothing.
QMargins FrameExtents(Display* display, const X11Atoms& atoms, Window window);
// Position in the parent and size, borders included; a null rectangle when the window is gone.
QRect WindowGeometry(Display* display, Window window);
// The client area in root coordinates; a null rectangle when the window is gone.
QRect ClientRect(Display* display, Window window);
// The client area with its frame.
QRect OuterRect(Display* display, const X11Atoms& atoms, Window window);

// A request to the window manager about `window`, sent to the root window as a pager would (source
// indication 2), so that it is honoured without focus-stealing rules.
void SendToWindowManager(Display* display, Window window, Atom messageType, long data0,
                         long data1 = 0, long data2 = 0, long data3 = 0, long data4 = 0);

}  // namespace kd
