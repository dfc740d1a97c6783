// The answer-folder scan: which files of 実技用 are excluded, still open, older than the exam or
// answers, and whether a practical part has any answer file at all.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kd {

enum class AnswerFileState {
    Excluded,  // listed in the part's update_check.ini
    Open,      // another process holds it, or its last-write time cannot be read
    Old,       // not written since the exam started
    Answer,
};

struct ScannedAnswerFile {
    QString Path;         // full path under <program folder>/実技用/
    QString DisplayName;  // path relative to 実技用/ ("sub/編集1.docx")
    AnswerFileState State = AnswerFileState::Answer;
    QString LastWrite;  // "yyyy/mm/dd hh:nn:ss" for readable files, empty otherwise
};

// "<program folder>/実技用"
QString AnswerFolderPath();

// Local time truncated to the even seconds of a FAT date-time, as "yyyy/mm/dd hh:nn:ss".
QString FatLastWriteText(const QDateTime& lastWrite);

// lastWrite is empty for a file that could not be read exclusively; examStart is 試験時間.
AnswerFileState ClassifyAnswerFile(bool excluded, const std::optional<QString>& lastWrite,
                                   const QString& examStart);

// The full paths the part's update_check.ini excludes (section 更新チェック, values relative to
// 実技用 with backslashes).
QStringList ExcludedAnswerPaths(const QString& buKbn);

// The files of the answer folder in sorted order, each with its state under the exclusion list of
// the part buKbn.
QList<ScannedAnswerFile> ScanAnswerFolder(const QString& buKbn);

// Whether the file counts as an answer of the package: an open file does; a readable one only
// when it is newer than a non-empty examStart.
bool CountsForPackage(const ScannedAnswerFile& file, const QString& examStart);

// Some file of the answer folder counts for the package under the part's exclusion list.
bool HasAnswerFiles(const QString& buKbn);

}  // namespace kd
