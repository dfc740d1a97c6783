/*
 * Keeps one process-wide pointer to a replacement launcher, which is not owned and must outlive
 * its installation; while null, the system's launcher answers.
 */
#include "platform/program_launcher.h"

#include <utility>

namespace kd {
namespace {

ProgramLauncher*& Installed() {
    static ProgramLauncher* launcher = nullptr;
    return launcher;
}

}  // namespace

ProgramLauncher& CurrentProgramLauncher() {
    ProgramLauncher* launcher = Installed();
    return launcher ? *launcher : SystemProgramLauncher();
}

ProgramLauncher* SetProgramLauncher(ProgramLauncher* launcher) {
    return std::exchange(Installed(), launcher);
}

}  // namespace kd
