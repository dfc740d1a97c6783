/*
 * Joins file access to the byte-level INI functions: a read loads the whole file and hands it to
 * the parser, and a write lets UpdateFile replace the content with an edited copy. The functions
 * on relative paths only resolve them through ProgramPath and call their absolute counterparts.
 * Nothing is cached, so each read sees the file as it is at that moment.
 */
#include "common/ini_file.h"

#include "common/ini_format.h"
#include "common/program_folder.h"
#include "platform/file_update.h"

#include <QThread>

namespace kd {
namespace {

// Eleven attempts have ten pauses between them, so a write that keeps failing blocks the calling
// thread for at least one second.
constexpr int kWriteAttempts = 11;
constexpr int kRetryDelayMs = 100;

QString ErrorText(const QString& filePath, const QString& systemText) {
    return QStringLiteral("Cannot write %1: %2").arg(filePath, systemText);
}

// An unreadable or missing file counts as an empty one: values come back empty and lists gain no
// entries.
QByteArray FileContent(const QString& filePath) {
    QByteArray content;
    if (!ReadFileContent(filePath, content))
        return {};
    return content;
}

}  // namespace

QString ReadIniFileString(const QString& filePath, QStringView section, QStringView key) {
    return IniValue(FileContent(filePath), section, key);
}

void ReadIniFileSection(const QString& filePath, QStringView section, QStringList& list) {
    AppendIniKeys(FileContent(filePath), section, list);
}

void ReadIniFileSections(const QString& filePath, QStringList& list) {
    AppendIniSections(FileContent(filePath), list);
}

QString TryWriteIniFileString(const QString& filePath, QStringView section, QStringView key,
                              const QString& value) {
    // The edit starts from the content UpdateFile passes in, not from an earlier read, so keys
    // that another process has written since are kept.
    const QString error = UpdateFile(filePath, [&](const QByteArray& content) {
        return IniWithValue(content, section, key, value);
    });
    return error.isEmpty() ? QString() : ErrorText(filePath, error);
}

void WriteIniFileString(const QString& filePath, QStringView section, QStringView key, bool raising,
                        const QString& value) {
    QString error;
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(kRetryDelayMs);
        error = TryWriteIniFileString(filePath, section, key, value);
        if (error.isEmpty())
            return;
    }
    // The text is that of the last attempt; earlier errors are overwritten.
    if (raising)
        throw IniWriteError(error);
}

QString ReadIniString(const QString& relativePath, QStringView section, QStringView key) {
    return ReadIniFileString(ProgramPath(relativePath), section, key);
}

void ReadIniSection(const QString& relativePath, QStringView section, QStringList& list) {
    ReadIniFileSection(ProgramPath(relativePath), section, list);
}

void ReadIniSections(const QString& relativePath, QStringList& list) {
    ReadIniFileSections(ProgramPath(relativePath), list);
}

void WriteIniString(const QString& relativePath, QStringView section, QStringView key, bool raising,
                    const QString& value) {
    WriteIniFileString(ProgramPath(relativePath), section, key, raising, value);
}

}  // namespace kd
