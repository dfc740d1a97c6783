#include "common/operation_log.h"

#include "common/exam_files.h"
#include "common/program_folder.h"
#include "common/text_codec.h"
#include "common/time_source.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kLogHeader = u"以下のログを検出しました。\r\n"_s;
const QString kLineEnd = u"\r\n"_s;

QString LogPath(const QString& part, QStringView fileName) {
    return ProgramPath(part.isEmpty() ? SystemPath(fileName) : PartPath(part, fileName));
}

// The lock makes the header and the first entry of a new file one unit between processes; the
// single append write keeps lines whole also for writers that take no lock.
void AppendEntry(const QString& path, const QString& line) {
    const QByteArray encodedPath = QFile::encodeName(path);
    const int fd = ::open(encodedPath.constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        return;
    ::flock(fd, LOCK_EX);
    struct stat status {};
    const bool isNew = ::fstat(fd, &status) == 0 && status.st_size == 0;
    const QByteArray bytes = EncodeCp932(isNew ? kLogHeader + kLineEnd + line : line);
    if (S_ISREG(status.st_mode)) {
        [[maybe_unused]] const ssize_t written = ::write(fd, bytes.constData(), bytes.size());
    }
    ::close(fd);
}

}  // namespace

QString LogLine(const QDateTime& at, const QString& text) {
    return at.toString(u"yyyy/MM/dd\thh:mm:ss.zzz\t"_s) + text + kLineEnd;
}

void WriteLog(const QString& text, const QString& part, QStringView fileName) {
    AppendEntry(LogPath(part, fileName), LogLine(Now(), text));
}

}  // namespace kd
