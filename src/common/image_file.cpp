#include "common/image_file.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace kd {
namespace {

QHash<QString, QImage>& Preloaded() {
    static QHash<QString, QImage> images;
    return images;
}

QImage DecodeImageFile(const QString& path) {
    // Built into the window toolkit; asking every decoder plugin whether it takes a format loads
    // all of them, which costs more than reading a header picture.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix == "png" || suffix == "bmp") {
        QImageReader reader(path, suffix);
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            return image;
    }
    // The content decides, as for any other file.
    return QImage(path);
}

}  // namespace

QImage ReadImageFile(const QString& path) {
    if (Preloaded().contains(path))
        return Preloaded().take(path);
    return DecodeImageFile(path);
}

void PreloadImageFiles(const QStringList& paths) {
    for (const QString& path : paths) {
        QImage image = DecodeImageFile(path);
        if (!image.isNull())
            Preloaded().insert(path, std::move(image));
    }
}

void DropPreloadedImageFiles() {
    Preloaded().clear();
}

}  // namespace kd
