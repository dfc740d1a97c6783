/*
 * Packs the answers or a backup into an encrypted archive in the folder above the program folder,
 * and can clear the answers away. Both writers gather the name parts and the password, pick a free
 * name and then share WriteVerifyAndMove; archive and password errors come back as a failed
 * outcome instead of an exception. CleanUpAnswers and CloseFolderWindows are separate steps that
 * neither writer calls.
 */
#include "package/answer_package.h"

#include "common/exam_files.h"
#include "common/folders.h"
#include "common/own_temporaries.h"
#include "common/program_folder.h"
#include "common/time_source.h"
#include "package/answer_folder_scan.h"
#include "package/answer_package_contents.h"
#include "package/archive_move.h"
#include "package/archive_password.h"
#include "package/encrypted_archive.h"
#include "platform/desktop_windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The slash has to go because QFileInfo takes the path of "/opt/exam/" to be "/opt/exam", not the
// parent. A bare "/" is kept.
QString ProgramFolderWithoutSlash() {
    QString folder = ProgramFolder();
    if (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

// The name comes from the exam package and the examinee's input: it may name a file in the parent
// folder, never another folder.
void CheckPlainFileName(const QString& name) {
    if (!IsPlainFileName(name))
        throw ArchiveError(name + u": the file name would leave the parent folder"_s);
}

QStringList EntryNames(const QList<ArchiveEntry>& entries) {
    QStringList names;
    for (const ArchiveEntry& entry : entries)
        names.append(entry.Name);
    return names;
}

// Nothing leaves system/ before the archive has been read back completely.
void WriteVerifyAndMove(const QString& temporary, const QList<ArchiveEntry>& entries,
                        const QByteArray& password, const QString& target) {
    // A throw from writing or verifying skips the move, so the target name is not taken by an
    // archive that failed its check.
    WriteEncryptedArchive(temporary, entries, password);
    VerifyArchive(temporary, password, EntryNames(entries));
    MoveArchiveIntoPlace(temporary, target);
}

ArchiveOutcome Failure(const QString& text) {
    return {false, QString(), text};
}

}  // namespace

QString ParentFolderPath() {
    // "/opt/exam" gives "/opt/"; a parent that is the root already ends in a slash and gets no
    // second one.
    const QString parent = QFileInfo(ProgramFolderWithoutSlash()).path();
    return parent.endsWith(u'/') ? parent : parent + u'/';
}

AnswerPackageNameParts ReadAnswerPackageNameParts(int partCount) {
    AnswerPackageNameParts parts;
    parts.VenueCode = ReadExamineeInfo(kVenueCodeKey);
    parts.ExamCode = ReadSystemInfo(kExamCodeKey);
    parts.GradeCode = ReadSystemInfo(kGradeCodeKey);
    parts.Version = ReadSystemInfo(kVersionKey);
    parts.Os = ReadSystemInfo(kOsKey);
    parts.Pattern = ReadSystemInfo(kPatternKey);
    parts.ExamDate = ReadExamDate();
    parts.ExamineeNumber = ReadExamineeInfo(kExamineeNumberKey);
    parts.Key = ReadSystemInfo(kUniqueKeyKey);
    // Parts count from 1. The two flags are only ever set, so one extended part, or one practical
    // part without answers, marks the whole package.
    for (int part = 1; part <= partCount; ++part) {
        const QString code = QString::number(part);
        if (ReadExtensionTime(code) > 0)
            parts.Extended = true;
        const bool practical = ReadExamKind(code) == u"2"_s;
        // The order spares the folder scan for parts that are not practical.
        if (practical && !HasAnswerFiles(code))
            parts.NoAnswers = true;
    }
    return parts;
}

ArchiveOutcome WriteAnswerPackage() {
    try {
        const int partCount = ReadPartCount();
        const QByteArray password = ArchivePassword();
        const AnswerPackageNameParts parts = ReadAnswerPackageNameParts(partCount);
        // Checked before FirstFreePath builds any path from the name. Numbering starts at 1 here
        // and at 0 for the backup.
        CheckPlainFileName(AnswerPackageFileName(parts, 1));
        const QString target = FirstFreePath(ParentFolderPath(), 1, [&parts](int number) {
            return AnswerPackageFileName(parts, number);
        });
        WriteVerifyAndMove(ProgramPath(TemporaryPackagePath()), AnswerPackageContents(partCount),
                           password, target);
        return {true, target, QString()};
    } catch (const ArchiveError& error) {
        return Failure(error.Text());
    } catch (const ArchivePasswordError& error) {
        return Failure(error.Text());
    }
}

ArchiveOutcome WriteBackupArchive() {
    try {
        const QString venue = ReadExamineeInfo(kVenueCodeKey);
        const QString number = ReadExamineeInfo(kExamineeNumberKey);
        const QString key = ReadSystemInfo(kUniqueKeyKey);
        const QString fileName = ReadSystemInfo(kBackupNameKey);
        const QByteArray password = ArchivePassword();
        const QString temporary = ProgramPath(TemporaryBackupPath());
        // A leftover of an earlier run must be gone before writing; if it cannot be removed, the
        // throw ends in the failed outcome below.
        QFile stale(temporary);
        if (stale.exists() && !stale.remove())
            throw ArchiveError(temporary + u": "_s + stale.errorString());
        CheckPlainFileName(BackupFileName(fileName, venue, number, key, 0));
        const QString target = FirstFreePath(ParentFolderPath(), 0, [&](int counter) {
            return BackupFileName(fileName, venue, number, key, counter);
        });
        WriteVerifyAndMove(temporary, BackupContents(), password, target);
        return {true, target, QString()};
    } catch (const ArchiveError& error) {
        return Failure(error.Text());
    } catch (const ArchivePasswordError& error) {
        return Failure(error.Text());
    }
}

void CleanUpAnswers() {
    const int partCount = ReadPartCount();
    QStringList partCodes;
    for (int part = 1; part <= partCount; ++part)
        partCodes.append(QString::number(part));
    // Runs for the sample edition too, which then stops and keeps its answers.
    RemoveOwnTemporaries(partCodes);
    if (IsSampleEdition())
        return;
    const QString folder = AnswerFolderPath();
    // Clears the attributes first, since on Windows a read-only folder resists deletion.
    SetPathAttributes(folder, {});
    // Lets a desktop window that watches the folder catch up before the folder goes.
    Pause(100);
    const QFileInfo info(folder);
    // Must be tested before isDir(), which follows links and is also true for a link to a folder.
    // A missing folder matches neither branch and the clean-up goes on.
    if (info.isSymLink()) {
        // Only the link: what it points to is no part of the exam folder.
        if (!QFile::remove(folder))
            return;
    } else if (info.isDir()) {
        try {
            DeleteFolderTree(folder);
        } catch (const FolderDeleteError&) {
            // The answer sheets stay when the folder could not be deleted; the caller is not told.
            return;
        }
    }
    for (const QString& code : partCodes) {
        if (!IsKnowledgePart(code))
            continue;
        const QString sheet = ProgramPath(AnswerSheetPath(code));
        // A sheet that does not exist is skipped, but one that cannot be removed ends the loop and
        // leaves the later sheets.
        if (QFileInfo::exists(sheet) && !QFile::remove(sheet))
            return;
    }
}

// Gives both the bare name and the full path, since a window may be titled with either: on Windows
// "C:/exam/" yields "exam" and "C:\exam". The slash is cut first because fileName() would
// otherwise be empty.
QStringList FolderWindowTitles(const QString& programFolder) {
    QString folder = programFolder;
    if (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    // A folder window shows the path as the platform writes it (backslashes on Windows).
    return {QFileInfo(folder).fileName(), QDir::toNativeSeparators(folder)};
}

void CloseFolderWindows() {
    for (const QString& title : FolderWindowTitles(ProgramFolder()))
        CurrentDesktopWindows().RequestCloseOfWindowsTitled(title);
}

}  // namespace kd
