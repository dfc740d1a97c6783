// The password of the answer package and the backup: the operator's setting file outside the
// exam folder when there is one, else the build's default. It is never logged or shown.
#pragma once

#include "common/error.h"

#include <QByteArray>
#include <QString>

namespace kd {

// The setting cannot be used; Text() says why without the password.
class ArchivePasswordError : public Error {
public:
    using Error::Error;
};

// <user configuration folder>/kdexam/archive-password
QString ArchivePasswordSettingPath();

// Printable ASCII (space to tilde) and not empty, so that standard tools can take it.
bool IsValidArchivePassword(const QByteArray& password);

// The build's default (the CMake setting KD_ARCHIVE_PASSWORD).
QByteArray DefaultArchivePassword();

// The first line of a password file; throws when it cannot be read or is not a valid password.
QByteArray ReadArchivePasswordFile(const QString& path);

// ReadArchivePasswordFile(ArchivePasswordSettingPath()) when that file exists, else the default.
QByteArray ArchivePassword();

}  // namespace kd
