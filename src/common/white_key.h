// White as the see-through colour of the exam package's pictures.
#pragma once

#include <QImage>

namespace kd {

// The image with every pure white pixel fully transparent; keyed before any scaling, so that the
// edges blend into what lies behind.
QImage WhiteTransparent(const QImage& source);

}  // namespace kd
