// The end of an exam as the candidate sees it: the answer package and the backup with their error
// messages, and the closing notice.
#pragma once

#include "package/answer_package.h"

class QWidget;

namespace kd {

// WriteAnswerPackage; a failure shows "E11圧縮エラー" with the reason over owner.
ArchiveOutcome MakeAnswerPackage(QWidget* owner);

// WriteBackupArchive; a failure shows "E11受験者用フォルダーのバックアップに失敗しました。" with
// the reason over owner.
bool MakeBackupArchive(QWidget* owner);

// TfrmKDTF0020 with FileName = packagePath, modal over owner.
void ShowClosingNotice(QWidget* owner, const QString& packagePath);

// After the last part: the answer package, the backup in any case, the clean-up when both were
// written, the closing notice (with an empty file name when the package failed) and the closing
// of the exam folder's desktop windows. False when an archive could not be written (its message
// has been shown and the answers are kept). Answer-file creation uses SubmitAnswerFiles instead.
bool FinishExam(QWidget* owner);

// Answer-file creation after the candidate's confirmation: the package, then the backup only if the
// package was written; when both are, the clean-up, the closing notice and the closing of the
// exam folder's desktop windows. False when an archive failed (its message has been shown and the
// answers are kept): the confirmation comes back.
bool SubmitAnswerFiles(QWidget* owner);

}  // namespace kd
