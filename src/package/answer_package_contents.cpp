#include "package/answer_package_contents.h"

#include "clock/exam_time_settings.h"
#include "common/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kAnswerFolderName = u"実技用"_s;

void AppendFolderFiles(const QString& folder, QStringList& files) {
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString path = folder + u'/' + entry.fileName();
        if (entry.isDir()) {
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

    // Every file under baseFolder + "/" + folder, named folder + "/" + its path inside.
    void AddFolder(const QString& baseFolder, const QString& folder,
                   const QString& skipped = QString()) {
        const QString root = baseFolder + folder;
        for (const QString& path : ListFolderFiles(root)) {
            if (path != skipped)
                Add(path, folder + path.mid(root.size()));
        }
    }

    QList<ArchiveEntry> Entries() const { return entries_; }

private:
    void Add(const QString& sourcePath, const QString& name) {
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
    const QString system = ProgramPath(u"system/"_s);
    EntryList list;
    for (const QString& name : {u"system.ini"_s, u"shiken.ini"_s, u"log.txt"_s})
        list.AddIfExists(system + name, name);
    for (int part = 1; part <= partCount; ++part) {
        const QString code = QString::number(part);
        if (IsKnowledgePart(code)) {
            list.AddIfExists(system + code + u"/a.csv"_s, code + u"/a.csv"_s);
        } else {
            list.AddFolder(ProgramFolder(), kAnswerFolderName);
        }
        list.AddIfExists(system + code + u"/log.txt"_s, code + u"/log.txt"_s);
        list.AddIfExists(system + code + u"/cpu.txt"_s, code + u"/cpu.txt"_s);
    }
    return list.Entries();
}

QList<ArchiveEntry> BackupContents() {
    EntryList list;
    list.AddFolder(ProgramFolder(), u"system"_s, TemporaryBackupPath());
    list.AddFolder(ProgramFolder(), kAnswerFolderName);
    return list.Entries();
}

QString TemporaryPackagePath() {
    return ProgramPath(u"system/temp.zip"_s);
}

QString TemporaryBackupPath() {
    return ProgramPath(u"system/bk_temp.zip"_s);
}

}  // namespace kd
