#include "package/answer_package.h"

#include "clock/exam_time_settings.h"
#include "common/folders.h"
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "flow/program_start.h"
#include "package/answer_folder_scan.h"
#include "package/answer_package_contents.h"
#include "package/archive_password.h"
#include "package/encrypted_archive.h"
#include "platform/desktop_windows.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kSystemIni = u"system/system.ini"_s;
const QString kShikenIni = u"system/shiken.ini"_s;
const QString kBasicInfo = u"基本情報"_s;
const QString kExaminee = u"受験者情報"_s;

QString Basic(const QString& key) {
    return ReadIniString(kSystemIni, kBasicInfo, key);
}

QString Examinee(const QString& key) {
    return ReadIniString(kShikenIni, kExaminee, key);
}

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
    WriteEncryptedArchive(temporary, entries, password);
    VerifyArchive(temporary, password, EntryNames(entries));
    QFile file(temporary);
    if (!file.rename(target))
        throw ArchiveError(temporary + u" → "_s + target + u": "_s + file.errorString());
}

ArchiveOutcome Failure(const QString& text) {
    return {false, QString(), text};
}

}  // namespace

QString ParentFolderPath() {
    const QString parent = QFileInfo(ProgramFolderWithoutSlash()).path();
    return parent.endsWith(u'/') ? parent : parent + u'/';
}

AnswerPackageNameParts ReadAnswerPackageNameParts(int partCount) {
    AnswerPackageNameParts parts;
    parts.VenueCode = Examinee(u"会場コード"_s);
    parts.ExamCode = Basic(u"試験コード"_s);
    parts.GradeCode = Basic(u"級コード"_s);
    parts.Version = Basic(u"バージョン"_s);
    parts.Os = Basic(u"OS"_s);
    parts.Pattern = Basic(u"パターン"_s);
    parts.ExamDate = ReadIniString(kShikenIni, u"試験情報"_s, u"試験日"_s);
    parts.ExamineeNumber = Examinee(u"受験番号"_s);
    parts.Key = Basic(u"固有キー"_s);
    for (int part = 1; part <= partCount; ++part) {
        const QString code = QString::number(part);
        if (ReadExtensionTime(code) > 0)
            parts.Extended = true;
        const bool practical =
            ReadIniString(PartSetupIniPath(code), kBasicInfo, u"試験区分"_s) == u"2"_s;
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
        CheckPlainFileName(AnswerPackageFileName(parts, 1));
        const QString target = FirstFreePath(ParentFolderPath(), 1, [&parts](int number) {
            return AnswerPackageFileName(parts, number);
        });
        WriteVerifyAndMove(TemporaryPackagePath(), AnswerPackageContents(partCount), password,
                           target);
        return {true, target, QString()};
    } catch (const ArchiveError& error) {
        return Failure(error.Text());
    } catch (const ArchivePasswordError& error) {
        return Failure(error.Text());
    }
}

ArchiveOutcome WriteBackupArchive() {
    try {
        const QString venue = Examinee(u"会場コード"_s);
        const QString number = Examinee(u"受験番号"_s);
        const QString key = Basic(u"固有キー"_s);
        const QString fileName = Basic(u"ファイル名称"_s);
        const QByteArray password = ArchivePassword();
        const QString temporary = TemporaryBackupPath();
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
    if (Basic(u"サンプル問題"_s) == u"1"_s)
        return;
    const QString folder = AnswerFolderPath();
    SetPathAttributes(folder, {});
    // Lets a desktop window that watches the folder catch up before the folder goes.
    QThread::msleep(100);
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        // Only the link: what it points to is no part of the exam folder.
        if (!QFile::remove(folder))
            return;
    } else if (info.isDir()) {
        try {
            DeleteFolderTree(folder);
        } catch (const FolderDeleteError&) {
            return;
        }
    }
    const int partCount = ReadPartCount();
    for (int part = 1; part <= partCount; ++part) {
        const QString code = QString::number(part);
        if (!IsKnowledgePart(code))
            continue;
        const QString sheet = ProgramPath(u"system/"_s + code + u"/a.csv"_s);
        if (QFileInfo::exists(sheet) && !QFile::remove(sheet))
            return;
    }
}

QStringList FolderWindowTitles(const QString& programFolder) {
    QString folder = programFolder;
    if (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return {QFileInfo(folder).fileName(), folder};
}

void CloseFolderWindows() {
    for (const QString& title : FolderWindowTitles(ProgramFolder()))
        RequestCloseOfWindowsTitled(title);
}

}  // namespace kd
