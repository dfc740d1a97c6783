/*
 * Runs the closing sequence of an exam: package, backup, clean-up, notice, folder windows. Both
 * entry points share the same helpers and start the clean-up only after both archives are written;
 * they differ in what a failed archive stops.
 */
#include "package/answer_package_steps.h"

#include "common/message_box.h"
#include "package/closing_notice.h"

namespace kd {
using namespace Qt::StringLiterals;

ArchiveOutcome MakeAnswerPackage(QWidget* owner) {
    const ArchiveOutcome package = WriteAnswerPackage();
    if (!package.Success)
        ShowCodedMessage(owner, nullptr, u"E11圧縮エラー"_s, package.ErrorText);
    return package;
}

bool MakeBackupArchive(QWidget* owner) {
    const ArchiveOutcome backup = WriteBackupArchive();
    if (!backup.Success) {
        ShowCodedMessage(owner, nullptr, u"E11受験者用フォルダーのバックアップに失敗しました。"_s,
                         backup.ErrorText);
    }
    return backup.Success;
}

void ShowClosingNotice(QWidget* owner, const QString& packagePath) {
    TfrmKDTF0020 notice(owner);
    notice.FileName = packagePath;
    notice.exec();
}

bool FinishExam(QWidget* owner) {
    const ArchiveOutcome package = MakeAnswerPackage(owner);
    const bool backedUp = MakeBackupArchive(owner);
    if (package.Success && backedUp)
        CleanUpAnswers();
    ShowClosingNotice(owner, package.Success ? package.Path : QString());
    // exec() returns only when the notice has been dismissed, so the folder windows are asked to
    // close after that.
    CloseFolderWindows();
    return package.Success && backedUp;
}

bool SubmitAnswerFiles(QWidget* owner) {
    const ArchiveOutcome package = MakeAnswerPackage(owner);
    // The || keeps the backup from being started after a failed package.
    if (!package.Success || !MakeBackupArchive(owner))
        return false;
    CleanUpAnswers();
    ShowClosingNotice(owner, package.Path);
    CloseFolderWindows();
    return true;
}

}  // namespace kd
