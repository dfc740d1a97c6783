/*
 * Finds the archives an exam run leaves beside its folder and reads them with the external unzip
 * program. Failures show as empty results, which the calling test has to check.
 */
#include "e2e/archive_tools.h"

#include "package/archive_password.h"

#include <QDir>
#include <QProcess>

namespace kd {
using namespace Qt::StringLiterals;

namespace {

// Two matches are as wrong as none: both give an empty path.
QString OnlyFile(const QDir& folder, const QString& pattern) {
    const QStringList names = folder.entryList({pattern}, QDir::Files);
    return names.size() == 1 ? folder.filePath(names[0]) : QString();
}

}  // namespace

ExamArchives ArchivesBeside(const TestExamFolder& exam) {
    const QDir parent(exam.ParentPath());
    return {OnlyFile(parent, u"*.kdz"_s), OnlyFile(parent, u"バックアップ用_*.zip"_s)};
}

QByteArray ToolOutput(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    // Covers a tool that cannot start, hangs for a minute, crashes or reports an error; output
    // printed before the failure is dropped.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput();
}

QStringList ArchiveEntries(const QString& archive) {
    // The listing ends with a line break, which would otherwise add an empty last name.
    return QString::fromUtf8(ToolOutput(u"unzip"_s, {u"-Z1"_s, archive}))
        .split(u'\n', Qt::SkipEmptyParts);
}

QByteArray ArchiveEntry(const QString& archive, const QString& name) {
    const QString password = QString::fromLatin1(DefaultArchivePassword());
    return ToolOutput(u"unzip"_s, {u"-p"_s, u"-P"_s, password, archive, name});
}

}  // namespace kd
