// Reading the exam package's pictures from their files.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace kd {

// The picture of a PNG, BMP, JPEG or GIF file, whatever its suffix claims; null when it cannot
// be read. A PNG or BMP file named so is read without loading the decoders of other formats.
// A picture preloaded from that path is handed out once instead.
QImage ReadImageFile(const QString& path);

// Starts reading pictures ahead of their use, on a thread of its own; each is handed out by the
// first ReadImageFile of its path, which waits for the reading when it is not over yet.
void PreloadImageFiles(const QStringList& paths);
// Drops the preloaded pictures nobody asked for.
void DropPreloadedImageFiles();

}  // namespace kd
