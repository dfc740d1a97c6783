#include "common/image_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// One pixel, GIF89a with a two-colour table; its only pixel is the first colour, red.
const QByteArray kRedGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
    ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    34);

QImage Picture(const QColor& colour) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage RedPicture() {
    return Picture(QColor(255, 0, 0));
}

const QColor kBlue(0, 0, 255);

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(ReadImageFile, TheContentDecidesWhateverTheSuffix) {
    struct Row {
        const char* name;
        QString fileName;
        const char* savedAs;  // written by the toolkit in this format, else `bytes`
        QByteArray bytes;
        QSize size;  // empty: unreadable
    };
    const Row rows[] = {
        {"PNG named .png", u"a.png"_s, "PNG", {}, {3, 2}},
        {"BMP named .BMP", u"b.BMP"_s, "BMP", {}, {3, 2}},
        {"JPEG named .jpg", u"c.jpg"_s, "JPEG", {}, {3, 2}},
        {"GIF named .png", u"d.png"_s, nullptr, kRedGif, {1, 1}},
        {"BMP named .png", u"e.png"_s, "BMP", {}, {3, 2}},
        {"text named .bmp", u"f.bmp"_s, nullptr, "not a picture", {}},
        {"missing .png", u"g.png"_s, nullptr, {}, {}},
    };
    QTemporaryDir dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(row.fileName);
        if (row.savedAs)
            ASSERT_TRUE(RedPicture().save(path, row.savedAs));
        else if (!row.bytes.isEmpty())
            WriteBytes(path, row.bytes);
        const QImage image = ReadImageFile(path);
        if (row.size.isEmpty()) {
            EXPECT_TRUE(image.isNull());
            continue;
        }
        ASSERT_EQ(image.size(), row.size);
        const QColor pixel = image.pixelColor(0, 0);
        EXPECT_GT(pixel.red(), 240);
        EXPECT_LT(pixel.green(), 16);
        EXPECT_LT(pixel.blue(), 16);
    }
}

// Pictures are preloaded at the start and their files could be replaced before a picture is
// first used: what was read is handed out once, later reads see the file as it is.
TEST(PreloadImageFiles, EachPictureIsHandedOutOnceAndWhatIsLeftCanBeDropped) {
    QTemporaryDir dir;
    const QString used = dir.filePath(u"used.png"_s);
    const QString unused = dir.filePath(u"unused.png"_s);
    const QString missing = dir.filePath(u"missing.png"_s);
    ASSERT_TRUE(RedPicture().save(used, "PNG"));
    ASSERT_TRUE(RedPicture().save(unused, "PNG"));
    PreloadImageFiles({used, unused, missing});
    // Waits for the preloading thread.
    EXPECT_EQ(ReadImageFile(used).pixelColor(0, 0), QColor(255, 0, 0));
    for (const QString& path : {used, unused, missing})
        ASSERT_TRUE(Picture(kBlue).save(path, "PNG"));

    EXPECT_EQ(ReadImageFile(used).pixelColor(0, 0), kBlue);
    EXPECT_EQ(ReadImageFile(missing).pixelColor(0, 0), kBlue);
    DropPreloadedImageFiles();
    EXPECT_EQ(ReadImageFile(unused).pixelColor(0, 0), kBlue);
}

}  // namespace
}  // namespace kd
