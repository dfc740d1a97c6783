/*
 * Lists the answer folder's files, gives each a state and decides whether a part has answers.
 * ScanAnswerFolder gathers paths, exclusions, exam start and write times, ClassifyAnswerFile
 * judges each file from them, and HasAnswerFiles puts the result through CountsForPackage.
 * Exclusion compares paths as text, so both lists must spell them alike.
 */
#include "package/answer_folder_scan.h"

#include "common/exam_files.h"
#include "common/folders.h"
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "platform/file_probe.h"

#include <QSet>
#include <QTime>

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;

QString AnswerFolderPath() {
    return ProgramPath(kAnswerFolder.toString());
}

QString FatLastWriteText(const QDateTime& lastWrite) {
    const QDateTime local = lastWrite.toLocalTime();
    const QTime time = local.time();
    // FAT stores seconds in steps of two: 10:15:07 becomes 10:15:06.
    const QTime even(time.hour(), time.minute(), time.second() - time.second() % 2);
    return local.date().toString(u"yyyy/MM/dd"_s) + u' ' + even.toString(u"HH:mm:ss"_s);
}

AnswerFileState ClassifyAnswerFile(bool excluded, const std::optional<QString>& lastWrite,
                                   const QString& examStart) {
    // Tested first, so an excluded file stays excluded even while it is open.
    if (excluded)
        return AnswerFileState::Excluded;
    if (!lastWrite)
        return AnswerFileState::Open;
    // Both texts have the same fixed layout, so ordinal order is time order.
    if (!examStart.isEmpty() && *lastWrite <= examStart)
        return AnswerFileState::Old;
    // With a start of 10:15:06, a file written at 10:15:06 is old and one at 10:15:08 an answer.
    // An empty start lets no file be old.
    return AnswerFileState::Answer;
}

QStringList ExcludedAnswerPaths(const QString& buKbn) {
    const QString list = UpdateCheckIniPath(buKbn);
    QStringList keys;
    ReadIniSection(list, kUpdateCheckSection, keys);
    QStringList paths;
    for (const QString& key : keys) {
        QString value = ReadIniString(list, kUpdateCheckSection, key);
        // An empty value would name the answer folder itself. A value of sub\a.docx ends in
        // /sub/a.docx.
        if (!value.isEmpty())
            paths.append(AnswerFolderPath() + u'/' + value.replace(u'\\', u'/'));
    }
    return paths;
}

QList<ScannedAnswerFile> ScanAnswerFolder(const QString& buKbn) {
    const QString base = AddTrailingBackslash(AnswerFolderPath());
    QStringList paths;
    ListFiles(base, true, false, paths);
    const QStringList excludedList = ExcludedAnswerPaths(buKbn);
    const QSet<QString> excluded(excludedList.begin(), excludedList.end());
    const QString examStart = ReadExamStartTime();
    // Entry i belongs to paths[i], so paths must not be reordered or filtered after this call.
    const std::vector<std::optional<std::int64_t>> times = ExclusiveReadLastWriteTimes(paths);

    QList<ScannedAnswerFile> files;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const std::optional<std::int64_t>& time = times[static_cast<std::size_t>(i)];
        std::optional<QString> lastWrite;
        if (time)
            lastWrite = FatLastWriteText(QDateTime::fromMSecsSinceEpoch(*time));
        ScannedAnswerFile file;
        file.Path = paths[i];
        // base ends with the separator, so the name starts without one.
        file.DisplayName = paths[i].mid(base.size());
        file.State = ClassifyAnswerFile(excluded.contains(paths[i]), lastWrite, examStart);
        file.LastWrite = lastWrite.value_or(QString());
        files.append(file);
    }
    return files;
}

// Without an exam start a readable file does not count, although its state is Answer; an open one
// still does.
bool CountsForPackage(const ScannedAnswerFile& file, const QString& examStart) {
    return file.State == AnswerFileState::Open ||
           (file.State == AnswerFileState::Answer && !examStart.isEmpty());
}

bool HasAnswerFiles(const QString& buKbn) {
    const QString examStart = ReadExamStartTime();
    const QList<ScannedAnswerFile> files = ScanAnswerFolder(buKbn);
    return std::any_of(files.begin(), files.end(), [&examStart](const ScannedAnswerFile& file) {
        return CountsForPackage(file, examStart);
    });
}

}  // namespace kd
