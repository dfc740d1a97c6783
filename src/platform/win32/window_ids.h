// The program's window ids are the window handles.
#pragma once

#include <QtGlobal>

#include <windows.h>

namespace kd::win32 {

inline HWND ToHandle(quint64 window) {
    return reinterpret_cast<HWND>(static_cast<quintptr>(window));
}

inline quint64 ToWindowId(HWND window) {
    return static_cast<quint64>(reinterpret_cast<quintptr>(window));
}

}  // namespace kd::win32
