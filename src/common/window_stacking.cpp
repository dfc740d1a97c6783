#include "common/window_stacking.h"

#include "common/stacking_rules.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace kd {
namespace {

bool& Topmost() {
    static bool topmost = true;
    return topmost;
}

// The window's type was settled when it was created, so it counts as not owned here: only the
// stays-on-top hint changes, through the native window. QWidget::setWindowFlags would re-parent
// the widget, and a window with an embedded browser would then hand its owner a way of painting
// that leaves unmapped pages' pixels on the screen.
void Restack(QWidget* window) {
    const Qt::WindowFlags flags = StackedWindowFlags(window->windowFlags(), false, Topmost());
    if (flags == window->windowFlags())
        return;
    window->overrideWindowFlags(flags);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(flags);
}

}  // namespace

bool ProgramWindowsTopmost() {
    return Topmost();
}

void SetProgramWindowsTopmost(bool topmost) {
    Topmost() = topmost;
    for (QWidget* window : QApplication::topLevelWidgets())
        Restack(window);
}

Qt::WindowFlags ProgramWindowFlags(Qt::WindowFlags flags, const QWidget* owner) {
    return StackedWindowFlags(flags, owner != nullptr, Topmost());
}

QWidget* FrontWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

}  // namespace kd
