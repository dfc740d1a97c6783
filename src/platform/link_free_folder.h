// A folder that files are unpacked into without ever following a symbolic link: every step of a
// path is opened relative to the one before, a link in the way is refused, and nothing that exists
// already is overwritten.
#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace kd {

// A step of writing into the folder failed. Text() is "<path>: <the system's error text or what is
// in the way>"; what() is the same in UTF-8.
class FolderWriteError : public std::runtime_error {
public:
    explicit FolderWriteError(const QString& text);
    QString Text() const { return text_; }

private:
    QString text_;
};

class LinkFreeFolder {
public:
    using Sink = std::function<void(QByteArrayView)>;

    // Opens the folder, creating it with its parents when missing; the operator's own path to it
    // may pass links. Throws FolderWriteError.
    explicit LinkFreeFolder(const QString& path);
    ~LinkFreeFolder();
    LinkFreeFolder(const LinkFreeFolder&) = delete;
    LinkFreeFolder& operator=(const LinkFreeFolder&) = delete;

    QString Path() const { return path_; }

    // Makes the folders of relativePath ('/'-separated, no empty, "." or ".." steps) that are
    // missing. Throws FolderWriteError.
    void MakeFolders(const QString& relativePath) const;

    // Creates the new file relativePath with what produce hands to its sink, last written at
    // lastWrite. The data goes to a temporary file that takes the name only once produce has
    // returned; on any failure, the first write error included, the temporary file is removed and
    // the error thrown: a write error as FolderWriteError with the system's error text, whatever
    // produce throws as it is.
    void WriteNewFile(const QString& relativePath, const QDateTime& lastWrite,
                      const std::function<void(const Sink&)>& produce) const;

private:
    struct Handle;

    QString path_;
    std::unique_ptr<Handle> handle_;
};

}  // namespace kd
