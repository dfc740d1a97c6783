// The exam package's pictures: white as their see-through colour, and the title images.
#pragma once

#include "common/exam_files.h"

#include <QImage>

namespace kd {

// The image with every pure white pixel fully transparent; keyed before any scaling, so that the
// edges blend into what lies behind.
QImage WhiteTransparent(const QImage& source);

// The title image of that kind; null when system.ini names none, or it is missing or unreadable,
// so that the title is shown as text.
QImage TitleImage(TitleImageKind kind);

}  // namespace kd
