/*
 * Turns an automation identifier or an exam code into the application's display name, and fills
 * names into dialog lines. An unknown input gives an empty string, which a caller can test for, as
 * the version check does before it builds its message.
 */
#include "practical/office/office_application_names.h"

#include "platform/office_binding.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The list is taken by value, so the caller's lines stay as they are. An empty text removes the
// placeholder.
QStringList Replaced(QStringList lines, const QString& placeholder, const QString& text) {
    for (QString& line : lines)
        line.replace(placeholder, text);
    return lines;
}

}  // namespace

QString ApplicationNameOfApp(const QString& app) {
    const std::optional<OfficeKind> kind = OfficeKindOfApp(app);
    if (!kind)
        return QString();
    switch (*kind) {
        case OfficeKind::Excel:
            return u"Excel"_s;
        case OfficeKind::Word:
            return u"Word"_s;
        case OfficeKind::PowerPoint:
            return u"PowerPoint"_s;
        case OfficeKind::Access:
            return u"Access"_s;
    }
    return QString();
}

QString ApplicationNameOfExamCode(const QString& examCode) {
    // The codes are compared exactly, case included: "el" gives an empty name.
    if (examCode == u"EL"_s)
        return u"Excel"_s;
    if (examCode == u"AD"_s)
        return u"Access"_s;
    if (examCode == u"WD"_s)
        return u"Word"_s;
    if (examCode == u"PP"_s)
        return u"PowerPoint"_s;
    return QString();
}

QStringList WithOfficeName(const QStringList& lines, const QString& office) {
    return Replaced(lines, u"#Office#"_s, office);
}

QStringList WithVersionName(const QStringList& lines, const QString& version) {
    return Replaced(lines, u"#Version#"_s, version);
}

}  // namespace kd
