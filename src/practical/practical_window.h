// TfrmKDMainZ: the window in which the candidate sits a practical test beside the office
// application: the title and clock, the arrangement icons, the question pages and the figure and
// finished-sample viewer, docked to an edge of the work area.
#pragma once

#include "common/base_form.h"
#include "flow/part_windows.h"
#include "knowledge/question_pane.h"
#include "platform/window_reports.h"
#include "practical/arrangement/arrangement.h"
#include "practical/arrangement/arrangement_controls.h"
#include "practical/arrangement/sizing_rules.h"
#include "practical/office/office_version_check.h"
#include "practical/practical_pages.h"
#include "practical/practical_window_controls.h"
#include "practical/viewer/sample_window_owner.h"

#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

namespace kd {

class ExamClock;
class PanelSplitter;
class PointerWatch;
class QuestionOverlay;
class TWBContainer;
class TfrmKDKD0020;
class TfrmKDSM0010;

// The window reports about office windows are the window's (StartCBTHook).
class TfrmKDMainZ : public TfrmKDForm,
                    public SampleWindowOwner,
                    public WindowReportReceiver,
                    private OfficeCheckOwner {
    Q_OBJECT

public:
    // Owned by the application; dpi replaces the display's for tests.
    explicit TfrmKDMainZ(const QString& buKbn, std::optional<int> dpi = std::nullopt);
    ~TfrmKDMainZ() override;

    QString BuKbn;
    bool FirstFlg = true;
    bool ShowFlg = false;
    // Mode, headings (MidashiFlg, MidashiPrintFlg, MidashiPrintNo, MaxMidashiPrintNo) and the page
    // shown (SelectToiNo, SelectSetuNo).
    PracticalPageState Pages;
    QList<int> SetumonSuList;
    int ZoomRitu = 100;
    // DPI and the DPI_ sizes, set once at creation.
    const ArrangementMetrics Metrics;
    // What the window shows now, with WindowAutoFlg, PositionKbn, the tracking limits and the
    // move clamp: the last arrangement applied.
    Arrangement Current;
    bool ResizeFlg = false;
    bool OfficeSizeChangeFlg = false;
    int PreWBScY = 0;
    int MovWBScY = 0;
    QPointer<TfrmKDKD0020> priKDKD0020Form;
    QPointer<TfrmKDSM0010> priKDSM0010Form;
    QTimer PreviewTimer;
    // The event number of the last window report about an office window that was handled.
    qint64 CheckVersionLParam = 0;
    // The office window placed once more 3000 ms after a new one was placed, and a minimised one
    // restored 100 ms after the request.
    QTimer SecondPlacementTimer;
    QTimer RestoreTimer;

    ExamClock& Clock() const { return *clock_; }
    // The time-over end is armed.
    bool ShikenTimeOutFlg() const;
    const PracticalWindowControls& Controls() const { return controls_; }
    // FindOfficeWindow, CheckOfficeVersion with CheckTimer and CheckVersionCnt.
    OfficeVersionCheck& OfficeCheck() const { return *officeCheck_; }

    // Shows the window modally and returns when it has closed: false when the exam package could
    // not be sat and the program must end.
    bool ShowModal();

    // The candidate's actions.
    void PrintCmbSelect();
    void BackBtnClick();
    void NextBtnClick();
    void ZoomClick(ZoomButton button);
    void TimeProgressLblClick();
    void FolderImgClick();
    void EndBtnClick();

    // The end: the answer status confirmation, over a hidden window at time-over. True when the
    // practical test is over.
    bool ConfirmPracticalEnd(bool timeOut);

    // The arrangement (setup.ini 画面情報) laid out anew and put on the window.
    void ArrangeWindows(bool readLayout, bool applySizes);
    // One arrangement icon or title action, as its effect lists it.
    void RunArrangementAction(ArrangementAction action);
    void SetScreenAlignStart(bool SizeReadFlg) override;
    void ResetPreview(bool fix);
    void SetIcon(const QString& id);
    // The office window into the free part of the work area; 0 finds it first. It goes through
    // the office side installed (InstallPracticalOffice), which moves it with MoveOfficeWindow.
    void PlaceOfficeWindow(quint64 officeWindow) override;
    void MoveOfficeWindow(quint64 officeWindow);
    // The window adapted to the office window's size, then the office window placed beside it.
    void FollowOfficeWindow(quint64 officeWindow);

    // The sizing reactions: a splitter dragged to the size it proposes and let go, and the
    // corrections after the window's size changed.
    void OnSlrCanResize(Splitter splitter, int newSize);
    void OnSlrMoved(Splitter splitter);
    void FormResize();
    // The window put at bounds the program gives it, side by side within the move clamp.
    void SetFormBounds(const QRect& bounds);

Q_SIGNALS:
    void Closed();
    // Page loaded has set the zoom and the folder name and placed the overlay.
    void PageLoaded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ConnectControls();
    void FormShow();
    bool FirstShowing();
    void EndProgram(const QString& message);
    void FirstActivation();
    void OpenAnswerFolder();
    void CreateSampleWindow();
    void InitPanes(const QString& sampleCaption);
    void SetUpOffice();
    void HookStart();
    void SyncArrangementWithGeometry();
    bool IsOfficeWindowClass(quint64 window) const;

    void BringPracticalWindowToFront() override;
    void ShowVersionNotice() override;
    void ShowCodedMessage(const QString& text) override;

    void WindowCreatedOrActivated(quint64 window, qint64 eventNumber) override;
    void WindowMovedOrSized(quint64 window) override;
    void OfficeWindowRestoreRequested() override;
    void HookStop();

    void SetNavigationButtons(bool enabled);
    void ShowQuestionPage();
    void NavigationButtonClick(NavigationButton button);
    void DocumentComplete();
    void ApplyZoom();
    void UpdateOverlay();
    bool Wheel(QObject* watched, QEvent* event);

    ControlContext ArrangementContext(ArrangementAction action) const;
    void RunStep(const ArrangementStep& step);
    void RunWindowCall(WindowCall call);
    CaptionSizes MeasureCaptions() const;
    void ConnectArrangementControls();

    void ConnectSplitter(PanelSplitter* bar, Splitter splitter);
    PaneToolbars MeasureToolbars() const;
    void FollowWindowShape();
    void LayOutForBounds(const QRect& bounds);
    void TakeWindowGeometry();
    // A move or resize the window system runs for the window, from a press to its release.
    void BeginSystemSizeMove(Qt::Edges edges);
    void EndSystemSizeMove();

    std::unique_ptr<ExamClock> clock_;
    std::unique_ptr<TWBContainer> fWBContainer;
    PracticalWindowControls controls_;
    std::unique_ptr<QuestionOverlay> overlay_;
    std::unique_ptr<OfficeVersionCheck> officeCheck_;
    quint64 restoreWindow_ = 0;
    // The office window and where the window put it last.
    struct {
        quint64 Window = 0;
        QRect Rect;
    } lastPlacement_;
    bool hookHeld_ = false;
    bool endProgram_ = false;
    bool closed_ = false;
    bool sizeReadFlg_ = false;
    PointerWatch* titleWatch_ = nullptr;
    int splitterPressedSize_ = 0;
    bool systemSizeMove_ = false;
};

// Creates the practical test window of part buKbn, runs it modally and releases it. Refused when
// the exam package could not be sat and the program must end instead of going on.
TestOutcome RunPracticalTestWindow(QWidget* owner, const QString& buKbn);

}  // namespace kd
