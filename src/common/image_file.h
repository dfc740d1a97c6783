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

// Reads pictures ahead of their use, while the program waits for something else; each is handed
// out by the first ReadImageFile of its path. The main thread's alone.
void PreloadImageFiles(const QStringList& paths);
// Drops the preloaded pictures nobody asked for.
void DropPreloadedImageFiles();

}  // namespace kd
