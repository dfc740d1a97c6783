#include "e2e/archive_tools.h"

#include "package/archive_password.h"

#include <QProcess>

namespace kd {
using namespace Qt::StringLiterals;

QByteArray ToolOutput(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput();
}

QStringList ArchiveEntries(const QString& archive) {
    return QString::fromUtf8(ToolOutput(u"unzip"_s, {u"-Z1"_s, archive}))
        .split(u'\n', Qt::SkipEmptyParts);
}

QByteArray ArchiveEntry(const QString& archive, const QString& name) {
    const QString password = QString::fromLatin1(DefaultArchivePassword());
    return ToolOutput(u"unzip"_s, {u"-p"_s, u"-P"_s, password, archive, name});
}

}  // namespace kd
