/*
 * Rounds by scaling with a power of ten, cutting the fraction and scaling back.
 */
#include "common/rounding.h"

#include <QString>

#include <cmath>

namespace kd {
namespace {

double Scale(int decimals) {
    return std::pow(10.0, decimals);
}

// Fifteen digits hide binary noise: 0.29 * 100 is slightly below 29 but prints as "29", so it is
// rounded to 29 instead of cut to 28.
bool PrintsWithFraction(double v) {
    return QString::number(v, 'g', 15).contains(u'.');
}

}  // namespace

double TruncateDigits(int decimals, double x) {
    const double c = Scale(decimals);
    const double v = x * c;
    const double r = PrintsWithFraction(v) ? std::trunc(v) : std::nearbyint(v);
    return r / c;
}

double RoundHalfUp(int decimals, double x) {
    const double c = Scale(decimals);
    const double v = x * c;
    return TruncateDigits(0, v >= 0 ? v + 0.5 : v - 0.5) / c;
}

double RoundUp(int decimals, double x) {
    const double c = Scale(decimals);
    const double v = x * c;
    // 2.1 becomes 3.09999 and is cut to 3, while 2 becomes 2.99999 and stays 2.
    return TruncateDigits(0, v >= 0 ? v + 0.99999 : v - 0.9) / c;
}

int RoundHalfToEven(double x) {
    const double lower = std::floor(x);
    const double fraction = x - lower;
    if (fraction > 0.5)
        return static_cast<int>(lower) + 1;
    if (fraction < 0.5)
        return static_cast<int>(lower);
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1);
}

int ScaleForDpi(int designed, int dpi) {
    return RoundHalfToEven(designed * double(dpi) / 96.0);
}

}  // namespace kd
