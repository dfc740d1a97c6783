/*
 * Carries the portable sync, read and rename functions over to the Windows calls, turning paths
 * into native form and error codes into texts, where an empty text means success.
 */
#include "platform/durable_files.h"

#include "platform/win32/durable_calls.h"
#include "platform/win32/native_path.h"

#include <windows.h>

namespace kd {

QString SyncFile(const QString& path) {
    return win32::ErrorTextOf(win32::FlushFileToDisk(win32::NativePath(path)));
}

QString SyncFolderOf(const QString& filePath) {
    return win32::ErrorTextOf(win32::CheckFolderOf(win32::NativePath(filePath)));
}

QString ReadFromDisk(const QString& path, const std::function<void(QByteArrayView)>& each) {
    return win32::ErrorTextOf(
        win32::ReadPastCache(win32::NativePath(path), [&](std::string_view piece) {
            // The piece is passed on without a copy and is valid only during this call.
            each(QByteArrayView(piece.data(), static_cast<qsizetype>(piece.size())));
        }));
}

RenameResult RenameWithoutReplacing(const QString& from, const QString& to) {
    const unsigned long error =
        win32::MoveWithoutReplacing(win32::NativePath(from), win32::NativePath(to));
    if (error == 0)
        return {RenameOutcome::Renamed, QString()};
    // Only a move across volumes has an outcome of its own; a name that is taken counts as Failed
    // and is told apart by its text.
    const RenameOutcome outcome =
        error == ERROR_NOT_SAME_DEVICE ? RenameOutcome::OtherFileSystem : RenameOutcome::Failed;
    return {outcome, win32::ErrorTextOf(error)};
}

}  // namespace kd
