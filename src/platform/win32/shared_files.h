// Files that several processes read, change and append to, such as the program's INI files and
// logs. What each promises is in platform/file_update.h and platform/file_append.h.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kd::win32 {

// The whole content; false when the file cannot be opened or read (a missing file too). The file
// stays open to renames and deletions meanwhile, so that an update is not kept out.
bool ReadWholeFile(const std::wstring& path, std::string& content);

// Puts what change makes of the file's content in its place, taking turns with the updates of
// every process: written to a new file beside it, flushed to the disk, then moved over it with
// write-through, with the old file's hidden, system and archive marks. A missing file reads as
// empty. A read-only file is refused (ERROR_ACCESS_DENIED). Returns the system's error code, 0 on
// success; after a failure the file is as it was.
unsigned long UpdateWholeFile(const std::wstring& path,
                              const std::function<std::string(const std::string&)>& change);

// Appends in one write, creating the file with headerIfCreated in front when it is missing; the
// appenders of a folder take turns. False when nothing was written.
bool AppendWholeLines(const std::wstring& path, std::string_view headerIfCreated,
                      std::string_view bytes);

}  // namespace kd::win32
