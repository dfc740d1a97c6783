/*
 * Moves a finished archive to its final name, by a plain rename where that works and by a checked
 * copy across file systems. MoveArchiveIntoPlace first syncs the source, then tries Rename; only
 * when that reports another file system does CopyIntoPlace write, sync, re-read and compare a
 * temporary copy beside the target. Failures go through one MoveFailure, which throws ArchiveError
 * with both paths in its text, and the copying steps remove the file they created before the error
 * leaves them.
 */
#include "package/archive_move.h"

#include "package/encrypted_archive.h"
#include "platform/durable_files.h"
#include "platform/file_attributes.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <zlib.h>

#include <functional>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr qsizetype kCopyChunk = 1024 * 1024;
constexpr char kTemporaryCharacters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int kTemporaryLength = 6;
// What a file allows its owner, its group and others; Qt's "user" permissions are the caller's.
constexpr QFileDevice::Permissions kOwnerGroupOther = ~QFileDevice::Permissions(
    QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);

class MoveFailure {
public:
    MoveFailure(const QString& source, const QString& target)
        : subject_(source + u" → "_s + target) {}
    [[noreturn]] void Throw(const QString& reason) const {
        throw ArchiveError(subject_ + u": "_s + reason);
    }
    void ThrowIfAny(const QString& error) const {
        if (!error.isEmpty())
            Throw(error);
    }

private:
    QString subject_;
};

// False when the two are on different file systems.
bool Rename(const QString& from, const QString& to, const MoveFailure& failure) {
    const RenameResult result = RenameWithoutReplacing(from, to);
    if (result.Outcome == RenameOutcome::Failed)
        failure.Throw(result.Error);
    return result.Outcome == RenameOutcome::Renamed;
}

// Continues a running CRC-32 that starts at 0, so pieces can be fed one after another: "ab" then
// "cd" gives the value of "abcd".
quint32 Crc(quint32 crc, QByteArrayView data) {
    return static_cast<quint32>(crc32_z(crc, reinterpret_cast<const Bytef*>(data.data()),
                                        static_cast<z_size_t>(data.size())));
}

struct CopyFacts {
    qint64 Size = 0;
    quint32 Crc = 0;

    void Add(QByteArrayView piece) {
        Size += piece.size();
        // The member Crc hides the function of the same name, hence the kd:: in front.
        Crc = kd::Crc(Crc, piece);
    }
};

// Reads the file to its end, handing every chunk to `each`.
CopyFacts ReadThrough(QFile& file, const MoveFailure& failure,
                      const std::function<void(QByteArrayView)>& each) {
    QByteArray buffer(kCopyChunk, Qt::Uninitialized);
    CopyFacts facts;
    for (;;) {
        // read() gives a negative count on an error and 0 at the end, and may fill less than the
        // buffer, so only the bytes read are passed on.
        const qint64 read = file.read(buffer.data(), buffer.size());
        if (read < 0)
            failure.Throw(file.errorString());
        if (read == 0)
            return facts;
        const QByteArrayView piece(buffer.constData(), static_cast<qsizetype>(read));
        each(piece);
        facts.Add(piece);
    }
}

// A new file under a temporary name beside target, with the permissions of source.
QString CreateTemporaryBeside(const QString& target, const QFile& source, QFile& temporary,
                              const MoveFailure& failure) {
    for (;;) {
        const QString path = TemporaryPathFor(target);
        temporary.setFileName(path);
        // NewOnly makes the open fail when the name is taken, so an existing file is not
        // overwritten.
        if (temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (!temporary.setPermissions(source.permissions() & kOwnerGroupOther)) {
                const QString error = temporary.errorString();
                temporary.close();
                RemoveFile(path);
                failure.Throw(error);
            }
            return path;
        }
        // A taken name just leads to another random one. Without this check a lasting error, such
        // as a folder that cannot be written, would keep the loop going for ever.
        if (!QFileInfo::exists(path))
            failure.Throw(temporary.errorString());
    }
}

// Copies source under a temporary name beside target and renames that to target. Removes the
// temporary file when anything fails.
void CopyIntoPlace(const QString& source, const QString& target, const MoveFailure& failure) {
    QFile from(source);
    if (!from.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        failure.Throw(from.errorString());
    QFile to;
    // Stays outside the try block: when it throws, it has already tried to remove its own file or
    // has created none.
    const QString temporary = CreateTemporaryBeside(target, from, to, failure);
    try {
        const CopyFacts copied = ReadThrough(from, failure, [&](QByteArrayView piece) {
            if (to.write(piece.data(), piece.size()) != piece.size())
                failure.Throw(to.errorString());
        });
        // The file was opened unbuffered, so the written bytes have already gone to the system and
        // a sync by path can cover them.
        failure.ThrowIfAny(SyncFile(temporary));
        to.close();
        if (to.error() != QFileDevice::NoError)
            failure.Throw(to.errorString());
        CopyFacts landed;
        failure.ThrowIfAny(
            ReadFromDisk(temporary, [&landed](QByteArrayView piece) { landed.Add(piece); }));
        if (landed.Size != copied.Size || landed.Crc != copied.Crc)
            failure.Throw(u"the copy on the disk differs from the archive"_s);
        const RenameResult renamed = RenameWithoutReplacing(temporary, target);
        if (renamed.Outcome != RenameOutcome::Renamed)
            failure.Throw(renamed.Error);
    } catch (const ArchiveError&) {
        to.close();
        RemoveFile(temporary);
        throw;
    }
}

}  // namespace

QString TemporaryPathFor(const QString& finalPath) {
    QString path = finalPath + u'.';
    QRandomGenerator* random = QRandomGenerator::global();
    // sizeof counts the closing zero byte, so 1 is taken off: 37 - 1 = 36, and bounded(36) picks
    // an index from 0 to 35.
    for (int i = 0; i < kTemporaryLength; ++i)
        path += QLatin1Char(
            kTemporaryCharacters[random->bounded(int(sizeof kTemporaryCharacters) - 1)]);
    return path;
}

void MoveArchiveIntoPlace(const QString& source, const QString& target) {
    const MoveFailure failure(source, target);
    // The data reaches the disk before any name there points at it.
    failure.ThrowIfAny(SyncFile(source));
    // The folder sync is only a wish: the name is in place either way.
    if (Rename(source, target, failure)) {
        SyncFolderOf(target);
        return;
    }
    CopyIntoPlace(source, target, failure);
    SyncFolderOf(target);
    // When the source cannot be removed, the finished copy is taken away again, so that a failed
    // move does not leave the archive in two places.
    if (const QString error = RemoveFile(source); !error.isEmpty()) {
        RemoveFile(target);
        failure.Throw(error);
    }
}

}  // namespace kd
