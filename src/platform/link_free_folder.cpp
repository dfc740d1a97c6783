/*
 * Keeps the QString beside the UTF-8 copy, so Text() needs no conversion back.
 */
#include "platform/link_free_folder.h"

namespace kd {

FolderWriteError::FolderWriteError(const QString& text)
    : std::runtime_error(text.toStdString()), text_(text) {}

}  // namespace kd
