/*
 * Turns a label with a picture into a button: SetImage gives it a scaled image and a fixed size,
 * and a left press followed by a release inside it emits Clicked.
 */
#include "practical/viewer/icon_button.h"

#include "common/exam_files.h"
#include "common/program_folder.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QPixmapCache>

namespace kd {
using namespace Qt::StringLiterals;

IconButton::IconButton(QWidget* parent, const QString& name, const QString& hint) : QLabel(parent) {
    setObjectName(name);
    setToolTip(hint);
    setAccessibleName(hint);
    setCursor(Qt::PointingHandCursor);
}

void IconButton::SetImage(const QString& file, QSize size) {
    imageFile_ = file;
    // Every arrangement sets the icons again: each image is decoded and scaled once a size.
    const QString path = ProgramPath(ImagePath(file));
    const QString key = u"IconButton:%1@%2x%3"_s.arg(path).arg(size.width()).arg(size.height());
    QPixmap pixmap;
    // A failed load leaves the pixmap null and uncached, so the next call tries the file again.
    if (!QPixmapCache::find(key, &pixmap) && pixmap.load(path)) {
        pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, pixmap);
    }
    setPixmap(pixmap);
    setFixedSize(size);
}

void IconButton::mousePressEvent(QMouseEvent* event) {
    // Accepting the left press brings the matching release here; other buttons are passed to the
    // parent.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void IconButton::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Dragging off the button before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Clicked();
}

}  // namespace kd
