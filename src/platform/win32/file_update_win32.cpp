/*
 * Wraps whole-file reading and updating for Qt callers, converting between byte arrays and
 * standard strings on the way in and out.
 */
#include "platform/file_update.h"

#include "platform/win32/native_path.h"
#include "platform/win32/shared_files.h"

namespace kd {

bool ReadFileContent(const QString& path, QByteArray& content) {
    std::string read;
    // On failure content is left as the caller had it.
    if (!win32::ReadWholeFile(win32::NativePath(path), read))
        return false;
    content = QByteArray(read.data(), static_cast<qsizetype>(read.size()));
    return true;
}

QString UpdateFile(const QString& path,
                   const std::function<QByteArray(const QByteArray&)>& change) {
    return win32::ErrorTextOf(
        win32::UpdateWholeFile(win32::NativePath(path), [&](const std::string& content) {
            // change gets its own copy of the bytes, and its result is copied back into a string
            // for the core.
            return change(QByteArray(content.data(), static_cast<qsizetype>(content.size())))
                .toStdString();
        }));
}

}  // namespace kd
