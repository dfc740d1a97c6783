// Reading the exam package's pictures from their files.
#pragma once

#include <QImage>
#include <QString>

namespace kd {

// The picture of a PNG, BMP, JPEG or GIF file, whatever its suffix claims; null when it cannot
// be read. A PNG or BMP file named so is read without loading the decoders of other formats.
QImage ReadImageFile(const QString& path);

}  // namespace kd
