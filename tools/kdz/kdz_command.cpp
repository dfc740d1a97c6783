/*
 * Turns the arguments into a KdzCommand and runs it on its archives. RunKdzCommand gets one
 * password for the whole run, then handles the archives one after another; an ArchiveError ends
 * the work on its own archive only. Verify and Extract check the entry names before anything else
 * is done with the entries. Names and error texts of archives go through PrintableText on their
 * way to the output.
 */
#include "kdz_command.h"

#include "package/archive_password.h"
#include "package/encrypted_archive.h"
#include "platform/link_free_folder.h"

#include <QCommandLineParser>
#include <QIODevice>
#include <QTextStream>

#include <memory>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

QByteArray PasswordFromInput(QIODevice& input) {
    QByteArray password = input.readLine();
    // readLine keeps the line end, so "abc\r\n" has to lose two characters to become "abc". Spaces
    // stay, as they may belong to the password.
    while (password.endsWith('\n') || password.endsWith('\r'))
        password.chop(1);
    if (!IsValidArchivePassword(password))
        throw ArchivePasswordError(u"standard input: no password in printable ASCII characters"_s);
    return password;
}

QByteArray Password(const KdzCommand& command, QIODevice& input) {
    // This test comes before the one for a file name; otherwise "-" would be opened as a file.
    if (command.PasswordFile == u"-"_s)
        return PasswordFromInput(input);
    if (!command.PasswordFile.isEmpty())
        return ReadArchivePasswordFile(command.PasswordFile);
    return ArchivePassword();
}

// Pads to the width of the first two headings in List. A number of more than 12 digits is not cut
// but pushes the rest of its line to the right.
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
            << (info.Encrypted ? u"ZipCrypto "_s : u"none      "_s) << "  "
            << PrintableText(info.Name) << '\n';
        total += info.Size;
    }
    out << SizeColumn(total) << "  " << reader.Entries().size() << " entries\n";
}

// Before anything is read or written: an archive with one such name is refused whole.
void CheckSafeEntryNames(const ArchiveReader& reader) {
    for (const ArchiveEntryInfo& info : reader.Entries()) {
        if (!IsSafeEntryName(info.Name)) {
            throw ArchiveError(info.Name +
                               u": the name could lead out of the folder it is unpacked into"_s);
        }
    }
}

void Verify(const QString& archive, const QByteArray& password, QTextStream& out) {
    // The temporary reader is gone at the end of this statement; VerifyArchive gets the path, not
    // this reader. Both throw on failure, so the OK line is reached only when neither did.
    CheckSafeEntryNames(ArchiveReader(archive, password));
    VerifyArchive(archive, password, {});
    out << "OK " << PrintableText(archive) << '\n';
}

// What fails in the folder fails the archive's extraction.
template <typename Step>
auto InFolder(const Step& step) {
    // The callers further up catch only ArchiveError, so a FolderWriteError has to change its type
    // here to reach them. Other exceptions pass unchanged, and the result of the step is handed
    // through, as Extract needs for its folder.
    try {
        return step();
    } catch (const FolderWriteError& error) {
        throw ArchiveError(error.Text());
    }
}

void ExtractEntry(const ArchiveReader& reader, qsizetype index, const LinkFreeFolder& folder) {
    const ArchiveEntryInfo& info = reader.Entries()[index];
    // The trailing slash marks a folder entry, such as "a/b/": it has no data to read, so making
    // the folders is all there is to do.
    if (info.Name.endsWith(u'/')) {
        InFolder([&] { folder.MakeFolders(info.Name); });
        return;
    }
    // Only a completely read entry, whose CRC matched, becomes a file.
    InFolder([&] {
        folder.WriteNewFile(info.Name, info.LastWrite, [&](const LinkFreeFolder::Sink& sink) {
            reader.ReadEntry(index, sink);
        });
    });
}

void Extract(const QString& archive, const QByteArray& password, const QString& folderPath,
             QTextStream& out) {
    const ArchiveReader reader(archive, password);
    // Has to come before the LinkFreeFolder is built, because its constructor creates a missing
    // folder: a refused archive leaves nothing behind.
    CheckSafeEntryNames(reader);
    const auto folder = InFolder([&] { return std::make_unique<LinkFreeFolder>(folderPath); });
    const qsizetype count = reader.Entries().size();
    // Declared outside the try block so that the handler can read it. It grows only after
    // ExtractEntry has returned: if the entry at index 3 throws, written is 3 and the entries 0 to
    // 2 are listed.
    qsizetype written = 0;
    try {
        for (; written < count; ++written)
            ExtractEntry(reader, written, *folder);
    } catch (const ArchiveError&) {
        out << written << " of " << count << " entries written into " << PrintableText(folderPath)
            << (written > 0 ? ":\n" : "\n");
        for (qsizetype index = 0; index < written; ++index)
            out << "  " << PrintableText(reader.Entries()[index].Name) << '\n';
        // The list of written entries goes to out; the error itself is left to RunKdzCommand,
        // which prints it and sets the exit code.
        throw;
    }
    out << "Extracted " << count << " entries into " << PrintableText(folderPath) << '\n';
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
           u"the program was built with. Extraction never overwrites a file and never follows\n"
           u"a symbolic link in FOLDER.\n"_s;
}

// Uses parse() rather than process(), which would print and end the program by itself. A failure
// leaves Action at its default, Help, with Error set, so a caller must look at Error before
// Action.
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
    // With the action taken off, rest holds only its operands, and the sizes below count those:
    // "extract a.zip out" leaves two. A known action with a wrong count ends in the last branch,
    // like an unknown one.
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

QString PrintableText(const QString& text) {
    QString printable;
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        // Doubling keeps the output unambiguous: a name that really contains the four characters
        // \x0a prints as \\x0a, while a line feed prints as \x0a.
        if (c == u'\\') {
            printable += u"\\\\"_s;
        } else if (category == QChar::Other_Control || category == QChar::Other_Format ||
                   category == QChar::Separator_Line || category == QChar::Separator_Paragraph) {
            const bool small = c.unicode() < 0x100;
            printable += (small ? u"\\x"_s : u"\\u"_s) +
                         QString::number(c.unicode(), 16).rightJustified(small ? 2 : 4, u'0');
        } else {
            printable += c;
        }
    }
    return printable;
}

bool IsSafeEntryName(const QString& name) {
    // Refuses absolute paths, backslashes, which some systems take as separators, and a colon in
    // second place as in "C:x".
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') ||
        (name.size() > 1 && name[1] == u':')) {
        return false;
    }
    QStringList parts = name.split(u'/');
    // Splitting "a/b/" gives "a", "b" and an empty part, which only marks a folder. Just that one
    // is dropped, so "a//" and "a//b" still have an empty part and are refused.
    if (name.endsWith(u'/'))
        parts.removeLast();
    return std::none_of(parts.begin(), parts.end(), [](const QString& part) {
        return part.isEmpty() || part == u"."_s || part == u".."_s;
    });
}

int RunKdzCommand(const KdzCommand& command, QTextStream& out, QTextStream& err, QIODevice& input) {
    QByteArray password;
    try {
        // Read once, before the loop: asking again for each archive would take further lines from
        // the standard input.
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
            err << "FAILED " << PrintableText(archive) << ": " << PrintableText(error.Text())
                << '\n';
            // Never set back to 0, so one failed archive decides the exit code even when later
            // ones succeed.
            result = 1;
        }
    }
    return result;
}

}  // namespace kd
