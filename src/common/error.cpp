/*
 * Keeps the readable text as a QString beside the UTF-8 message held by std::runtime_error.
 */
#include "common/error.h"

namespace kd {

Error::Error(const QString& text) : Error(text, text) {}

Error::Error(const QString& message, const QString& text)
    : std::runtime_error(message.toStdString()), text_(text) {}

}  // namespace kd
