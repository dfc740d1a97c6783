/*
 * Starts programs and opens folders by converting Qt strings to native ones and handing them to
 * the shell helpers.
 */
#include "platform/program_launcher.h"

#include "platform/win32/native_path.h"
#include "platform/win32/shell_start.h"

namespace kd {
namespace {

class Win32ProgramLauncher final : public ProgramLauncher {
public:
    bool StartDetached(const QString& path, const QStringList& arguments) override {
        std::vector<std::wstring> wide;
        for (const QString& argument : arguments)
            wide.push_back(argument.toStdWString());
        // The arguments become one quoted text, so that their boundaries survive: a b and c turn
        // into "a b" "c".
        return win32::StartProgram(win32::NativePath(path), win32::CommandLineParameters(wide));
    }

    bool OpenFolder(const QString& path) override {
        return win32::OpenFolderInShell(win32::NativePath(path));
    }
};

}  // namespace

QString ExecutableSuffix() {
    return QStringLiteral(".exe");
}

ProgramLauncher& SystemProgramLauncher() {
    static Win32ProgramLauncher launcher;
    return launcher;
}

}  // namespace kd
