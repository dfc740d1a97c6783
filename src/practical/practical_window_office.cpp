// The office application's window beside the practical test window: the window reports about it,
// its version check, its placement and the window's follow-up when the candidate sizes it.
#include "practical/practical_window.h"

#include "common/exam_files.h"
#include "common/message_box.h"
#include "common/window_helpers.h"
#include "controls/round_rect_geometry.h"
#include "platform/desktop_windows.h"
#include "platform/display_screen.h"
#include "practical/arrangement/arrangement_settings.h"
#include "practical/arrangement_applier.h"
#include "practical/office/office_placement.h"
#include "practical/office/office_version_notice.h"
#include "practical/viewer/viewer_pane.h"
#include "practical/viewer/viewer_settings.h"

#include <QScopeGuard>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The office application may move its window again just after opening it.
constexpr int kSecondPlacementMs = 3000;
// The restore of a minimised office window waits for the minimising to be over.
constexpr int kRestoreDelayMs = 100;

bool OverlappingMode(const QString& buKbn) {
    return ReadArrangementText(buKbn, ArrangementKey::WindowMode) == u"2";
}

}  // namespace

void TfrmKDMainZ::SetUpOffice() {
    OfficeCheckOwner& owner = *this;
    officeCheck_ = std::make_unique<OfficeVersionCheck>(owner, BuKbn);
    SecondPlacementTimer.setSingleShot(true);
    SecondPlacementTimer.setInterval(kSecondPlacementMs);
    connect(&SecondPlacementTimer, &QTimer::timeout, this, [this] { PlaceOfficeWindow(0); });
    RestoreTimer.setSingleShot(true);
    RestoreTimer.setInterval(kRestoreDelayMs);
    connect(&RestoreTimer, &QTimer::timeout, this, [this] {
        CurrentDesktopWindows().RestoreWindow(restoreWindow_);
        PlaceOfficeWindow(0);
    });
}

bool TfrmKDMainZ::IsOfficeWindowClass(quint64 window) const {
    return CurrentDesktopWindows().WindowClass(window) == ReadSystemInfo(kOfficeWindowClassKey);
}

void TfrmKDMainZ::WindowCreatedOrActivated(quint64 window, qint64 eventNumber) {
    if (eventNumber == CheckVersionLParam || !IsOfficeWindowClass(window))
        return;
    CheckVersionLParam = eventNumber;
    // The activation by the candidate's press on its border may be reported only after the
    // resize it began: the window gives way first, so that the placement keeps the new size.
    if (window == lastPlacement_.Window)
        WindowMovedOrSized(window);
    officeCheck_->CheckVersionCnt = 0;
    if (!officeCheck_->CheckOfficeVersion(window))
        return;
    PlaceOfficeWindow(window);
    // A timer rather than a wait, so that the window keeps answering meanwhile.
    SecondPlacementTimer.start();
}

void TfrmKDMainZ::WindowMovedOrSized(quint64 window) {
    if (OverlappingMode(BuKbn) || OfficeSizeChangeFlg)
        return;
    OfficeSizeChangeFlg = true;
    const auto cleared = qScopeGuard([this] { OfficeSizeChangeFlg = false; });
    if (!IsOfficeWindowClass(window))
        return;
    // The report of the window's own placement is no change by the candidate: reports arrive
    // after the placement that caused them, no longer while the follow-up runs.
    if (window == lastPlacement_.Window &&
        CurrentDesktopWindows().WindowRect(window) == lastPlacement_.Rect)
        return;
    FollowOfficeWindow(window);
}

void TfrmKDMainZ::OfficeWindowRestoreRequested() {
    if (OverlappingMode(BuKbn))
        return;
    const quint64 officeWindow = officeCheck_->FindOfficeWindow();
    if (officeWindow == 0 || !CurrentDesktopWindows().IsWindowVisible(officeWindow))
        return;
    restoreWindow_ = officeWindow;
    RestoreTimer.start();
}

void TfrmKDMainZ::SyncArrangementWithGeometry() {
    if (geometry() != Current.FormBounds)
        MoveForm(Current, geometry(), Metrics);
}

void TfrmKDMainZ::MoveOfficeWindow(quint64 officeWindow) {
    const ArrangementState state = ReadArrangementState(BuKbn);
    if (state.WindowMode != u"1")
        return;
    if (officeWindow == 0)
        officeWindow = officeCheck_->FindOfficeWindow();
    if (officeWindow == 0)
        return;
    Current.PositionKbn = state.Position;
    SyncArrangementWithGeometry();
    const std::optional<QRect> office =
        OfficeWindowRect(state, Current, CurrentDisplayScreen().WorkArea(), Metrics);
    if (!office)
        return;
    // The window system counts pixels of the screen, the window logical ones.
    const QRect outer = DeviceRect(*office, devicePixelRatioF());
    DesktopWindows& desktop = CurrentDesktopWindows();
    // A window already there is left alone: a request would end the drag the candidate may just
    // have begun on it, which activated it. A window that is gone fails quietly.
    if (desktop.WindowRect(officeWindow) == outer || desktop.MoveWindow(officeWindow, outer))
        lastPlacement_ = {officeWindow, outer};
}

void TfrmKDMainZ::FollowOfficeWindow(quint64 officeWindow) {
    const QRect outer = CurrentDesktopWindows().WindowRect(officeWindow);
    // Gone meanwhile: there is nothing to give way to.
    if (outer.isNull())
        return;
    const QRect office = LogicalRect(outer, devicePixelRatioF());
    SyncArrangementWithGeometry();
    Current = FollowOfficeRect(Current, ReadArrangementState(BuKbn), office,
                               CurrentDisplayScreen().WorkArea(), Metrics);
    ApplyArrangement(Current, this, controls_, [this](const QString& id) { SetIcon(id); });
    // The size limits may have bent the bounds.
    SyncArrangementWithGeometry();
    PlaceOfficeWindow(officeWindow);
    if (ReadFitMode(BuKbn) != FitMode::None)
        controls_.Viewer->DrawZoomedPicture();
}

void TfrmKDMainZ::BringPracticalWindowToFront() {
    BringWindowToFront(this);
}

void TfrmKDMainZ::ShowVersionNotice() {
    RunOfficeVersionNotice(this, BuKbn);
}

void TfrmKDMainZ::ShowCodedMessage(const QString& text) {
    kd::ShowCodedMessage(this, nullptr, text);
}

}  // namespace kd
