// Folder utilities of the answer folder and the exam package: listing, deleting, counting,
// attributes.
#pragma once

#include "common/error.h"
#include "platform/file_attributes.h"

#include <QString>
#include <QStringList>

namespace kd {

// An entry of a folder tree could not be deleted; Text() is the system's error text.
class FolderDeleteError : public Error {
public:
    FolderDeleteError(const QString& path, const QString& text);
    QString Path() const { return path_; }

private:
    QString path_;
};

// Appends the folder separator unless the text already ends with it ("" → "/").
QString AddTrailingBackslash(const QString& text);

// Appends the full path of every file of folder matching mask ("*.*" matches every name) that is
// larger than 0 bytes and not hidden, entering sub-folders (hidden ones too, never symbolic links)
// when recurse is on, and sorts the whole list case-insensitively under the user's locale after
// each folder. clearAttributes makes every entry writable before it is examined.
void ListFiles(const QString& folder, bool recurse, bool clearAttributes, QStringList& list,
               const QString& mask = QStringLiteral("*.*"));

// Deletes folder with everything in it, sub-folders first; an empty name does nothing. A symbolic
// link is removed itself, never followed. Throws FolderDeleteError at the first entry that cannot
// be deleted; what was deleted stays deleted.
void DeleteFolderTree(const QString& folder);

// Number of entries of folder that are folders.
int CountSubFolders(const QString& folder);

// Sets the attributes of a file or folder (a trailing separator is ignored); an empty set makes it
// writable. The program's own executable, with any extension, is never touched.
void SetPathAttributes(const QString& path, PathAttributes attributes);

}  // namespace kd
