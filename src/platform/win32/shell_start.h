// Starting programs and opening folders through the desktop shell.
#pragma once

#include <string>
#include <vector>

namespace kd::win32 {

// The parameter text that hands every argument to the started program unchanged: each one in
// double quotes, separated by spaces, with the quotes inside and the backslashes before a quote
// escaped the way the C runtime and CommandLineToArgvW take them apart. {"-next"} gives "-next"
// with its quotes, seven characters.
std::wstring CommandLineParameters(const std::vector<std::wstring>& arguments);

// Starts the program at `path` with the parameter text, shown normally, without waiting for it;
// false when the shell could not start it.
bool StartProgram(const std::wstring& path, const std::wstring& parameters);

// Opens the folder in a window of the shell's file manager (restored if it was minimised), without
// waiting; false when the folder does not exist or the shell refused.
bool OpenFolderInShell(const std::wstring& folder);

}  // namespace kd::win32
