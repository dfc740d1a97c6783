// The pictures below system/Image/ that the screens draw, and which screen draws each.
#pragma once

#include <QList>
#include <QString>

namespace kd {

struct ScreenImage {
    QString File;    // below system/Image/
    QString UsedBy;  // the screen and control, for the operator
};

// Every picture the program's screens draw for an exam with knowledge parts, practical parts or
// both; the title images, which system.ini names, are not among them.
QList<ScreenImage> ScreenImages(bool knowledge, bool practical);

}  // namespace kd
