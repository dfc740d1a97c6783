#include "platform/linux/x11_window_reports.h"

// Qt's headers before Xlib's, whose macros (Bool, Status) they cannot take.
#include <QRect>
#include <QSocketNotifier>

#include "platform/linux/x11_window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace kd {

class X11WindowReports::Watcher {
public:
    Watcher() {
        IgnoreXErrors();
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            return;
        atoms_ = std::make_unique<X11Atoms>(display_);
        notifier_ =
            std::make_unique<QSocketNotifier>(ConnectionNumber(display_), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { ReadEvents(); });
    }

    ~Watcher() {
        notifier_.reset();
        if (display_)
            XCloseDisplay(display_);
    }

    void Start(WindowReportReceiver* receiver, const QString& officeClass) {
        receiver_ = receiver;
        officeClass_ = officeClass;
        if (!display_)
            return;
        const Window root = DefaultRootWindow(display_);
        XSelectInput(display_, root, PropertyChangeMask | SubstructureNotifyMask);
        clients_.clear();
        SyncClientList(false);
        activeWindow_ = ActiveWindow();
        ReadEvents();
    }

    void Stop() {
        receiver_ = nullptr;
        queue_.clear();
        if (!display_)
            return;
        XSelectInput(display_, DefaultRootWindow(display_), NoEventMask);
        for (const auto& [window, watched] : clients_)
            XSelectInput(display_, window, NoEventMask);
        clients_.clear();
        ReadEvents();
    }

    // What happened before the switch is judged and delivered as it was then.
    void SetMoveSizeReports(bool on) {
        if (display_) {
            XSync(display_, False);
            ReadEvents();
        }
        moveSizeReports_ = on;
    }

private:
    struct Watched {
        Window Frame = 0;  // the window manager's frame around it, a child of the root
        QString Class;
        bool Transient = false;
        bool Minimized = false;
        // Since the last batch of events: it was unmapped (as minimising does), or its state
        // properties changed.
        bool Unmapped = false;
        bool StateChanged = false;
        QRect Outer;
    };
    enum class ReportKind { CreatedOrActivated, MovedOrSized, RestoreRequested };
    struct Report {
        ReportKind Kind;
        Window Target;
    };

