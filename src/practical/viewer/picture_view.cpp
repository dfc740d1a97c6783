/*
 * Shows a picture control inside a scrolling area and keeps the scroll bars, the visible size and
 * the control's place in step. Placing the control or resizing the area first recomputes the bars
 * and then moves the control; a scroll just moves it. Wheel events over the area and over its bars
 * meet in one method, which asks the copy's rule whether to scroll. The control paints white and
 * then the picture, scaled into a rectangle set separately.
 */
#include "practical/viewer/picture_view.h"

#include "common/window_helpers.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kLineStep = 24;
// Only the separate window's vertical line is 24; its horizontal one stays at the usual 8.
constexpr int kDetachedHorizontalLineStep = 8;
constexpr QRgb kAreaGrey = 0xFFC0C0C0;

}  // namespace

PictureImage::PictureImage(QWidget* parent) : QWidget(parent) {
    setObjectName(u"MihonImg"_s);
    setAccessibleName(u"MihonImg"_s);
    // The control promises to paint every pixel itself, so paintEvent must fill the exposed area
    // before it can return early.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureImage::SetPicture(const QImage& picture) {
    // Drawn often and scaled each time: in the format the painter blends fastest.
    picture_ = picture.convertToFormat(
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The old rectangle belonged to the previous picture; until SetDrawing supplies a new one, the
    // control stays white.
    drawing_ = QRectF();
    update();
}

void PictureImage::SetDrawing(const QRectF& drawing) {
    drawing_ = drawing;
    update();
}

void PictureImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    if (picture_.isNull() || drawing_.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(drawing_, picture_);
}

PictureView::PictureView(QWidget* parent, ViewerCopy copy)
    : QAbstractScrollArea(parent), copy_(copy) {
    setObjectName(u"MihonScBox"_s);
    setAccessibleName(u"MihonScBox"_s);
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Window);
    FillBackground(viewport(), QColor(kAreaGrey));
    verticalScrollBar()->setSingleStep(kLineStep);
    horizontalScrollBar()->setSingleStep(
        copy == ViewerCopy::Embedded ? kLineStep : kDetachedHorizontalLineStep);
    // The bars would otherwise scroll by their own wheel handling and bypass the copy's rule.
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
    picture_ = new PictureImage(viewport());
    picture_->resize(0, 0);
    UpdateScrollBars();
}

// The bars come first, since a smaller range can pull the scroll position back. The move is then
// made explicitly, because the bars report a scroll only when a value changes.
void PictureView::Place(QPoint position, QSize size) {
    position_ = position;
    picture_->resize(size);
    UpdateScrollBars();
    MovePicture();
}

QPoint PictureView::ScrollPosition() const {
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void PictureView::SetScrollPosition(QPoint position) {
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

int PictureView::VerticalBarWidth() const {
    return verticalScrollBar()->sizeHint().width();
}

void PictureView::ScrollLines(int lines) {
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + lines * bar->singleStep());
}

void PictureView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    MovePicture();
    Q_EMIT Resized();
}

void PictureView::scrollContentsBy(int, int) {
    MovePicture();
}

void PictureView::wheelEvent(QWheelEvent* event) {
    // The position is relative to the viewport, as is the picture's geometry, which already
    // includes the scrolling.
    Wheel(event, picture_->geometry().contains(event->position().toPoint()));
}

bool PictureView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        // A wheel over a bar counts as not over the picture, and the bar never sees it.
        Wheel(static_cast<QWheelEvent*>(event), false);
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void PictureView::Wheel(QWheelEvent* event, bool overPicture) {
    if (WheelScrollsArea(copy_, overPicture))
        ScrollLines(WheelLines(event->angleDelta()));
    event->accept();
}

// The bars are decided here rather than by the toolkit, so that the ranges are right at once,
// also while the area is hidden.
void PictureView::UpdateScrollBars() {
    const QSize content(position_.x() + picture_->width(), position_.y() + picture_->height());
    const int verticalWidth = VerticalBarWidth();
    const int horizontalHeight = horizontalScrollBar()->sizeHint().height();
    // The decision uses the whole area's size, not the viewport's, so bars already showing do not
    // affect it. The thicker of the two bars stands for both.
    const ScrollBarNeeds needs =
        ScrollBarsNeeded(size(), content, qMax(verticalWidth, horizontalHeight));
    setHorizontalScrollBarPolicy(needs.Horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(needs.Vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    view_ = QSize(qMax(0, width() - (needs.Vertical ? verticalWidth : 0)),
                  qMax(0, height() - (needs.Horizontal ? horizontalHeight : 0)));
    // With a width of 300, a vertical bar of 17 and content 500 wide, the view is 283 and the
    // range runs from 0 to 217. Content that fits gives the range 0 to 0.
    horizontalScrollBar()->setRange(0, qMax(0, content.width() - view_.width()));
    horizontalScrollBar()->setPageStep(qMax(1, view_.width()));
    verticalScrollBar()->setRange(0, qMax(0, content.height() - view_.height()));
    verticalScrollBar()->setPageStep(qMax(1, view_.height()));
}

void PictureView::MovePicture() {
    // A control placed at y 10 with the area scrolled by 50 lands at y -40.
    picture_->move(position_ - ScrollPosition());
}

}  // namespace kd
