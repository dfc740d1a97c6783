/*
 * Lists, deletes and counts folder entries and sets their attributes, with Entries as the common
 * source that also yields hidden and system ones. ListFiles and DeleteFolderTree recurse on the
 * paths they build from it and do not enter symbolic links. Removal goes through RemoveEntry,
 * which turns an error text into FolderDeleteError and so ends the whole recursion.
 */
#include "common/folders.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr QDir::Filters kEveryEntry =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QFileInfoList Entries(const QString& folder, const QString& mask) {
    QDir dir(folder);
    // As a name filter "*.*" would demand a dot and miss names without one, so it sets no filter.
    if (mask != u"*.*"_s)
        dir.setNameFilters({mask});
    return dir.entryInfoList(kEveryEntry, QDir::NoSort);
}

void SortCaseInsensitive(QStringList& list) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(list.begin(), list.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
}

void RemoveEntry(const QString& path, bool isFolder) {
    const QString error = isFolder ? RemoveEmptyFolder(path) : RemoveFile(path);
    if (!error.isEmpty())
        throw FolderDeleteError(path, error);
}

// Cuts from the last dot of the name, not of the path: for "/opt/kd/exam.bin" 16 - (8 - 4) = 12
// characters stay, "/opt/kd/exam".
QString WithoutExtension(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString absolute = info.absoluteFilePath();
    return dot < 0 ? absolute : absolute.left(absolute.size() - (name.size() - dot));
}

}  // namespace

FolderDeleteError::FolderDeleteError(const QString& path, const QString& text)
    : Error(path + u": "_s + text, text), path_(path) {}

QString AddTrailingBackslash(const QString& text) {
    return text.endsWith(u'/') ? text : text + u'/';
}

void ListFiles(const QString& folder, bool recurse, bool clearAttributes, QStringList& list,
               const QString& mask) {
    const QString base = AddTrailingBackslash(folder);
    for (const QFileInfo& entry : Entries(base, mask)) {
        const QString path = base + entry.fileName();
        // Taken before the attributes are cleared, so a file found hidden stays out of the list.
        const bool hidden = entry.isHidden();
        if (clearAttributes && !entry.isSymLink())
            RemovePathAttributes(path, PathAttribute::ReadOnly | PathAttribute::Hidden);
        if (entry.isDir()) {
            if (recurse && !entry.isSymLink())
                ListFiles(path, recurse, clearAttributes, list, mask);
        } else if (entry.isFile() && entry.size() > 0 && !hidden) {
            list.append(path);
        }
    }
    SortCaseInsensitive(list);
}

void DeleteFolderTree(const QString& folder) {
    // AddTrailingBackslash would turn an empty name into "/", and the deletion would start at the
    // root.
    if (folder.isEmpty())
        return;
    const QString base = AddTrailingBackslash(folder);
    QStringList folders;
    QStringList files;
    // A link to a folder goes with the files, so the link is removed and its target kept.
    for (const QFileInfo& entry : Entries(base, u"*.*"_s)) {
        (entry.isDir() && !entry.isSymLink() ? folders : files).append(base + entry.fileName());
    }
    for (const QString& path : folders)
        DeleteFolderTree(path);
    for (const QString& path : files)
        RemoveEntry(path, false);
    RemoveEntry(folder, true);
}

int CountSubFolders(const QString& folder) {
    const QFileInfoList entries = Entries(folder, u"*.*"_s);
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [](const QFileInfo& entry) { return entry.isDir(); }));
}

void SetPathAttributes(const QString& path, PathAttributes attributes) {
    QString target = path;
    // With the separator left on, the file name would be empty and the comparison with the
    // executable would miss; "/" itself stays whole.
    if (target.size() > 1 && target.endsWith(u'/'))
        target.chop(1);
    if (WithoutExtension(target) == WithoutExtension(QCoreApplication::applicationFilePath())) {
        return;
    }
    if (!QFileInfo::exists(target))
        return;
    WritePathAttributes(target, attributes);
}

}  // namespace kd
