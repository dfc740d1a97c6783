// MihonScBox and MihonImg: the picture area of the viewer and the picture control inside it.
#pragma once

#include "practical/viewer/viewer_rules.h"

#include <QAbstractScrollArea>
#include <QImage>

namespace kd {

// The picture control: the decoded picture drawn scaled into its drawing rectangle, on white.
class PictureImage : public QWidget {
    Q_OBJECT

public:
    explicit PictureImage(QWidget* parent);

    // Keeps the decoded picture; nothing is drawn until the drawing rectangle is set.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    void SetDrawing(const QRectF& drawing);
    QRectF Drawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QRectF drawing_;
};

// The area (#C0C0C0) holds the picture control at a place of its scrolled content, whose extent
// reaches to the control's far edges; a scroll bar appears in each direction the content exceeds.
// A wheel message scrolls one line, where the copy's rule lets it, and is always handled.
class PictureView : public QAbstractScrollArea {
    Q_OBJECT

public:
    PictureView(QWidget* parent, ViewerCopy copy);

    PictureImage* Picture() const { return picture_; }

    // Puts the picture control at `position` of the content (the place it has with the area
    // scrolled to the start) and gives it `size`.
    void Place(QPoint position, QSize size);
    QPoint PicturePosition() const { return position_; }
    QSize PictureSize() const { return picture_->size(); }

    QPoint ScrollPosition() const;
    void SetScrollPosition(QPoint position);
    // The part of the area the scroll bars leave.
    QSize ViewSize() const { return view_; }
    // The width a vertical scroll bar takes.
    int VerticalBarWidth() const;

    // One line up (negative) or down (positive).
    void ScrollLines(int lines);

Q_SIGNALS:
    void Resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateScrollBars();
    void MovePicture();
    void Wheel(QWheelEvent* event, bool overPicture);

    const ViewerCopy copy_;
    PictureImage* picture_ = nullptr;
    QPoint position_;
    QSize view_;
};

}  // namespace kd
