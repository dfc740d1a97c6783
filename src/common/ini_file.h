// INI access with Windows private-profile semantics, on CP932, UTF-8 and UTF-16 files.
#pragma once

#include "common/error.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kd {

// A raising INI write failed in all its attempts; Text() names the file and the system error.
class IniWriteError : public Error {
public:
    using Error::Error;
};

// Paths relative to the program folder ("system/1/setup.ini").
QString ReadIniString(const QString& relativePath, QStringView section, QStringView key);
void ReadIniSection(const QString& relativePath, QStringView section, QStringList& list);
// The names of the file's sections in file order, appended to the list.
void ReadIniSections(const QString& relativePath, QStringList& list);
// Atomic and serialised with other processes' writes. Up to 11 attempts 100 ms apart; when all
// fail, raising throws IniWriteError, otherwise the failure is dropped.
void WriteIniString(const QString& relativePath, QStringView section, QStringView key, bool raising,
                    const QString& value);

// The same on absolute file paths, for tools that build an exam folder elsewhere.
QString ReadIniFileString(const QString& filePath, QStringView section, QStringView key);
void ReadIniFileSection(const QString& filePath, QStringView section, QStringList& list);
void ReadIniFileSections(const QString& filePath, QStringList& list);
void WriteIniFileString(const QString& filePath, QStringView section, QStringView key, bool raising,
                        const QString& value);

// A single write attempt without retries; returns the error text, empty on success.
QString TryWriteIniFileString(const QString& filePath, QStringView section, QStringView key,
                              const QString& value);

}  // namespace kd
