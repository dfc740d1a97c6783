// The one conversion of texts to integers: typed codes, INI numbers, answers of the answer sheet
// and the part code all convert alike.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace kd {

// Text to a 32-bit signed integer: leading spaces, an optional sign, then decimal digits or
// hexadecimal ones after "$", "x" or "0x" (either case); nothing may follow, and the value must
// lie within the 32-bit range. Nothing is trimmed.
std::optional<qint32> TextToInt32(const QString& text);

}  // namespace kd
