// The system's own text for an error code.
#pragma once

#include <string>

namespace kd::win32 {

// The system's message for a Win32 error or an HRESULT, without the line end it comes with.
std::wstring SystemErrorText(unsigned long code);

}  // namespace kd::win32
