/*
 * Runs the separate window that holds a detached copy of the viewer under its own title bar.
 * Construction builds and lays out the controls; the caption, the dock image and the viewer's
 * content are filled in when the program shows the window. Presses on the border size it and
 * presses on the title move it, both through one drag path that falls back to following the mouse.
 * The dock button records the docked state and then hands over to the owner.
 */
#include "practical/viewer/sample_window.h"

#include "common/operation_log.h"
#include "common/rounding.h"
#include "controls/tpl_label.h"
#include "controls/widget_helpers.h"
#include "platform/display_screen.h"
#include "practical/viewer/icon_button.h"
#include "practical/viewer/sample_window_owner.h"
#include "practical/viewer/viewer_pane.h"
#include "practical/viewer/viewer_settings.h"

#include <QMouseEvent>
#include <QWindow>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kDockHint = u"ウィンドウを格納"_s;

// As designed at 96 pixels per inch.
constexpr QSize kClientSize(359, 314);
constexpr int kTitleHeight = 26;
constexpr int kTitleFont = 17;
constexpr int kTitleLeft = 6;
constexpr int kIconSide = 20;

constexpr QRgb kFrameGrey = 0xFF454545;
constexpr QRgb kTitleBlue = 0xFF9DC3E6;

int WorkAreaWidth() {
    return CurrentDisplayScreen().WorkArea().width();
}

}  // namespace

// The size members are initialised from DPI, so DPI has to be declared ahead of them in the class.
TfrmKDSM0010::TfrmKDSM0010(QWidget* ownerWindow, SampleWindowOwner* owner, const QString& buKbn,
                           std::optional<int> dpi)
    // A tool window of its owner: above it on the desktop, without a task bar entry of its own.
    : TfrmKDForm(ownerWindow, Qt::Tool),
      BuKbn(buKbn),
      DPI(dpi.value_or(ScreenDpi())),
      DPI_SHIAGARI_WIDTH(SampleWindowMetricsFor(DPI).DPI_SHIAGARI_WIDTH),
      DPI_SHIAGARI_HEIGHT(SampleWindowMetricsFor(DPI).DPI_SHIAGARI_HEIGHT),
      DPI_MIM_SUB_SIZE_WIDTH(SampleWindowMetricsFor(DPI).DPI_MIM_SUB_SIZE_WIDTH),
      DPI_MIM_SUB_SIZE_HEIGHT(SampleWindowMetricsFor(DPI).DPI_MIM_SUB_SIZE_HEIGHT),
      ownerWindow_(ownerWindow),
      owner_(owner) {
    setObjectName(u"frmKDSM0010"_s);
    FillBackground(this, QColor(kFrameGrey));
    // Without tracking, moves arrive only while a button is held, and the border could not show
    // its sizing cursor on hover.
    setMouseTracking(true);
    // This minimum also limits the window's own drag, which passes minimumSize() to DraggedBounds.
    setMinimumSize(DPI_MIM_SUB_SIZE_WIDTH, DPI_MIM_SUB_SIZE_HEIGHT);
    BuildControls();
    resize(ScaleForDpi(kClientSize.width(), DPI) + 2 * kSampleWindowBorder,
           ScaleForDpi(kClientSize.height(), DPI) + 2 * kSampleWindowBorder);
    // Qt holds back the resize event of a hidden widget until it is shown, so the children are
    // laid out here directly.
    LayOutChildren();
    ApplyBaseFont();
}

void TfrmKDSM0010::BuildControls() {
    shiagariPnl_ = NewPanel(this, u"ShiagariPnl"_s, kFrameGrey);
    titlePnl_ = NewPanel(shiagariPnl_, u"ShiagariTitlePnl"_s, kTitleBlue);
    // The panel and the label on it are both watched, so a press on either can start a move.
    titlePnl_->installEventFilter(this);
    titleLbl_ = new TplLabel(titlePnl_);
    titleLbl_->setObjectName(u"ShiagariTitleLbl"_s);
    SetFontPixels(titleLbl_, ScaleForDpi(kTitleFont, DPI), u"メイリオ"_s);
    SetTextColor(titleLbl_, Qt::white);
    titleLbl_->installEventFilter(this);
    dockImg_ = new IconButton(titlePnl_, u"ShiagariMimMaxImg"_s, kDockHint);
    const int side = ScaleForDpi(kIconSide, DPI);
    // The image arrives only in InitialDisplay, but the first layout already needs the button's
    // width.
    dockImg_->resize(side, side);
    connect(dockImg_, &IconButton::Clicked, this, &TfrmKDSM0010::ShiagariMimMaxImgClick);
    viewer_ = new ViewerPane(shiagariPnl_, ViewerCopy::Detached, BuKbn, DPI);
}

void TfrmKDSM0010::LayOutChildren() {
    const int b = kSampleWindowBorder;
    shiagariPnl_->setGeometry(b, b, qMax(0, width() - 2 * b), qMax(0, height() - 2 * b));
    // The title never gets taller than the panel, which keeps the viewer's height from going
    // negative: a panel 10 high gives the title at most 10 and the viewer the rest.
    const int titleHeight = qMin(shiagariPnl_->height(), ScaleForDpi(kTitleHeight, DPI));
    titlePnl_->setGeometry(0, 0, shiagariPnl_->width(), titleHeight);
    titleLbl_->move(ScaleForDpi(kTitleLeft, DPI), (titleHeight - titleLbl_->height()) / 2);
    dockImg_->move(DockButtonPosition(width(), dockImg_->width()));
    viewer_->setGeometry(0, titleHeight, shiagariPnl_->width(),
                         shiagariPnl_->height() - titleHeight);
    // The viewer arranges its own children once it has its new geometry.
    viewer_->LayOutChildren();
}

