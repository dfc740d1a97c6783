// The office binding over UNO as a module of its own, loaded when a practical test first attaches
// to the office application: every other start of the program goes without the UNO libraries.
#pragma once

#include "platform/office_binding.h"

#include <QString>

namespace kd {

// Changes with every change of the binding's classes, so that the module of another build is
// refused.
inline constexpr int kOfficeBindingInterface = 2;
// The module exports `KdOfficeBinding`: the binding for the interface asked for, or nullptr.
using OfficeBindingEntry = OfficeBinding* (*)(int interfaceVersion);
inline constexpr char kOfficeBindingEntryName[] = "KdOfficeBinding";

// The binding of the module at `path`, kept loaded until the program ends; nullptr, with the
// reason reported to the binding's error log, when it cannot be loaded or is not the binding of
// this build.
OfficeBinding* LoadOfficeBindingModule(const QString& path);

}  // namespace kd
