// A program launcher for tests: it records what would be started or opened and answers as the
// test says, without starting anything.
#pragma once

#include "platform/program_launcher.h"

#include <QList>

#include <functional>

namespace kd {

// Installs itself for its lifetime and then restores the launcher it replaced.
class FakeProgramLauncher final : public ProgramLauncher {
public:
    struct Start {
        QString Path;
        QStringList Arguments;
        friend bool operator==(const Start&, const Start&) = default;
    };

    FakeProgramLauncher();
    ~FakeProgramLauncher() override;
    FakeProgramLauncher(const FakeProgramLauncher&) = delete;
    FakeProgramLauncher& operator=(const FakeProgramLauncher&) = delete;

    // What a start does in place of the program, and whether it succeeds; without it every
    // start succeeds.
    std::function<bool(const Start&)> OnStart;
    bool OpensFolders = true;

    QList<Start> Starts;
    QStringList OpenedFolders;

    bool StartDetached(const QString& path, const QStringList& arguments) override;
    bool OpenFolder(const QString& path) override;

private:
    ProgramLauncher* previous_;
};

}  // namespace kd
