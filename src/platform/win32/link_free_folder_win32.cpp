/*
 * Creates folders and new files below a base folder, leaving the walk through the folders to
 * PinnedFolders. The constructor makes the base and keeps a PinnedFolders on it for the object's
 * life; MakeFolders and WriteNewFile build a further one from the same path for the steps below
 * it. A FolderStepError from any of them goes to Rethrow, which turns it into a FolderWriteError
 * naming the place reached.
 */
#include "platform/link_free_folder.h"

#include "platform/win32/native_path.h"
#include "platform/win32/pinned_folders.h"

#include <QStringList>

#include <vector>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

std::vector<std::wstring> WideSteps(const QStringList& steps) {
    std::vector<std::wstring> wide;
    for (const QString& step : steps)
        wide.push_back(step.toStdWString());
    return wide;
}

// The texts name the paths as the operator gave them, as on every platform.
[[noreturn]] void Rethrow(const win32::FolderStepError& error, const QString& base,
                          const QStringList& steps, const QString& fileName,
                          const QString& relativePath) {
    using Kind = win32::FolderStepError::Kind;
    // Step 0 is the base and the file comes after the last folder. For base "out", steps "a" and
    // "b" and file "c.txt", Step 1 names "out/a", Step 2 "out/a/b" and Step 3 "out/a/b/c.txt".
    const bool atFile = error.Step > static_cast<std::size_t>(steps.size());
    QString reached = base;
    for (qsizetype step = 0; step < steps.size() && step < static_cast<qsizetype>(error.Step);
         ++step) {
        reached += u'/' + steps[step];
    }
    if (atFile)
        reached += u'/' + fileName;
    QString text;
    switch (error.Reason) {
        case Kind::System:
            text = win32::ErrorTextOf(error.Code);
            break;
        case Kind::LinkInTheWay:
            text = atFile ? u"a symbolic link is in the way"_s
                          : u"a symbolic link is in the way of "_s + relativePath;
            break;
        case Kind::FileInTheWay:
            text = u"a file is in the way of "_s + relativePath;
            break;
        case Kind::Exists:
            text = u"it exists already"_s;
            break;
    }
    throw FolderWriteError(reached + u": "_s + text);
}

}  // namespace

struct LinkFreeFolder::Handle {
    win32::PinnedFolders Base;
};

LinkFreeFolder::LinkFreeFolder(const QString& path) : path_(path) {
    // This also succeeds when the folder is there already, and creates missing parents.
    if (!QDir().mkpath(path))
        throw FolderWriteError(path + u": cannot create the folder"_s);
    try {
        handle_.reset(new Handle{win32::PinnedFolders(win32::NativePath(path), {})});
    } catch (const win32::FolderStepError& error) {
        Rethrow(error, path, {}, QString(), QString());
    }
}

// Defaulted here, where Handle is a complete type, as deleting one requires.
LinkFreeFolder::~LinkFreeFolder() = default;

void LinkFreeFolder::MakeFolders(const QString& relativePath) const {
    // Empty parts are dropped, so "a//b/" gives the steps "a" and "b", and an empty path gives
    // none.
    const QStringList steps = relativePath.split(u'/', Qt::SkipEmptyParts);
    try {
        win32::PinnedFolders(win32::NativePath(path_), WideSteps(steps));
    } catch (const win32::FolderStepError& error) {
        Rethrow(error, path_, steps, QString(), relativePath);
    }
}

void LinkFreeFolder::WriteNewFile(const QString& relativePath, const QDateTime& lastWrite,
                                  const std::function<void(const Sink&)>& produce) const {
    QStringList steps = relativePath.split(u'/');
    // A split yields at least one part, so there is always one to take: "a/c.txt" leaves the step
    // "a", while "c.txt" leaves no steps.
    const QString name = steps.takeLast();
    std::optional<std::int64_t> lastWriteMs;
    // Only whole seconds are kept: a time of 5,750 ms is passed on as 5,000. An invalid date
    // passes no time at all.
    if (lastWrite.isValid())
        lastWriteMs = lastWrite.toSecsSinceEpoch() * 1000;
    try {
        // This object has to live until the write is done, since the file is created through it.
        const win32::PinnedFolders folders(win32::NativePath(path_), WideSteps(steps));
        folders.WriteNewFile(
            name.toStdWString(), lastWriteMs, [&](const win32::PinnedFolders::Sink& sink) {
                // The caller's producer gets a sink of Qt views that forwards to the core's sink
                // without copying. Only a FolderStepError is translated below; another exception
                // from produce is not caught here.
                produce([&](QByteArrayView piece) {
                    sink(std::string_view(piece.data(), static_cast<std::size_t>(piece.size())));
                });
            });
    } catch (const win32::FolderStepError& error) {
        Rethrow(error, path_, steps, name, relativePath);
    }
}

}  // namespace kd
