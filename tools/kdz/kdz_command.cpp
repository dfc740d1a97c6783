#include "kdz_command.h"

#include "package/archive_password.h"
#include "package/encrypted_archive.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

QByteArray PasswordFromInput(QIODevice& input) {
    QByteArray password = input.readLine();
    while (password.endsWith('\n') || password.endsWith('\r'))
        password.chop(1);
    if (!IsValidArchivePassword(password))
        throw ArchivePasswordError(u"standard input: no password in printable ASCII characters"_s);
    return password;
}

QByteArray Password(const KdzCommand& command, QIODevice& input) {
    if (command.PasswordFile == u"-"_s)
        return PasswordFromInput(input);
    if (!command.PasswordFile.isEmpty())
        return ReadArchivePasswordFile(command.PasswordFile);
    return ArchivePassword();
}

QString SizeColumn(qint64 size) {
    return QString::number(size).rightJustified(12);
}

void List(const QString& archive, const QByteArray& password, QTextStream& out) {
    const ArchiveReader reader(archive, password);
    out << "        size  compressed  last write           encryption  name\n";
    qint64 total = 0;
    for (const ArchiveEntryInfo& info : reader.Entries()) {
        out << SizeColumn(info.Size) << SizeColumn(info.CompressedSize) << "  "
            << info.LastWrite.toString(u"yyyy/MM/dd HH:mm:ss"_s) << "  "
            << (info.Encrypted ? u"ZipCrypto "_s : u"none      "_s) << "  " << info.Name << '\n';
        total += info.Size;
    }
    out << SizeColumn(total) << "  " << reader.Entries().size() << " entries\n";
}

void Verify(const QString& archive, const QByteArray& password, QTextStream& out) {
    VerifyArchive(archive, password, {});
    out << "OK " << archive << '\n';
}

void ExtractEntry(const ArchiveReader& reader, qsizetype index, const QString& folder) {
    const ArchiveEntryInfo& info = reader.Entries()[index];
    if (!IsSafeEntryName(info.Name))
        throw ArchiveError(info.Name + u": the name leads out of the folder"_s);
    const QString target = folder + u'/' + info.Name;
    if (info.Name.endsWith(u'/')) {
        if (!QDir().mkpath(target))
            throw ArchiveError(target + u": cannot create the folder"_s);
        return;
    }
    if (QFileInfo::exists(target))
        throw ArchiveError(target + u": the file exists already"_s);
    if (!QDir().mkpath(QFileInfo(target).path()))
        throw ArchiveError(target + u": cannot create its folder"_s);
    // Only a completely read entry, whose CRC matched, becomes a file.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw ArchiveError(target + u": "_s + file.errorString());
    reader.ReadEntry(index,
                     [&file](QByteArrayView piece) { file.write(piece.data(), piece.size()); });
    if (!file.commit())
        throw ArchiveError(target + u": "_s + file.errorString());
    QFile written(target);
    if (written.open(QIODevice::ReadWrite))
        written.setFileTime(info.LastWrite, QFileDevice::FileModificationTime);
}

void Extract(const QString& archive, const QByteArray& password, const QString& folder,
             QTextStream& out) {
    const ArchiveReader reader(archive, password);
    for (qsizetype index = 0; index < reader.Entries().size(); ++index)
        ExtractEntry(reader, index, folder);
    out << "Extracted " << reader.Entries().size() << " entries into " << folder << '\n';
}

}  // namespace

QString KdzUsage() {
    return u"Usage: kdz [--password-file FILE] list ARCHIVE\n"
           u"       kdz [--password-file FILE] verify ARCHIVE...\n"
           u"       kdz [--password-file FILE] extract ARCHIVE FOLDER\n"
           u"\n"
           u"Lists, verifies (every entry decrypted and its CRC checked) or unpacks answer "
           u"packages\n"
           u"(.kdz) and backups (.zip). The password is the first line of FILE (\"-\": the "
           u"standard\n"
           u"input); without the option the operator's setting file is used, else the password\n"
           u"the program was built with. Extraction never overwrites a file.\n"_s;
}

KdzCommand ParseKdzCommand(const QStringList& arguments) {
    KdzCommand command;
    QCommandLineParser parser;
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help."_s);
    const QCommandLineOption passwordFile(u"password-file"_s, u"Password file."_s, u"FILE"_s);
    parser.addOption(help);
    parser.addOption(passwordFile);
    if (!parser.parse(arguments)) {
        command.Error = parser.errorText();
        return command;
    }
    if (parser.isSet(help))
        return command;
    command.PasswordFile = parser.value(passwordFile);
    QStringList rest = parser.positionalArguments();
    if (rest.isEmpty()) {
        command.Error = u"no command given"_s;
        return command;
    }
    const QString action = rest.takeFirst();
    if (action == u"list"_s && rest.size() == 1) {
        command.Action = KdzAction::List;
        command.Archives = rest;
    } else if (action == u"verify"_s && !rest.isEmpty()) {
        command.Action = KdzAction::Verify;
        command.Archives = rest;
    } else if (action == u"extract"_s && rest.size() == 2) {
        command.Action = KdzAction::Extract;
        command.Archives = {rest[0]};
        command.Folder = rest[1];
    } else {
        command.Error = u"unknown command or wrong number of arguments: "_s + action;
    }
    return command;
}

bool IsSafeEntryName(const QString& name) {
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') ||
        (name.size() > 1 && name[1] == u':')) {
        return false;
    }
    QStringList parts = name.split(u'/');
    if (name.endsWith(u'/'))
        parts.removeLast();
    return std::none_of(parts.begin(), parts.end(), [](const QString& part) {
        return part.isEmpty() || part == u"."_s || part == u".."_s;
    });
}

int RunKdzCommand(const KdzCommand& command, QTextStream& out, QTextStream& err, QIODevice& input) {
    QByteArray password;
    try {
        password = Password(command, input);
    } catch (const ArchivePasswordError& error) {
        err << "kdz: " << error.Text() << '\n';
        return 2;
    }
    int result = 0;
    for (const QString& archive : command.Archives) {
        try {
            switch (command.Action) {
                case KdzAction::List:
                    List(archive, password, out);
                    break;
                case KdzAction::Verify:
                    Verify(archive, password, out);
                    break;
                case KdzAction::Extract:
                    Extract(archive, password, command.Folder, out);
                    break;
                case KdzAction::Help:
                    break;
            }
        } catch (const ArchiveError& error) {
            err << "FAILED " << archive << ": " << error.Text() << '\n';
            result = 1;
        }
    }
    return result;
}

}  // namespace kd
