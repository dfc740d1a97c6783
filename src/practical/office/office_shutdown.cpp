/*
 * Closes the office application's documents and quits it through automation, in a bounded series
 * of attempts. An attempt that has issued commands returns false, and the next one looks again for
 * the window and the application to learn whether they worked. The settings are read anew in each
 * attempt, and nothing else is carried over.
 */
#include "practical/office/office_shutdown.h"

#include "platform/desktop_windows.h"
#include "platform/office_binding.h"
#include "practical/office/office_settings.h"

namespace kd {
namespace {

// If each closing succeeds, Word with three documents needs four attempts: the third closes the
// last document and quits, the fourth finds nothing left.
constexpr int kShutDownAttempts = 11;

}  // namespace

bool CloseOfficeApplication() {
    const OfficeSettings settings = ReadOfficeSettings();
    const std::optional<OfficeKind> kind = OfficeKindOfApp(settings.App);
    // Without a window only PowerPoint may still be running, or a suite whose last document the
    // candidate closed.
    if (CurrentDesktopWindows().FindWindowOfClass(settings.WindowClass) == kNoWindow &&
        kind != OfficeKind::PowerPoint) {
        CurrentOfficeBinding().QuitWithoutDocuments();
        return true;
    }
    const std::unique_ptr<OfficeApplication> application =
        CurrentOfficeBinding().Attach(settings.App);
    // An unknown kind ends the series too, since the switch below would have nothing to do for it.
    if (!application || !kind)
        return true;
    try {
        switch (*kind) {
            case OfficeKind::Excel:
                // Reading the active document serves as a probe. Its failure is caught here to ask
                // for another attempt; the outer handler would end the series with true.
                try {
                    application->ReadActiveDocument();
                } catch (const OfficeCallError&) {
                    return false;
                }
                // Counting down keeps the remaining indexes valid; counting up would skip
                // documents as they move forward.
                for (int index = application->DocumentCount(); index >= 1; --index)
                    application->CloseDocument(index, DocumentClosing::DiscardChanges);
                if (application->DocumentCount() == 0)
                    application->Quit(DocumentClosing::ApplicationDefault);
                break;
            case OfficeKind::Word:
                if (application->DocumentCount() > 0)
                    application->CloseActiveDocument(DocumentClosing::DiscardChanges);
                if (application->DocumentCount() == 0)
                    application->Quit(DocumentClosing::ApplicationDefault);
                break;
            case OfficeKind::PowerPoint:
                if (application->DocumentCount() > 0) {
                    // Marked as saved, the presentation has no pending changes when it is closed
                    // with the application's default.
                    application->MarkActiveDocumentSaved();
                    application->CloseActiveDocument(DocumentClosing::ApplicationDefault);
                }
                if (application->DocumentCount() == 0)
                    application->Quit(DocumentClosing::ApplicationDefault);
                break;
            case OfficeKind::Access:
                // Access quits in one step, with no separate closing of documents.
                application->Quit(DocumentClosing::DiscardChanges);
                break;
        }
    } catch (const OfficeCallError&) {
        // Failures count as nothing left to close.
        return true;
    }
    // Commands were issued; the next attempt checks again.
    return false;
}

void ShutDownOfficeApplication() {
    for (int attempt = 0; attempt < kShutDownAttempts; ++attempt) {
        if (CloseOfficeApplication())
            return;
    }
}

}  // namespace kd
