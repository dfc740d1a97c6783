// A display for tests, of the pixels per inch and screen a test gives.
#pragma once

#include "platform/display_screen.h"

namespace kd {

// Installs itself for its lifetime and then restores the display it replaced.
class FakeDisplayScreen final : public DisplayScreen {
public:
    explicit FakeDisplayScreen(int dpi = 96);
    ~FakeDisplayScreen() override;
    FakeDisplayScreen(const FakeDisplayScreen&) = delete;
    FakeDisplayScreen& operator=(const FakeDisplayScreen&) = delete;

    int Dpi;
    QRect Screen{0, 0, 1920, 1080};
    QRect WorkAreaRect{0, 0, 1920, 1040};

    int LogicalDpi() const override { return Dpi; }
    QRect ScreenGeometry() const override { return Screen; }
    QRect WorkArea() const override { return WorkAreaRect; }

private:
    DisplayScreen* previous_;
};

}  // namespace kd
