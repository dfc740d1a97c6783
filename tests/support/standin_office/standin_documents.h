// The documents the stand-in office program holds open, the way the office suite holds them: the
// file stays open for reading and writing, and a lock file ".~lock.<name>#" sits beside it.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace kd {

class StandinDocument {
public:
    // Opens and holds the file; throws std::runtime_error when it cannot be opened.
    explicit StandinDocument(const QString& path);
    // Closes the file and removes the lock file.
    ~StandinDocument();
    StandinDocument(const StandinDocument&) = delete;
    StandinDocument& operator=(const StandinDocument&) = delete;

    QString Path() const { return path_; }
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }
    // A change the candidate made: one more line at the end, not saved yet.
    void Edit(const QString& line);
    // As the suite saves: a new file renamed over the old one, held again, the lock file renewed.
    // False when it cannot be written.
    bool Save();
    // As the suite's "save as": written under `path`, which the document then is; the old file is
    // no longer held.
    bool SaveAs(const QString& path);

    // ".~lock.<name>#" in the file's folder.
    static QString LockFilePath(const QString& path);

private:
    void WriteLockFile() const;

    QString path_;
    std::unique_ptr<QFile> file_;
    QByteArray content_;
    bool modified_ = false;
};

}  // namespace kd
