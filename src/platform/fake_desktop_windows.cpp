/*
 * Plays a desktop out of the public Windows list, which tests fill and which the calls read and
 * change in place. A call that asks for a change writes its request down before it looks the
 * window up, so a request for an unknown window is recorded although it fails. Plain queries
 * record nothing.
 */
#include "platform/fake_desktop_windows.h"

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;

FakeDesktopWindows::FakeDesktopWindows() : previous_(SetDesktopWindows(this)) {}

FakeDesktopWindows::~FakeDesktopWindows() {
    // Nested fakes must end in reverse order of creation, or this puts back a desktop that is
    // already gone.
    SetDesktopWindows(previous_);
}

qsizetype FakeDesktopWindows::IndexOf(WindowId window) const {
    for (qsizetype i = 0; i < Windows.size(); ++i) {
        // A listed window whose Id was left at kNoWindow is never found by its handle.
        if (window != kNoWindow && Windows[i].Id == window)
            return i;
    }
    return -1;
}

int FakeDesktopWindows::RequestCloseOfWindowsTitled(const QString& title) {
    Requests.append(u"close "_s + title);
    // Without this an empty title would count every untitled window.
    if (title.isEmpty())
        return 0;
    // The matches are only counted; they stay in the list.
    return int(std::count_if(Windows.begin(), Windows.end(),
                             [&title](const Window& window) { return window.Title == title; }));
}

std::optional<WindowId> FakeDesktopWindows::FindTitledWindowOfClass(
    const QString& windowClass) const {
    // No value says that the list could not be read, while kNoWindow below says that it was read
    // and held no match.
    if (WindowListUnreadable)
        return std::nullopt;
    for (const Window& window : Windows) {
        // The list runs from the top down, so of several matches the topmost wins.
        if (window.ClassName == windowClass && !window.Title.isEmpty() && !window.Transient)
            return window.Id;
    }
    return kNoWindow;
}

WindowId FakeDesktopWindows::FindWindowOfClass(const QString& windowClass) const {
    for (const Window& window : Windows) {
        if (window.ClassName == windowClass)
            return window.Id;
    }
    return kNoWindow;
}

QString FakeDesktopWindows::WindowClass(WindowId window) const {
    const qsizetype index = IndexOf(window);
    return index < 0 ? QString() : Windows[index].ClassName;
}

bool FakeDesktopWindows::IsWindow(WindowId window) const {
    return IndexOf(window) >= 0;
}

bool FakeDesktopWindows::IsWindowVisible(WindowId window) const {
    const qsizetype index = IndexOf(window);
    return index >= 0 && Windows[index].Visible;
}

bool FakeDesktopWindows::BringToFront(WindowId window) {
    Requests.append(u"front "_s + QString::number(window));
    const qsizetype index = IndexOf(window);
    if (index < 0)
        return false;
    // With ids 5, 7, 9, bringing 9 to the front leaves 9, 5, 7. After the move index may name
    // another window, so it must not be used again.
    Windows.move(index, 0);
    Foreground = window;
    return true;
}

bool FakeDesktopWindows::RestoreWindow(WindowId window) {
    Requests.append(u"restore "_s + QString::number(window));
    const qsizetype index = IndexOf(window);
    if (index < 0)
        return false;
    Windows[index].Minimised = false;
    return true;
}

bool FakeDesktopWindows::MoveWindow(WindowId window, const QRect& outer) {
    Requests.append(u"move %1 %2,%3 %4x%5"_s.arg(window)
                        .arg(outer.x())
                        .arg(outer.y())
                        .arg(outer.width())
                        .arg(outer.height()));
    const qsizetype index = IndexOf(window);
    if (index < 0)
        return false;
    Windows[index].Outer = outer;
    return true;
}

QRect FakeDesktopWindows::WindowRect(WindowId window) const {
    const qsizetype index = IndexOf(window);
    return index < 0 ? QRect() : Windows[index].Outer;
}

}  // namespace kd
