#include "platform/program_launcher.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// A file manager stand-in first on the search path, writing down the folders it is asked to show.
class FileManagerStandIn {
public:
    FileManagerStandIn() : path_(qgetenv("PATH")) {
        QFile script(dir_.filePath(u"xdg-open"_s));
        script.open(QIODevice::WriteOnly);
        // The log is named after the script itself ("$0.log"), so it lands beside it in the
        // temporary folder, where Shown() reads it.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$0.log\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(dir_.path()) + ':' + path_);
    }
    ~FileManagerStandIn() { qputenv("PATH", path_); }

    QString Shown() const {
        QFile log(dir_.filePath(u"xdg-open.log"_s));
        // No log yet reads as empty, which keeps the waiting test polling.
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private:
    QTemporaryDir dir_;
    QByteArray path_;
};

TEST(ProgramLauncherTest, OpensAFolderThroughTheDesktopsOpener) {
    FileManagerStandIn fileManager;
    QTemporaryDir folder;
    ASSERT_TRUE(SystemProgramLauncher().OpenFolder(folder.path()));
    // The script runs in a process of its own and may write its line after OpenFolder has
    // returned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fileManager.Shown().isEmpty(); }, 10000));
    // One path and one line end: a second call of the opener would add another line and fail this.
    EXPECT_EQ(fileManager.Shown(), folder.path() + u'\n');
}

TEST(ProgramLauncherTest, RefusesWhatCannotBeStartedOrOpened) {
    QTemporaryDir dir;
    const QString notExecutable = dir.filePath(u"tool"_s);
    QFile file(notExecutable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    // One file serves two refusals: it has no execute permission for StartDetached, and it exists
    // but is no folder for OpenFolder.
    ASSERT_TRUE(QFile::setPermissions(notExecutable, QFile::ReadOwner | QFile::WriteOwner));

    ProgramLauncher& launcher = SystemProgramLauncher();
    EXPECT_FALSE(launcher.StartDetached(dir.filePath(u"missing"_s), {}));
    EXPECT_FALSE(launcher.StartDetached(notExecutable, {}));
    EXPECT_FALSE(launcher.OpenFolder(dir.filePath(u"missing"_s)));
    EXPECT_FALSE(launcher.OpenFolder(notExecutable)) << "a file is no folder";
}

}  // namespace
}  // namespace kd
