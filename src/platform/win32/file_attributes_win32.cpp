/*
 * Translates attribute flags and paths for the Windows core, and the error codes of its removals
 * into texts that are empty on success.
 */
#include "platform/file_attributes.h"

#include "platform/win32/file_marks.h"
#include "platform/win32/native_path.h"

namespace kd {

// A flag that is not given is switched off: passing Hidden alone also takes read-only away.
bool WritePathAttributes(const QString& path, PathAttributes attributes) {
    return win32::WriteMarks(win32::NativePath(path), attributes.testFlag(PathAttribute::ReadOnly),
                             attributes.testFlag(PathAttribute::Hidden));
}

// Here a flag that is not given leaves its mark as it is.
bool RemovePathAttributes(const QString& path, PathAttributes attributes) {
    return win32::ClearMarks(win32::NativePath(path), attributes.testFlag(PathAttribute::ReadOnly),
                             attributes.testFlag(PathAttribute::Hidden));
}

QString RemoveFile(const QString& path) {
    return win32::ErrorTextOf(win32::DeleteEntry(win32::NativePath(path)));
}

QString RemoveEmptyFolder(const QString& path) {
    return win32::ErrorTextOf(win32::DeleteEmptyFolder(win32::NativePath(path)));
}

}  // namespace kd
