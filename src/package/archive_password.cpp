/*
 * Chooses the password for the archives: the setting file if it exists, otherwise the value built
 * into the program. ArchivePassword returns either one only after it has passed
 * IsValidArchivePassword; a failure throws ArchivePasswordError with a text that leaves the
 * password out.
 */
#include "package/archive_password.h"

#include "package/archive_password_default.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;

QString ArchivePasswordSettingPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/kdexam/archive-password"_s;
}

bool IsValidArchivePassword(const QByteArray& password) {
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative, so below
    // 0x20, or above 0x7E.
    return !password.isEmpty() && std::all_of(password.begin(), password.end(),
                                              [](char c) { return c >= 0x20 && c <= 0x7E; });
}

QByteArray DefaultArchivePassword() {
    QByteArray password;
    for (const unsigned char masked : kMaskedArchivePassword)
        password.append(static_cast<char>(masked ^ kArchivePasswordMask));
    return password;
}

QByteArray ReadArchivePasswordFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ArchivePasswordError(path + u": "_s + file.errorString());
    QByteArray password = file.readLine();
    // Takes off both kinds of line ending, so "abc\r\n" gives "abc"; spaces stay and count as part
    // of the password.
    while (password.endsWith('\n') || password.endsWith('\r'))
        password.chop(1);
    if (!IsValidArchivePassword(password)) {
        throw ArchivePasswordError(
            path + u": the first line must hold the password in printable ASCII characters"_s);
    }
    return password;
}

QByteArray ArchivePassword() {
    const QString setting = ArchivePasswordSettingPath();
    // A file that exists but cannot be used throws; there is no fall-back to the default.
    if (QFileInfo::exists(setting))
        return ReadArchivePasswordFile(setting);
    QByteArray password = DefaultArchivePassword();
    if (!IsValidArchivePassword(password))
        throw ArchivePasswordError(u"the program was built without a valid archive password"_s);
    return password;
}

}  // namespace kd
