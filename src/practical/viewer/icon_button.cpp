#include "practical/viewer/icon_button.h"

#include "common/exam_files.h"
#include "common/program_folder.h"

#include <QMouseEvent>
#include <QPixmap>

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
    QPixmap pixmap(ProgramPath(ImagePath(file)));
    if (!pixmap.isNull())
        pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    setPixmap(pixmap);
    setFixedSize(size);
}

void IconButton::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton);
}

void IconButton::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Clicked();
}

}  // namespace kd
