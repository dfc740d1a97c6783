// The sizing reactions of the practical test window: the move clamp and the size limits the window
// system holds it to, its border and uncovered area handed to the window system's own resize and
// move, the splitters, and the corrections after its size changed.
#include "practical/practical_window.h"

#include "common/exam_files.h"
#include "common/ini_file.h"
#include "platform/display_screen.h"
#include "practical/arrangement/arrangement_settings.h"
#include "practical/arrangement_applier.h"
#include "practical/panel_splitter.h"
#include "practical/viewer/icon_button.h"
#include "practical/viewer/viewer_pane.h"

#include <QMouseEvent>
#include <QWindow>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

std::optional<int> WidthOf(const SplitterTarget& target, int size) {
    return target.Width ? std::optional(size) : std::nullopt;
}

std::optional<int> HeightOf(const SplitterTarget& target, int size) {
    return target.Width ? std::nullopt : std::optional(size);
}

}  // namespace

void TfrmKDMainZ::ConnectSplitter(PanelSplitter* bar, Splitter splitter) {
    connect(bar, &PanelSplitter::Pressed, this, [this, splitter] {
        const SplitterTarget sized = SplitterSizes(Current, splitter);
        const QRect& bounds = Current.Panels[sized.Sized].Bounds;
        splitterPressedSize_ = sized.Width ? bounds.width() : bounds.height();
    });
    connect(bar, &PanelSplitter::Dragged, this, [this, splitter](QPoint offset) {
        OnSlrCanResize(splitter,
                       ProposedSplitterSize(Current, splitter, splitterPressedSize_, offset));
    });
    connect(bar, &PanelSplitter::Released, this, [this, splitter](QPoint offset) {
        // The splitter gives its panel the size it proposed, then reports the move.
        const SplitterTarget sized = SplitterSizes(Current, splitter);
        const int size = ProposedSplitterSize(Current, splitter, splitterPressedSize_, offset);
        ResizePanel(Current, sized.Sized, WidthOf(sized, size), HeightOf(sized, size), Metrics);
        OnSlrMoved(splitter);
    });
}

void TfrmKDMainZ::OnSlrCanResize(Splitter splitter, int newSize) {
    ResizeFlg = true;
    const SplitterDrag drag = DragSplitter(ReadArrangementState(BuKbn), splitter);
    if (drag.Live) {
        ResizePanel(Current, drag.Live->Sized, WidthOf(*drag.Live, newSize),
                    HeightOf(*drag.Live, newSize), Metrics);
        ApplyPanelLayout(Current, controls_);
    } else {
        // Only the bar follows the pointer; its panel takes the size when it is let go.
        PanelSplitter* bar = splitter == Splitter::MSSlr ? controls_.MSSlr : controls_.SubSlr;
        bar->setGeometry(DraggedSplitterBar(Current, splitter, newSize));
        bar->raise();
    }
    if (drag.FollowWindowShape)
        FollowWindowShape();
}

void TfrmKDMainZ::OnSlrMoved(Splitter splitter) {
    const ArrangementState state = ReadArrangementState(BuKbn);
    const SplitterRelease release = ReleaseSplitter(state, Current, MeasureToolbars(), Metrics);
    if (release.MainWidth || release.MainHeight)
        ResizePanel(Current, Panel::MainPnl, release.MainWidth, release.MainHeight, Metrics);
    ApplyPanelLayout(Current, controls_);
    if (release.ApplyRegion) {
        Current.Region = WindowRegion(state, Current, Metrics);
        ApplyWindowShape(Current, this);
    }
    PlaceOfficeWindow(0);
    controls_.Viewer->DrawZoomedPicture();
    ResizeFlg = false;
    (splitter == Splitter::MSSlr ? controls_.MSSlr : controls_.SubSlr)->update();
}

PaneToolbars TfrmKDMainZ::MeasureToolbars() const {
    const QWidget* sampleTools = controls_.Viewer->Toolbar();
    const QWidget* sample100 = sampleTools->findChild<QWidget*>(u"Shiagari100Img"_s);
    return {controls_.MondaiBtnTitlePnl->height(),
            controls_.Mondai100Img->x(),
            controls_.Mondai100Img->width(),
            sampleTools->height(),
            sample100->x(),
            sample100->width()};
}

