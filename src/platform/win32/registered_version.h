// The version of an application registered for automation, read from the registry.
#pragma once

#include <string>

namespace kd::win32 {

// From the current version the registry names for the automation identifier app
// ("Excel.Application" → "Excel.Application.16" → "16.0"). Empty when app is not registered or
// names no numbered version.
std::wstring RegisteredApplicationVersion(const std::wstring& app);

}  // namespace kd::win32
