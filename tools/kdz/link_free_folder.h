// A folder that files are unpacked into without ever following a symbolic link: every step of a
// path is opened relative to the one before, a link in the way is refused, and nothing that exists
// already is overwritten.
#pragma once

#include "platform/linux/file_descriptor.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>

namespace kd {

class LinkFreeFolder {
public:
    using Sink = std::function<void(QByteArrayView)>;

    // Opens the folder, creating it with its parents when missing; the operator's own path to it
    // may pass links. Throws ArchiveError.
    explicit LinkFreeFolder(const QString& path);

    QString Path() const { return path_; }

    // Makes the folders of relativePath ('/'-separated, no empty, "." or ".." steps) that are
    // missing. Throws ArchiveError.
    void MakeFolders(const QString& relativePath) const;

    // Creates the new file relativePath with what produce hands to its sink, last written at
    // lastWrite. The data goes to a temporary file that takes the name only once produce has
    // returned; on any failure, the first write error included, the temporary file is removed and
    // the error thrown. Throws ArchiveError with the system's error text.
    void WriteNewFile(const QString& relativePath, const QDateTime& lastWrite,
                      const std::function<void(const Sink&)>& produce) const;

private:
    // A descriptor of the folder of relativePath's steps, created where missing.
    int OpenFolders(const QStringList& steps, const QString& relativePath) const;

    QString path_;
    FileDescriptor fd_;
};

}  // namespace kd
