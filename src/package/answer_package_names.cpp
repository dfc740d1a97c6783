/*
 * Composes the names of the package and the backup from values handed in by the caller, and finds
 * a path that is not yet taken. FirstFreePath calls a naming function with rising numbers, which
 * is what the number parameter of both name builders is suited to.
 */
#include "package/answer_package_names.h"

#include <QFileInfo>

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;

QString PackageKey(const QString& key, bool extended) {
    // For example "ABCDEFG" becomes "TBCDE": the first character is replaced and those after the
    // fifth are dropped.
    return extended ? u"T"_s + key.mid(1, 4) : key;
}

QString AnswerPackageFileName(const AnswerPackageNameParts& parts, int number) {
    const QStringList fields = {
        parts.VenueCode, parts.ExamCode, parts.GradeCode, parts.Version,
        parts.Os,        parts.Pattern,  parts.ExamDate,  parts.ExamineeNumber};
    return fields.join(u'_') + u"［"_s + PackageKey(parts.Key, parts.Extended) +
           u"］提出用答案("_s + QString::number(number) + u')' +
           (parts.NoAnswers ? u"_NO"_s : QString()) + u".kdz"_s;
}

QString BackupFileName(const QString& fileName, const QString& venueCode,
                       const QString& examineeNumber, const QString& key, int number) {
    const QString counter = number == 0 ? QString() : u'(' + QString::number(number) + u')';
    return u"バックアップ用_"_s + fileName + u'_' + venueCode + u'_' + examineeNumber + u"［"_s +
           key + u"］"_s + counter + u".zip"_s;
}

bool IsPlainFileName(const QString& name) {
    if (name.isEmpty() || name == u"."_s || name == u".."_s)
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F;
    });
}

QString FirstFreePath(const QString& folder, int first, const std::function<QString(int)>& nameOf) {
    for (int number = first;; ++number) {
        const QString path = folder + nameOf(number);
        const QFileInfo info(path);
        // exists() follows links and is false for a dangling one, so isSymLink() is needed to
        // count that name as taken.
        if (!info.exists() && !info.isSymLink())
            return path;
    }
}

}  // namespace kd
