// Results a dialog button hands to its dialog; 0 leaves the dialog open.
#pragma once

namespace kd {

inline constexpr int kModalResultNone = 0;
inline constexpr int kModalResultOk = 1;
inline constexpr int kModalResultCancel = 2;
inline constexpr int kModalResultYes = 6;
inline constexpr int kModalResultNo = 7;

}  // namespace kd
