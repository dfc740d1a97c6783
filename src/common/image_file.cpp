#include "common/image_file.h"

#include <QFileInfo>
#include <QImageReader>

namespace kd {

QImage ReadImageFile(const QString& path) {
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

}  // namespace kd
