#include "platform/win32/shell_start.h"

#include <windows.h>

#include <shellapi.h>

namespace kd::win32 {
namespace {

// ShellExecuteW answers a value above 32 for success and an error code otherwise.
bool Started(HINSTANCE result) {
    return reinterpret_cast<INT_PTR>(result) > 32;
}

void AppendQuoted(std::wstring& text, const std::wstring& argument) {
    text += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as themselves except before a quote, where each must be doubled
        // and the quote escaped.
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    // The closing quote follows: backslashes before it are doubled too.
    text.append(2 * backslashes, L'\\');
    text += L'"';
}

}  // namespace

std::wstring CommandLineParameters(const std::vector<std::wstring>& arguments) {
    std::wstring text;
    for (const std::wstring& argument : arguments) {
        if (!text.empty())
            text += L' ';
        AppendQuoted(text, argument);
    }
    return text;
}

bool StartProgram(const std::wstring& path, const std::wstring& parameters) {
    return Started(::ShellExecuteW(nullptr, nullptr, path.c_str(),
                                   parameters.empty() ? nullptr : parameters.c_str(), nullptr,
                                   SW_SHOWNORMAL));
}

bool OpenFolderInShell(const std::wstring& folder) {
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    return Started(::ShellExecuteW(::GetDesktopWindow(), L"open", folder.c_str(), nullptr, nullptr,
                                   SW_RESTORE));
}

}  // namespace kd::win32
