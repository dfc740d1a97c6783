/*
 * Keys white out of pictures and loads title images, giving a null image when the path is no
 * regular file.
 */
#include "common/white_key.h"

#include "common/image_file.h"

#include <QFileInfo>

namespace kd {

QImage WhiteTransparent(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask leaves out alpha, so white of whatever opacity matches; 0xFFFFFE stays.
            if ((line[x] & RGB_MASK) == RGB_MASK)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

QImage TitleImage(TitleImageKind kind) {
    const QString path = TitleImagePath(kind);
    return QFileInfo(path).isFile() ? ReadImageFile(path) : QImage();
}

}  // namespace kd
