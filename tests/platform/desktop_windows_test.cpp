/*
 * Runs the desktop window calls against a private X server and checks what really arrives at the
 * windows. VirtualDisplay starts the server and points DISPLAY at it, PartWindows opens its own
 * connection there and plays both the desktop programs and the window manager, and
 * SystemDesktopWindows is then asked to close windows or to give the work area. Close requests are
 * read back from the event queue of PartWindows, so a returned count is compared with messages
 * that were delivered. The server has to be started before PartWindows connects and has to outlive
 * that connection.
 */
#include "platform/desktop_windows.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <vector>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// A private X server for the test, with DISPLAY pointing at it while the test runs.
class VirtualDisplay {
public:
    // DISPLAY is saved before it is touched. Where a step fails, the constructor returns early
    // with name_ empty and DISPLAY unchanged, which Running() reports as false.
    VirtualDisplay()
        : previous_(qgetenv("DISPLAY")), hadPrevious_(qEnvironmentVariableIsSet("DISPLAY")) {
        const QString server = QStandardPaths::findExecutable(u"Xvfb"_s);
        if (server.isEmpty())
            return;
        // -displayfd: the server picks a free display and writes its number once it is ready.
        server_.start(server, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s});
        if (!server_.waitForStarted())
            return;
        // Output can arrive in pieces, so this waits for a whole line. It gives up when the server
        // ends or stays silent for 20 seconds. A line "5" then becomes the display name ":5".
        while (!server_.canReadLine() && server_.waitForReadyRead(20000)) {
        }
        const QByteArray number = server_.readLine().trimmed();
        if (number.isEmpty())
            return;
        name_ = ":" + number;
        qputenv("DISPLAY", name_);
    }

    // A variable that was unset is removed again and not set to an empty text, as the two differ
    // for later tests. The server is asked to end and given 10 seconds, because the destructor of
    // QProcess would kill a process that still runs.
    ~VirtualDisplay() {
        if (hadPrevious_)
            qputenv("DISPLAY", previous_);
        else
            qunsetenv("DISPLAY");
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            server_.waitForFinished(10000);
        }
    }

    bool Running() const { return !name_.isEmpty(); }
    QByteArray Name() const { return name_; }

private:
    QProcess server_;
    QByteArray name_;
    QByteArray previous_;
    bool hadPrevious_;
};

// The windows a desktop program would show, on a connection of their own.
class PartWindows {
public:
    // XOpenDisplay gives null when it cannot connect. The other methods use display_ unchecked, so
    // a test has to assert Connected() first.
    explicit PartWindows(const QByteArray& display) : display_(XOpenDisplay(display.constData())) {}
    ~PartWindows() {
        if (display_)
            XCloseDisplay(display_);
    }

    bool Connected() const { return display_ != nullptr; }

    // title goes into _NET_WM_NAME (UTF-8) or, with legacyTitle, into WM_NAME only.
    Window Add(const QString& title, bool takesDelete, bool legacyTitle = false) {
        // The window is a direct child of the root, and as no window manager runs on this server
        // it stays one.
        const Window window =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 100, 100, 0, 0, 0);
        const QByteArray utf8 = title.toUtf8();
        if (legacyTitle) {
            XStoreName(display_, window, utf8.constData());
        } else {
            // With format 8 the length counts bytes and not characters: the three characters of
            // 実技用 make 9.
            XChangeProperty(display_, window, Intern("_NET_WM_NAME"), Intern("UTF8_STRING"), 8,
                            PropModeReplace,
                            reinterpret_cast<const unsigned char*>(utf8.constData()),
                            static_cast<int>(utf8.size()));
        }
        // A window that does not list WM_DELETE_WINDOW in its protocols has not agreed to be
        // closed by message, which is the case the tests need for a window that must be left
        // alone.
        if (takesDelete) {
            Atom deleteWindow = Intern("WM_DELETE_WINDOW");
            XSetWMProtocols(display_, window, &deleteWindow, 1);
        }
        XMapWindow(display_, window);
        // Waits until the server has handled the requests above. Without it they could still sit
        // in Xlib's buffer while the code under test looks for the window.
        XSync(display_, False);
        return window;
    }

    // The windows that got a close request within a few seconds, in arrival order.
    std::vector<Window> CloseRequests(std::size_t expected) {
        // Returns as soon as the expected number has arrived, or after 5 seconds with fewer. A
        // request beyond that number stays queued and turns up in the next call, where it spoils
        // that comparison.
        std::vector<Window> asked;
        const QDeadlineTimer deadline(5000);
        while (asked.size() < expected && !deadline.hasExpired()) {
            // XNextEvent blocks without a time limit, so it is called only when an event is
            // queued. Otherwise poll waits at most 50 ms on the connection and the deadline is
            // looked at again.
            if (XPending(display_) == 0) {
                pollfd connection{ConnectionNumber(display_), POLLIN, 0};
                ::poll(&connection, 1, 50);
                continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            // Client messages arrive without XSelectInput. The message type and the first data
            // item are both compared, because WM_PROTOCOLS carries other requests than closing.
            if (event.type == ClientMessage &&
                event.xclient.message_type == Intern("WM_PROTOCOLS") &&
                static_cast<::Atom>(event.xclient.data.l[0]) == Intern("WM_DELETE_WINDOW")) {
                asked.push_back(event.xclient.window);
            }
        }
        return asked;
    }

    // Root window properties as a window manager keeps them.
    void SetRootCardinals(const char* property, const std::vector<long>& values) {
        // For format 32 Xlib reads an array of long, even where long has 64 bits, hence the vector
        // of long. The length is the number of values, not of bytes.
        XChangeProperty(display_, DefaultRootWindow(display_), Intern(property), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(values.data()),
                        static_cast<int>(values.size()));
        XSync(display_, False);
    }

    QSize ScreenSize() const {
        const int screen = DefaultScreen(display_);
        return QSize(DisplayWidth(display_, screen), DisplayHeight(display_, screen));
    }

private:
    ::Atom Intern(const char* name) const { return XInternAtom(display_, name, False); }

    Display* display_;
};

