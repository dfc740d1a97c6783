/*
 * Attaches to the running office application, compares its version with the exam's and either has
 * the owner place the window or shows the notice and closes the application. When the application
 * cannot be reached or its window is still hidden, CheckTimer starts another round, which looks
 * the window up anew. The attempt counter and the notice flag carry over between rounds, and the
 * retries depend on the Qt event loop running.
 */
#include "practical/office/office_version_check.h"

#include "common/operation_log.h"
#include "platform/desktop_windows.h"
#include "platform/office_binding.h"
#include "practical/office/office_application_names.h"
#include "practical/office/office_settings.h"

#include <QScopeGuard>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kCheckIntervalMs = 1000;
// Failed attempts after which the candidate is told to restart the application.
constexpr int kAttachAttempts = 20;

}  // namespace

OfficeVersionCheck::OfficeVersionCheck(OfficeCheckOwner& owner, const QString& buKbn)
    : owner_(owner), buKbn_(buKbn) {
    CheckTimer.setObjectName(u"CheckTimer"_s);
    CheckTimer.setInterval(kCheckIntervalMs);
    // Each round has to start the timer again, so a path that does not start it ends the retries.
    CheckTimer.setSingleShot(true);
    connect(&CheckTimer, &QTimer::timeout, this, &OfficeVersionCheck::CheckTimerTimer);
}

quint64 OfficeVersionCheck::FindOfficeWindow() {
    const std::optional<WindowId> window =
        CurrentDesktopWindows().FindTitledWindowOfClass(ReadOfficeSettings().WindowClass);
    if (!window) {
        WriteLog(u"KDMainZ：officeのハンドルを取得に失敗"_s, buKbn_);
        return kNoWindow;
    }
    return *window;
}

bool OfficeVersionCheck::CheckOfficeVersion(quint64 window) {
    const OfficeSettings settings = ReadOfficeSettings();
    // No window means nothing to check. On a retry this also ends the series, because the timer is
    // not started again.
    if (window == 0)
        return true;
    DesktopWindows& windows = CurrentDesktopWindows();
    // The window may have closed since its handle was found; no retry follows.
    if (!windows.IsWindow(window))
        return false;
    const std::unique_ptr<OfficeApplication> application =
        CurrentOfficeBinding().Attach(settings.App);
    if (!application) {
        AttachFailed(window, settings.ExamCode);
        return false;
    }
    // The application answers but its window is still hidden. This wait does not count towards
    // CheckVersionCnt, so it has no limit here.
    if (!windows.IsWindowVisible(window)) {
        CheckTimer.start();
        return true;
    }
    windows.BringToFront(window);
    try {
        // The comparison is by exact text: "16.0" and "16" would count as different versions.
        if (application->Version() == settings.VersionText) {
            owner_.PlaceOfficeWindow(window);
            return true;
        }
        // A report that arrives while the notice is open ends here.
        if (versionNoticeShown_)
            return false;
        {
            versionNoticeShown_ = true;
            // The modal notice runs its own event loop, so other reports can come in meanwhile.
            // The guard clears the flag even if the notice is left by an exception.
            const auto cleared = qScopeGuard([this] { versionNoticeShown_ = false; });
            owner_.ShowVersionNotice();
        }
        return ShutDown(*application, settings.App);
    } catch (const OfficeCallError&) {
        return false;
    }
}

void OfficeVersionCheck::CheckTimerTimer() {
    // The single-shot timer is already idle after its timeout; this matters when the method is
    // called directly while a retry is pending.
    CheckTimer.stop();
    CheckOfficeVersion(FindOfficeWindow());
}

// The application is not registered yet while its window exists: the attempt is repeated every
// second, with the foreground switched between the practical window and the application, until
// the candidate is told to restart it.
void OfficeVersionCheck::AttachFailed(quint64 window, const QString& examCode) {
    CheckTimerHwnd = window;
    DesktopWindows& windows = CurrentDesktopWindows();
    // If each switch takes effect, the foreground alternates from one failed attempt to the next.
    if (window == windows.ForegroundWindow())
        owner_.BringPracticalWindowToFront();
    else
        windows.BringToFront(window);
    // Failures 1 to 19 start the timer again; the 20th shows the message and leaves it stopped.
    // The counter is not reset here.
    ++CheckVersionCnt;
    if (CheckVersionCnt < kAttachAttempts) {
        CheckTimer.start();
        return;
    }
    const QString name = ApplicationNameOfExamCode(examCode);
    // The message needs a name, so with an unknown exam code the retries simply go on.
    if (name.isEmpty()) {
        CheckTimer.start();
        return;
    }
    owner_.ShowCodedMessage(
        u"W11"_s + name + u"のバージョンチェック時にエラーが発生しました。申し訳ありませんが、"_s +
        name + u"を再起動してください。"_s);
}

bool OfficeVersionCheck::ShutDown(OfficeApplication& application, const QString& app) {
    const std::optional<OfficeKind> kind = OfficeKindOfApp(app);
    if (!kind)
        return true;
    switch (*kind) {
        case OfficeKind::Excel:
            // A failure here leaves through the handler in CheckOfficeVersion, which returns false
            // before any document has been closed.
            application.ReadActiveDocument();
            // Unlike at the end of the test, closing uses the application's default instead of
            // discarding changes. If a document stays open, the count is not 0 and Excel is not
            // told to quit.
            for (int index = application.DocumentCount(); index >= 1; --index)
                application.CloseDocument(index, DocumentClosing::ApplicationDefault);
            if (application.DocumentCount() == 0)
                application.Quit(DocumentClosing::ApplicationDefault);
            break;
        case OfficeKind::Word:
        case OfficeKind::PowerPoint:
            application.CloseActiveDocument(DocumentClosing::ApplicationDefault);
            // Here the quit follows without looking at the document count.
            application.Quit(DocumentClosing::ApplicationDefault);
            break;
        case OfficeKind::Access:
            application.Quit(DocumentClosing::DiscardChanges);
            break;
    }
    return true;
}

}  // namespace kd
