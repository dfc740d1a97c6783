// Reading and editing the bytes of an INI file in the Windows private-profile format.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kd {

// The value of key in the first section named section; empty when either is missing.
QString IniValue(QByteArrayView content, QStringView section, QStringView key);

// Appends the key names of the first section named section, in file order, each name once.
void AppendIniKeys(QByteArrayView content, QStringView section, QStringList& list);

// Appends the names of the file's sections, in file order, each name once.
void AppendIniSections(QByteArrayView content, QStringList& list);
// The file content with key set to value; every byte outside the changed line stays as it was.
QByteArray IniWithValue(QByteArrayView content, QStringView section, QStringView key,
                        QStringView value);

}  // namespace kd