TEST(DesktopWindowsTest, AsksExactlyTheWindowsOfThatTitle) {
    VirtualDisplay display;
    if (!display.Running())
        GTEST_SKIP() << "no virtual X server here";
    // Declared after the display and so destroyed before it: the connection closes while the
    // server still runs. Xlib ends the whole process when it loses its server during a call.
    PartWindows windows(display.Name());
    ASSERT_TRUE(windows.Connected());
    const Window folder = windows.Add(u"exam"_s, true);
    const Window answers = windows.Add(u"実技用"_s, true);
    const Window legacy = windows.Add(u"/home/exam"_s, true, true);
    windows.Add(u"exam"_s, false);  // offers no polite close
    windows.Add(u"exam2"_s, true);  // another title
    windows.Add(u"Exam"_s, true);   // titles match exactly

    // Three windows come close to this title, yet the count is 1: one of them takes no close
    // message, "exam2" is longer and "Exam" differs in case.
    EXPECT_EQ(SystemDesktopWindows().RequestCloseOfWindowsTitled(u"exam"_s), 1);
    EXPECT_EQ(windows.CloseRequests(1), std::vector<Window>{folder});
    EXPECT_EQ(SystemDesktopWindows().RequestCloseOfWindowsTitled(u"実技用"_s), 1);
    EXPECT_EQ(windows.CloseRequests(1), std::vector<Window>{answers});
    EXPECT_EQ(SystemDesktopWindows().RequestCloseOfWindowsTitled(u"/home/exam"_s), 1);
    EXPECT_EQ(windows.CloseRequests(1), std::vector<Window>{legacy});
    EXPECT_EQ(SystemDesktopWindows().RequestCloseOfWindowsTitled(u"nothing like it"_s), 0);
    // An empty title must match nothing, not even windows without a title.
    EXPECT_EQ(SystemDesktopWindows().RequestCloseOfWindowsTitled(QString()), 0);
}

TEST(DesktopWindowsTest, WorkAreaIsTheCurrentDesktopsOrTheWholeScreen) {
    VirtualDisplay display;
    if (!display.Running())
        GTEST_SKIP() << "no virtual X server here";
    PartWindows windows(display.Name());
    ASSERT_TRUE(windows.Connected());
    EXPECT_EQ(SystemDesktopWindows().WorkArea(), QRect(QPoint(0, 0), windows.ScreenSize()))
        << "without a window manager nothing is taken from the screen";

    // Two desktops; the second is current and has a panel of 30 pixels on top.
    windows.SetRootCardinals("_NET_WORKAREA", {0, 0, 1280, 1000, 0, 30, 1280, 970});
    // Each desktop has four values in _NET_WORKAREA, so desktop 1 takes the values from index 4
    // on: 0, 30, 1280, 970. Reading the first four would give the other desktop's height of 1000.
    windows.SetRootCardinals("_NET_CURRENT_DESKTOP", {1});
    EXPECT_EQ(SystemDesktopWindows().WorkArea(), QRect(0, 30, 1280, 970));
}

TEST(DesktopWindowsTest, NothingHappensWithoutADisplay) {
    const QByteArray previous = qgetenv("DISPLAY");
    const bool hadPrevious = qEnvironmentVariableIsSet("DISPLAY");
    qunsetenv("DISPLAY");
    EXPECT_EQ(SystemDesktopWindows().RequestCloseOfWindowsTitled(u"exam"_s), 0);
    EXPECT_TRUE(SystemDesktopWindows().WorkArea().isEmpty());
    // Reached even when a check above fails, since EXPECT goes on where ASSERT would return and
    // leave DISPLAY unset for later tests.
    if (hadPrevious)
        qputenv("DISPLAY", previous);
}

}  // namespace
}  // namespace kd
