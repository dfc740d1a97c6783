/*
 * Hands an append on to the Windows core with a native path; header and data go as views of the
 * caller's bytes, not as copies.
 */
#include "platform/file_append.h"

#include "platform/win32/native_path.h"
#include "platform/win32/shared_files.h"

namespace kd {

bool AppendToFile(const QString& path, QByteArrayView headerIfCreated, QByteArrayView bytes) {
    return win32::AppendWholeLines(
        win32::NativePath(path),
        std::string_view(headerIfCreated.data(), static_cast<std::size_t>(headerIfCreated.size())),
        std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace kd
