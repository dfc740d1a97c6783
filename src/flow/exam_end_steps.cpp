#include "flow/exam_end_steps.h"

#include "clock/time_over_notice.h"
#include "controls/modal_result.h"
#include "package/answer_package_steps.h"

namespace kd {

bool ShowTimeOverNotice(QWidget* owner, const QString& buKbn) {
    TfrmKDTP0240 notice(owner);
    notice.BuKbn = buKbn;
    return notice.exec() == kModalResultOk;
}

bool FinishExam(QWidget* owner) {
    const ArchiveOutcome package = MakeAnswerPackage(owner);
    const bool backedUp = MakeBackupArchive(owner);
    if (package.Success && backedUp)
        CleanUpAnswers();
    ShowClosingNotice(owner, package.Success ? package.Path : QString());
    CloseFolderWindows();
    return package.Success && backedUp;
}

}  // namespace kd
