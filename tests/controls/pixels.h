// Pixel helpers of the control tests: grabbed images and the bounds of what a colour covers.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name().toStdString();
}
QT_END_NAMESPACE

namespace kd::test {

inline QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor PixelAt(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// The smallest rectangle holding every pixel for which `take` holds; empty when none does.
inline QRect BoundsOf(const QImage& image, const std::function<bool(QColor)>& take) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (take(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

inline int CountOf(const QImage& image, const std::function<bool(QColor)>& take) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += take(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

inline std::function<bool(QColor)> Is(QColor wanted) {
    return [wanted](QColor color) { return color.rgb() == wanted.rgb(); };
}

// Within `tolerance` in every component: text edges are blended with what lies below.
inline std::function<bool(QColor)> Near(QColor wanted, int tolerance) {
    return [wanted, tolerance](QColor color) {
        return std::abs(color.red() - wanted.red()) <= tolerance &&
               std::abs(color.green() - wanted.green()) <= tolerance &&
               std::abs(color.blue() - wanted.blue()) <= tolerance;
    };
}

}  // namespace kd::test
