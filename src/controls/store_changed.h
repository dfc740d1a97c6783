// Setters of the controls: store a value and say whether it changed, so that only a change
// repaints.
#pragma once

namespace kd {

template <typename T>
bool StoreChanged(T& field, const T& value) {
    if (field == value)
        return false;
    field = value;
    return true;
}

}  // namespace kd
