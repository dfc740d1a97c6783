/*
 * Swaps a test's display in on construction and back on destruction.
 */
#include "platform/fake_display_screen.h"

namespace kd {

FakeDisplayScreen::FakeDisplayScreen(int dpi) : Dpi(dpi), previous_(SetDisplayScreen(this)) {}

FakeDisplayScreen::~FakeDisplayScreen() {
    SetDisplayScreen(previous_);
}

}  // namespace kd
