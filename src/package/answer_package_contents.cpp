/*
 * Builds the lists of files that go into the answer package and into the backup; it looks through
 * folders but neither reads nor writes the files. Both lists are gathered in an EntryList, which
 * pairs a source path with its archive name and drops a repeated name. ListFolderFiles walks a
 * folder recursively, and AddFolder turns the full paths it returns into names relative to the
 * program folder.
 */
#include "package/answer_package_contents.h"

#include "common/exam_files.h"
#include "common/own_temporaries.h"
#include "common/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <functional>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// folder must come without a closing '/', as one is put before every entry name; the recursive
// call keeps to this.
void AppendFolderFiles(const QString& folder, QStringList& files) {
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString path = folder + u'/' + entry.fileName();
        if (entry.isDir()) {
            // A link to a folder could lead back to one of its parents and make the recursion
            // endless.
            if (!entry.isSymLink())
                AppendFolderFiles(path, files);
        } else if (entry.isFile() && !entry.fileName().startsWith(u'.')) {
            files.append(path);
        }
    }
}

// Collects entries in order and keeps the first of each name.
class EntryList {
public:
    void AddIfExists(const QString& sourcePath, const QString& name) {
        if (QFileInfo(sourcePath).isFile())
            Add(sourcePath, name);
    }

    // Every file under baseFolder + "/" + folder, named folder + "/" + its path inside, except
    // those whose name is leftOut.
    void AddFolder(const QString& baseFolder, const QString& folder,
                   const std::function<bool(const QString& name)>& leftOut = {}) {
        const QString root = baseFolder + folder;
        for (const QString& path : ListFolderFiles(root)) {
            // Works with or without a closing '/' in folder: "a/" cuts "/x/a/b.txt" after "/x/a/"
            // and gives "a/" + "b.txt", while "a" gives "a" + "/b.txt".
            const QString name = folder + path.mid(root.size());
            if (!leftOut || !leftOut(name))
                Add(path, name);
        }
    }

    QList<ArchiveEntry> Entries() const { return entries_; }

private:
    void Add(const QString& sourcePath, const QString& name) {
        // With two practical parts the answer folder is walked twice; the second pass finds its
        // names here and does not add them again.
        if (names_.contains(name))
            return;
        names_.insert(name);
        entries_.append({sourcePath, name});
    }

    QList<ArchiveEntry> entries_;
    QSet<QString> names_;
};

}  // namespace

QStringList ListFolderFiles(const QString& folder) {
    QStringList files;
    QString root = folder;
    if (root.size() > 1 && root.endsWith(u'/'))
        root.chop(1);
    AppendFolderFiles(root, files);
    return files;
}

QList<ArchiveEntry> AnswerPackageContents(int partCount) {
    const QString system = ProgramPath(SystemPath(u""));
    EntryList list;
    for (QStringView file : {kSystemIniFile, kShikenIniFile, kOperationLogFile})
        list.AddIfExists(system + file.toString(), file.toString());
    for (int part = 1; part <= partCount; ++part) {
        const QString code = QString::number(part);
        const auto addPartFile = [&](QStringView file) {
            const QString name = code + u'/' + file.toString();
            list.AddIfExists(system + name, name);
        };
        if (IsKnowledgePart(code)) {
            addPartFile(kAnswerSheetFile);
        } else {
            list.AddFolder(ProgramFolder(), kAnswerFolder.toString());
        }
        addPartFile(kOperationLogFile);
        addPartFile(kCpuFile);
    }
    return list.Entries();
}

QList<ArchiveEntry> BackupContents() {
    EntryList list;
    // The filter is given archive names such as "system/…", not full paths. Without it the backup
    // could list its own unfinished file as an entry.
    list.AddFolder(ProgramFolder(), kSystemFolder.toString(), [](const QString& name) {
        return name == TemporaryBackupPath() || IsOwnTemporaryFile(name);
    });
    list.AddFolder(ProgramFolder(), kAnswerFolder.toString());
    return list.Entries();
}

}  // namespace kd
