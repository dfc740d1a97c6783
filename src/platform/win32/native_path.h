// Paths and texts between the program's Qt side and the Windows core.
#pragma once

#include "platform/win32/system_error.h"

#include <QDir>
#include <QString>

#include <string>

namespace kd::win32 {

inline std::wstring NativePath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// The system's text of an error code, empty for 0.
inline QString ErrorTextOf(unsigned long code) {
    return code == 0 ? QString() : QString::fromStdWString(SystemErrorText(code));
}

}  // namespace kd::win32
