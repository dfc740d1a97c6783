/*
 * Records each request before answering it, so failed starts are listed too.
 */
#include "platform/fake_program_launcher.h"

namespace kd {

FakeProgramLauncher::FakeProgramLauncher() : previous_(SetProgramLauncher(this)) {}

FakeProgramLauncher::~FakeProgramLauncher() {
    SetProgramLauncher(previous_);
}

bool FakeProgramLauncher::StartDetached(const QString& path, const QStringList& arguments) {
    // OnStart gets this local copy, so it may change Starts without losing its argument.
    const Start start{path, arguments};
    Starts.append(start);
    return !OnStart || OnStart(start);
}

bool FakeProgramLauncher::OpenFolder(const QString& path) {
    OpenedFolders.append(path);
    return OpensFolders;
}

}  // namespace kd
