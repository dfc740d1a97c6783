#include "common/operation_log.h"

#include "common/exam_files.h"
#include "common/program_folder.h"
#include "common/text_codec.h"
#include "common/time_source.h"
#include "platform/linux/file_descriptor.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kLogHeader = u"以下のログを検出しました。\r\n"_s;
const QString kLineEnd = u"\r\n"_s;

QString LogPath(const QString& part, QStringView fileName) {
    return ProgramPath(part.isEmpty() ? SystemPath(fileName) : PartPath(part, fileName));
}

// Opens the file for appending and creates it when it is missing; created tells which happened.
int OpenForAppend(const QByteArray& path, bool& created) {
    constexpr int kAppend = O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK;
    const int fd = ::open(path.constData(), kAppend | O_CREAT | O_EXCL, 0666);
    created = fd >= 0;
    if (created || errno != EEXIST)
        return fd;
    return ::open(path.constData(), kAppend);
}

// Log writers of one folder take turns on the folder itself, so that creating a file and writing
// its header are one step between processes: an existing file, empty or not, is only appended to.
// The single append write keeps lines whole also for writers that take no lock.
void AppendEntry(const QString& path, const QString& line) {
    const FileDescriptor folder(::open(QFile::encodeName(QFileInfo(path).path()).constData(),
                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.Valid())
        return;
    ::flock(folder.Get(), LOCK_EX);
    bool created = false;
    const FileDescriptor file(OpenForAppend(QFile::encodeName(path), created));
    struct stat status {};
    if (!file.Valid() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    const QByteArray bytes = EncodeCp932(created ? kLogHeader + kLineEnd + line : line);
    [[maybe_unused]] const ssize_t written = ::write(file.Get(), bytes.constData(), bytes.size());
}

}  // namespace

QString LogLine(const QDateTime& at, const QString& text) {
    return at.toString(u"yyyy/MM/dd\thh:mm:ss.zzz\t"_s) + text + kLineEnd;
}

void WriteLog(const QString& text, const QString& part, QStringView fileName) {
    AppendEntry(LogPath(part, fileName), LogLine(Now(), text));
}

}  // namespace kd
