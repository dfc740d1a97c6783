#include "platform/program_launcher.h"

#include "platform/win32/shell_start.h"

#include <QDir>

namespace kd {
namespace {

std::wstring NativePath(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

class Win32ProgramLauncher final : public ProgramLauncher {
public:
    bool StartDetached(const QString& path, const QStringList& arguments) override {
        std::vector<std::wstring> wide;
        for (const QString& argument : arguments)
            wide.push_back(argument.toStdWString());
        return win32::StartProgram(NativePath(path), win32::CommandLineParameters(wide));
    }

    bool OpenFolder(const QString& path) override {
        return win32::OpenFolderInShell(NativePath(path));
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
