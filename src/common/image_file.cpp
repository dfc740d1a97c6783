#include "common/image_file.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <future>
#include <mutex>
#include <system_error>

namespace kd {
namespace {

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

using Pictures = QHash<QString, QImage>;

Pictures DecodeImageFiles(const QStringList& paths) {
    Pictures pictures;
    for (const QString& path : paths) {
        QImage image = DecodeImageFile(path);
        if (!image.isNull())
            pictures.insert(path, std::move(image));
    }
    return pictures;
}

struct Preload {
    std::mutex Lock;
    QStringList Paths;              // being read
    std::future<Pictures> Reading;  // the thread's result, until it is taken
    Pictures Ready;
};

Preload& ThePreload() {
    // Its end waits for a reading still under way.
    static Preload preload;
    return preload;
}

// Under the preload's lock.
void TakeRead(Preload& preload) {
    if (!preload.Reading.valid())
        return;
    preload.Ready.insert(preload.Reading.get());
    preload.Paths.clear();
}

}  // namespace

QImage ReadImageFile(const QString& path) {
    Preload& preload = ThePreload();
    {
        const std::lock_guard lock(preload.Lock);
        if (preload.Paths.contains(path))
            TakeRead(preload);
        if (preload.Ready.contains(path))
            return preload.Ready.take(path);
    }
    return DecodeImageFile(path);
}

void PreloadImageFiles(const QStringList& paths) {
    Preload& preload = ThePreload();
    const std::lock_guard lock(preload.Lock);
    TakeRead(preload);
    try {
        preload.Reading = std::async(std::launch::async, DecodeImageFiles, paths);
        preload.Paths = paths;
    } catch (const std::system_error&) {
        // Without a thread the pictures are read when they are asked for.
    }
}

void DropPreloadedImageFiles() {
    Preload& preload = ThePreload();
    const std::lock_guard lock(preload.Lock);
    TakeRead(preload);
    preload.Ready.clear();
}

}  // namespace kd
