/*
 * Appends time-stamped CP932 lines to a log in the system folder or in a part's folder. WriteLog
 * supplies path, header and line, and leaves the file handling to AppendToFile.
 */
#include "common/operation_log.h"

#include "common/exam_files.h"
#include "common/program_folder.h"
#include "common/text_codec.h"
#include "common/time_source.h"
#include "platform/file_append.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kLogHeader = u"以下のログを検出しました。\r\n"_s;
const QString kLineEnd = u"\r\n"_s;

QString LogPath(const QString& part, QStringView fileName) {
    return ProgramPath(part.isEmpty() ? SystemPath(fileName) : PartPath(part, fileName));
}

}  // namespace

QString LogLine(const QDateTime& at, const QString& text) {
    return at.toString(u"yyyy/MM/dd\thh:mm:ss.zzz\t"_s) + text + kLineEnd;
}

void WriteLog(const QString& text, const QString& part, QStringView fileName) {
    // Encoded once and reused; the second line end makes the empty line below the header.
    static const QByteArray header = EncodeCp932(kLogHeader + kLineEnd);
    AppendToFile(LogPath(part, fileName), header, EncodeCp932(LogLine(Now(), text)));
}

}  // namespace kd