void TfrmKDMainZ::FollowWindowShape() {
    Current.Region = WindowRegion(ReadArrangementState(BuKbn), Current, Metrics);
    ApplyWindowShape(Current, this);
    PlaceOfficeWindow(0);
    controls_.Viewer->DrawZoomedPicture();
}

void TfrmKDMainZ::FormResize() {
    const ArrangementState state = ReadArrangementState(BuKbn);
    const std::optional<QRect> corrected =
        FormResizeCorrection(state, Current, CurrentDisplayScreen().WorkArea(), Metrics);
    if (corrected && *corrected != Current.FormBounds)
        SetFormBounds(*corrected);
    PlaceOfficeWindow(0);
    const QString fit = ReadIniString(SetupIniPath(BuKbn), kViewerSection, kViewerFitKey);
    if (fit == u"WINDOW" || fit == u"PAGE")
        controls_.Viewer->DrawZoomedPicture();
}

void TfrmKDMainZ::SetFormBounds(const QRect& bounds) {
    const QRect placed(ClampWindowPosition(bounds.topLeft(), Current.Clamp, Current.WindowAutoFlg),
                       bounds.size());
    if (placed == geometry())
        return;
    LayOutForBounds(placed);
    PlaceWindow(this, placed, Current.Tracking, Current.WorkArea);
}

void TfrmKDMainZ::LayOutForBounds(const QRect& bounds) {
    MoveForm(Current, bounds, Metrics);
    ApplyPanelLayout(Current, controls_);
    // The shape follows the window's new size.
    Current.Region = WindowRegion(ReadArrangementState(BuKbn), Current, Metrics);
    ApplyWindowShape(Current, this);
}

// What the window system did to the window, the user's moves and sizings included.
void TfrmKDMainZ::TakeWindowGeometry() {
    const QRect bounds = geometry();
    if (bounds.size() != Current.FormBounds.size())
        LayOutForBounds(bounds);
    else
        Current.FormBounds = bounds;
}

void TfrmKDMainZ::moveEvent(QMoveEvent* event) {
    TfrmKDForm::moveEvent(event);
    if (!ShowFlg)
        return;
    const QRect bounds = geometry();
    const QPoint clamped =
        ClampWindowPosition(bounds.topLeft(), Current.Clamp, Current.WindowAutoFlg);
    if (clamped != bounds.topLeft()) {
        setGeometry(QRect(clamped, bounds.size()));
        return;
    }
    TakeWindowGeometry();
}

void TfrmKDMainZ::resizeEvent(QResizeEvent* event) {
    TfrmKDForm::resizeEvent(event);
    if (!ShowFlg)
        return;
    TakeWindowGeometry();
    FormResize();
}

// Presses reach the window where no panel covers it, or from panels that take none: only its own
// area counts. There the border sizes the window and the rest moves it as a caption would; the
// splitters take their own presses.
void TfrmKDMainZ::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton || childAt(point)) {
        TfrmKDForm::mousePressEvent(event);
        return;
    }
    BeginSystemSizeMove(SizingEdges(HitTest(point, size(), Current.BorderWidth, false).Border));
}

void TfrmKDMainZ::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const SizingHit hit = childAt(point)
                              ? SizingHit::Client
                              : HitTest(point, size(), Current.BorderWidth, false).Border;
    setCursor(SizingCursor(hit));
    TfrmKDForm::mouseMoveEvent(event);
}

void TfrmKDMainZ::mouseReleaseEvent(QMouseEvent* event) {
    EndSystemSizeMove();
    TfrmKDForm::mouseReleaseEvent(event);
}

void TfrmKDMainZ::BeginSystemSizeMove(Qt::Edges edges) {
    QWindow* handle = windowHandle();
    if (!handle || !(edges ? handle->startSystemResize(edges) : handle->startSystemMove()))
        return;
    // While the window system sizes or moves the window, a preview stays open.
    systemSizeMove_ = true;
    ResizeFlg = true;
}

// Qt reports the release of the button that started the move or resize once the window system
// is done with it.
void TfrmKDMainZ::EndSystemSizeMove() {
    if (!systemSizeMove_)
        return;
    systemSizeMove_ = false;
    ResizeFlg = false;
    // The window system may still settle the window; the office window follows twice.
    PlaceOfficeWindow(0);
    PlaceOfficeWindow(0);
}

}  // namespace kd
