/*
 * Tells whether a picture can be used by decoding it in full, not just by its name or header, and
 * returns the first problem met as text.
 */
#include "picture_check.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace kd {
using namespace Qt::StringLiterals;

QString PictureProblem(const QString& fullPath) {
    const QFileInfo info(fullPath);
    if (!info.exists())
        return u"missing"_s;
    if (!info.isFile())
        return u"not a file"_s;
    QImageReader reader(fullPath);
    const QImage image = reader.read();
    if (image.isNull())
        return u"not a picture that decodes (%1)"_s.arg(reader.errorString());
    return QString();
}

}  // namespace kd
