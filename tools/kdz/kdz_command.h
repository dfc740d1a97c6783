// Command line of kdz, the operators' tool that lists, verifies and unpacks answer packages and
// backups.
#pragma once

#include <QString>
#include <QStringList>

class QIODevice;
class QTextStream;

namespace kd {

enum class KdzAction { Help, List, Verify, Extract };

struct KdzCommand {
    KdzAction Action = KdzAction::Help;
    QStringList Archives;
    QString Folder;        // extract: where the entries go
    QString PasswordFile;  // "-": the first line of the standard input
    QString Error;         // empty when the command can run
};

QString KdzUsage();

// arguments as QCoreApplication::arguments() gives them, program name first.
KdzCommand ParseKdzCommand(const QStringList& arguments);

// An entry name that stays inside the folder it is unpacked into.
bool IsSafeEntryName(const QString& name);

// The text with its control and format characters (line breaks, terminal escapes, direction
// marks) as \xHH or \uHHHH and a backslash doubled, so that a name prints on one line as it is.
QString PrintableText(const QString& text);

// Runs the command and returns the exit code: 0 done, 1 an archive failed, 2 the password could
// not be had. verify fails an archive with an entry name IsSafeEntryName refuses; extract stops at
// the first entry it cannot write and lists the entries written before. The password comes from the
// file given, else from the operator's setting, else the build's default; it is never written out.
int RunKdzCommand(const KdzCommand& command, QTextStream& out, QTextStream& err, QIODevice& input);

}  // namespace kd
