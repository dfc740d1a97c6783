/*
 * Answers display questions from Qt's primary screen, asked for anew on each call, and lets
 * another object stand in for it through one process-wide pointer. A null pointer means the
 * system's display. A caller that keeps the reference from CurrentDisplayScreen goes on using that
 * object after a later SetDisplayScreen.
 */
#include "platform/display_screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <utility>

namespace kd {
namespace {

constexpr int kDesignDpi = 96;

class QtDisplayScreen final : public DisplayScreen {
public:
    int LogicalDpi() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // The default rounding mode takes halves to even.
        return screen ? static_cast<int>(std::nearbyint(screen->logicalDotsPerInchX()))
                      : kDesignDpi;
    }

    QRect ScreenGeometry() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry() : QRect();
    }

    QRect WorkArea() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    }
};

// A static inside a function is set up on first use, so this also works from another static's
// constructor.
DisplayScreen*& Installed() {
    static DisplayScreen* screen = nullptr;
    return screen;
}

}  // namespace

DisplayScreen& SystemDisplayScreen() {
    static QtDisplayScreen screen;
    return screen;
}

DisplayScreen& CurrentDisplayScreen() {
    DisplayScreen* screen = Installed();
    return screen ? *screen : SystemDisplayScreen();
}

DisplayScreen* SetDisplayScreen(DisplayScreen* screen) {
    // Only the pointer is swapped: the installed object stays the caller's and must outlive its
    // installation.
    return std::exchange(Installed(), screen);
}

}  // namespace kd