    // Xlib reads the events that arrive with a reply into its own queue, and the socket does not
    // signal them again: the queue is emptied completely, also of what came in while the batch's
    // properties were read.
    void ReadEvents() {
        if (!display_)
            return;
        do {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (receiver_)
                    HandleEvent(event);
            }
            QueueActivation();
            QueueRestoreRequests();
            QueueMoves();
        } while (XPending(display_) > 0);
        Deliver();
    }

    void HandleEvent(const XEvent& event) {
        const Window root = DefaultRootWindow(display_);
        switch (event.type) {
            case PropertyNotify: {
                const XPropertyEvent& property = event.xproperty;
                if (property.window == root) {
                    if (property.atom == atoms_->NetClientList)
                        SyncClientList(true);
                    else if (property.atom == atoms_->NetActiveWindow)
                        ++activeWindowNotices_;
                    return;
                }
                const auto client = clients_.find(property.window);
                if (client == clients_.end())
                    return;
                if (property.atom == atoms_->WmClass)
                    ClassChanged(client->first, client->second);
                else if (property.atom == atoms_->WmState || property.atom == atoms_->NetWmState)
                    client->second.StateChanged = true;
                else if (property.atom == atoms_->WmTransientFor)
                    client->second.Transient = IsTransient(display_, client->first);
                return;
            }
            case ConfigureNotify:
                // The frame's notices reach the root at every step of a drag; the client's own
                // only at its end.
                if (const Window client = ClientOf(event.xconfigure.window))
                    moved_.insert(client);
                return;
            case UnmapNotify:
            case MapNotify: {
                const Window window =
                    event.type == UnmapNotify ? event.xunmap.window : event.xmap.window;
                const auto client = clients_.find(window);
                if (client != clients_.end())
                    client->second.Unmapped = event.type == UnmapNotify;
                return;
            }
            case DestroyNotify:
                // Its id may come back at once for a new window, while the window manager's list
                // still shows the old one.
                clients_.erase(event.xdestroywindow.window);
                return;
            case ReparentNotify: {
                const auto client = clients_.find(event.xreparent.window);
                if (client != clients_.end())
                    client->second.Frame = FrameWindow(display_, client->first);
                return;
            }
            default:
                return;
        }
    }

    void SyncClientList(bool reportNew) {
        const std::vector<Window> listed = ClientWindows(display_, *atoms_);
        for (auto it = clients_.begin(); it != clients_.end();) {
            if (std::find(listed.begin(), listed.end(), it->first) == listed.end())
                it = clients_.erase(it);
            else
                ++it;
        }
        for (const Window window : listed) {
            if (clients_.count(window) == 0)
                Watch(window, reportNew);
        }
    }

    void Watch(Window window, bool reportNew) {
        XSelectInput(display_, window, StructureNotifyMask | PropertyChangeMask);
        // Listed but gone already: its destruction will not be told.
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, window, &attributes))
            return;
        Watched watched;
        watched.Frame = FrameWindow(display_, window);
        watched.Class = WindowClassName(display_, window);
        watched.Transient = IsTransient(display_, window);
        watched.Minimized = IsMinimizedWindow(display_, *atoms_, window);
        watched.Outer = OuterRect(display_, *atoms_, window);
        const bool office = IsOfficeWindow(watched);
        clients_[window] = watched;
        if (reportNew && office)
            queue_.push_back({ReportKind::CreatedOrActivated, window});
    }

    Window ActiveWindow() {
        const std::vector<Window> active =
            WindowListProperty(display_, DefaultRootWindow(display_), atoms_->NetActiveWindow);
        return active.empty() ? 0 : active.front();
    }

    // The property is read when its notices are handled, which may be after it changed again: two
    // notices in one batch mean it went elsewhere and came back, even when it reads the same.
    void QueueActivation() {
        if (activeWindowNotices_ == 0)
            return;
        const bool cameBack = activeWindowNotices_ > 1;
        activeWindowNotices_ = 0;
        const Window active = ActiveWindow();
        if (active == activeWindow_ && !cameBack)
            return;
        activeWindow_ = active;
        const auto client = clients_.find(active);
        if (client == clients_.end() || !IsOfficeWindow(client->second))
            return;
        // A new window is activated as it appears: one event.
        const bool reported = std::any_of(queue_.begin(), queue_.end(), [&](const Report& report) {
            return report.Kind == ReportKind::CreatedOrActivated && report.Target == active;
        });
        if (!reported)
            queue_.push_back({ReportKind::CreatedOrActivated, active});
    }

    // The suite gives a new window its real class a moment after it appears, and may switch the
    // class of a window in place.
    void ClassChanged(Window window, Watched& watched) {
        const bool wasOffice = IsOfficeWindow(watched);
        watched.Class = WindowClassName(display_, window);
        if (!wasOffice && IsOfficeWindow(watched))
            queue_.push_back({ReportKind::CreatedOrActivated, window});
    }

    // The state is read late, when it may have changed again; the unmapping that minimising
    // does is an event of its own, so a window restored and minimised again meanwhile is not
    // missed.
    void QueueRestoreRequests() {
        for (auto& [window, watched] : clients_) {
            if (!watched.Unmapped && !watched.StateChanged)
                continue;
            const bool minimized = IsMinimizedWindow(display_, *atoms_, window);
            const bool justMinimized = minimized && (!watched.Minimized || watched.Unmapped);
            watched.Minimized = minimized;
            watched.StateChanged = false;
            if (minimized)
                watched.Unmapped = false;
            if (justMinimized && moveSizeReports_ && IsOfficeWindow(watched))
                queue_.push_back({ReportKind::RestoreRequested, window});
        }
    }

    bool IsOfficeWindow(const Watched& watched) const {
        return !watched.Transient && watched.Class == officeClass_;
    }

    Window ClientOf(Window windowOrFrame) const {
        for (const auto& [window, watched] : clients_) {
            if (window == windowOrFrame || watched.Frame == windowOrFrame)
                return window;
        }
        return 0;
    }

    // One report per window and batch of events, and only when its rectangle really changed
    // (restacking sends notices too).
    void QueueMoves() {
        for (const Window window : moved_) {
            const auto client = clients_.find(window);
            if (client == clients_.end())
                continue;
            const QRect outer = OuterRect(display_, *atoms_, window);
            if (outer.isNull() || outer == client->second.Outer)
                continue;
            client->second.Outer = outer;
            if (moveSizeReports_ && IsOfficeWindow(client->second))
                queue_.push_back({ReportKind::MovedOrSized, window});
        }
        moved_.clear();
    }

    // A receiver may open a modal dialog; reports that arrive meanwhile are delivered from its
    // nested event loop, in order. It may also stop the reports or destroy the watcher.
    void Deliver() {
        const std::weak_ptr<bool> alive = alive_;
        while (!queue_.empty() && receiver_) {
            const Report report = queue_.front();
            queue_.pop_front();
            switch (report.Kind) {
                case ReportKind::CreatedOrActivated:
                    receiver_->WindowCreatedOrActivated(report.Target, ++lastEventNumber_);
                    break;
                case ReportKind::MovedOrSized:
                    receiver_->WindowMovedOrSized(report.Target);
                    break;
                case ReportKind::RestoreRequested:
                    receiver_->OfficeWindowRestoreRequested();
                    break;
            }
            if (alive.expired())
                return;
        }
    }

    Display* display_ = nullptr;
    std::unique_ptr<X11Atoms> atoms_;
    std::unique_ptr<QSocketNotifier> notifier_;
    WindowReportReceiver* receiver_ = nullptr;
    QString officeClass_;
    bool moveSizeReports_ = false;
    qint64 lastEventNumber_ = 0;
    Window activeWindow_ = 0;
    int activeWindowNotices_ = 0;  // in the batch of events being read
    std::map<Window, Watched> clients_;
    std::set<Window> moved_;
    std::deque<Report> queue_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

X11WindowReports::X11WindowReports() : watcher_(std::make_unique<Watcher>()) {}

X11WindowReports::~X11WindowReports() = default;

void X11WindowReports::StartCBTHook(WindowReportReceiver* receiver,
                                    const QString& officeWindowClass) {
    watcher_->Start(receiver, officeWindowClass);
}

void X11WindowReports::StopCBTHook() {
    watcher_->Stop();
}

void X11WindowReports::DllMoveSizeStart() {
    watcher_->SetMoveSizeReports(true);
}

void X11WindowReports::DllMoveSizeStop() {
    watcher_->SetMoveSizeReports(false);
}

std::unique_ptr<WindowReports> MakePlatformWindowReports() {
    return std::make_unique<X11WindowReports>();
}

}  // namespace kd