void TfrmKDSM0010::InitialDisplay() {
    viewer_->InitialDisplay();
    const int side = ScaleForDpi(kIconSide, DPI);
    dockImg_->SetImage(QString::fromUtf16(kDockImage), QSize(side, side));
    const QString caption = ViewerCaption(ReadViewerNames(BuKbn).Caption);
    titleLbl_->setText(caption);
    titleLbl_->setAccessibleName(caption);
    setWindowTitle(caption);
    // The title is centred by its label's height, so the layout is repeated after the caption and
    // image are set.
    LayOutChildren();
}

void TfrmKDSM0010::PutSetZuShiagariFileCmb() {
    viewer_->PutSetZuShiagariFileCmb();
}

void TfrmKDSM0010::SetDrawZSImage() {
    viewer_->SetDrawZSImage();
}

// The layout is called directly as well as from resizeEvent, so the children are in place even
// while the window is hidden.
void TfrmKDSM0010::SetSelfSize(int x, int y, int w, int h) {
    setGeometry(x, y, w, h);
    LayOutChildren();
}

void TfrmKDSM0010::SetSelfPosition() {
    // Without a result from the stored dock position and placement, the window stays where it is.
    const std::optional<QRect> bounds =
        SelfPositionBounds(ReadDockPosition(BuKbn), ReadSamplePlacement(BuKbn), DPI_SHIAGARI_WIDTH,
                           kFrameMetrics, ownerWindow_->frameGeometry(), WorkAreaWidth());
    if (bounds)
        SetSelfSize(bounds->x(), bounds->y(), bounds->width(), bounds->height());
}

// The first value is the window with its border, the second the panel inside it, smaller by the
// border on each side.
TfrmKDSM0010::SelfSize TfrmKDSM0010::GetSelfSize() const {
    return {geometry(), shiagariPnl_->size()};
}

void TfrmKDSM0010::ShiagariMimMaxImgClick() {
    WriteLog(ViewerLogText(ViewerCopy::Detached, IconClickText(kDockHint)), BuKbn);
    // The docked state is stored before the owner is called, so an owner that reads the settings
    // finds the new state.
    WriteSampleDocked(BuKbn, ownerWindow_->frameGeometry().size());
    owner_->SetScreenAlignStart(false);
}

void TfrmKDSM0010::showEvent(QShowEvent* event) {
    TfrmKDForm::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they do not load the content again.
    if (!event->spontaneous())
        InitialDisplay();
}

void TfrmKDSM0010::resizeEvent(QResizeEvent* event) {
    TfrmKDForm::resizeEvent(event);
    LayOutChildren();
}

// Only the border reaches the window itself: the panel covers the rest.
void TfrmKDSM0010::mousePressEvent(QMouseEvent* event) {
    const Qt::Edges edges =
        SizingEdges(SizingHitTest(event->position().toPoint(), size(), kSampleWindowBorder));
    if (event->button() == Qt::LeftButton && edges)
        BeginDrag(edges, event->globalPosition().toPoint());
}

void TfrmKDSM0010::mouseMoveEvent(QMouseEvent* event) {
    // While the window follows the mouse itself, the cursor keeps the shape it had when the drag
    // began.
    if (FollowDrag(event->globalPosition().toPoint()))
        return;
    setCursor(
        SizingCursor(SizingHitTest(event->position().toPoint(), size(), kSampleWindowBorder)));
}

void TfrmKDSM0010::mouseReleaseEvent(QMouseEvent*) {
    EndDrag();
}

// The wheel scrolls nothing here but the picture area, which handles its own.
void TfrmKDSM0010::wheelEvent(QWheelEvent* event) {
    event->accept();
}

// Pressing the title bar or its caption moves the window as its caption would.
bool TfrmKDSM0010::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only these three mouse events are handled below, which makes the cast to QMouseEvent valid.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return TfrmKDForm::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint point = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        // Empty edges mean a move rather than a sizing.
        BeginDrag({}, point);
        return true;
    }
    // The move is swallowed only during a drag of the window's own; otherwise it goes on to the
    // widget.
    if (type == QEvent::MouseMove)
        return FollowDrag(point);
    if (type == QEvent::MouseButtonRelease)
        EndDrag();
    return false;
}

// The window system moves or sizes the window where it can; elsewhere the window follows the
// mouse until the button is released.
void TfrmKDSM0010::BeginDrag(Qt::Edges edges, QPoint globalPoint) {
    QWindow* window = windowHandle();
    const bool bySystem =
        window && (edges ? window->startSystemResize(edges) : window->startSystemMove());
    // The starting point and bounds are kept only when the system did not take over, so FollowDrag
    // does nothing during a system move.
    if (!bySystem)
        drag_ = {true, edges, globalPoint, geometry()};
}

bool TfrmKDSM0010::FollowDrag(QPoint globalPoint) {
    if (!drag_.Active)
        return false;
    // Each step starts from the bounds at the press, not from the last step, so errors do not add
    // up. Pressed at x 500 with the mouse now at 530, the offset is 30, however many moves came
    // between.
    const QRect bounds = DraggedBounds(drag_.StartBounds, drag_.Edges,
                                       globalPoint - drag_.StartPoint, minimumSize());
    SetSelfSize(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return true;
}

void TfrmKDSM0010::EndDrag() {
    drag_.Active = false;
}

}  // namespace kd
