// The read-only and hidden attributes of files and folders, and removing files and folders.
// The removals return the system's error code, 0 on success.
#pragma once

#include <string>

namespace kd::win32 {

// Gives the entry exactly these two marks and keeps its others. False when it is missing or they
// cannot be set.
bool WriteMarks(const std::wstring& path, bool readOnly, bool hidden);
// Takes the chosen marks away and leaves the others.
bool ClearMarks(const std::wstring& path, bool readOnly, bool hidden);

// A file, or a link itself (also a link to a folder), never what it points to. A read-only file
// is refused, as Windows refuses it.
unsigned long DeleteEntry(const std::wstring& path);
unsigned long DeleteEmptyFolder(const std::wstring& path);

}  // namespace kd::win32
