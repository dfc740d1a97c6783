// Digit truncation and rounding of measured values (times, sizes, ratios).
#pragma once

namespace kd {

// x truncated towards zero to `decimals` places; a scaled value whose 15-significant-digit text has
// no fraction is taken as that whole number, so 2.9999999999999996 truncates to 3.
double TruncateDigits(int decimals, double x);

// Halves away from zero: RoundHalfUp(0, -2.5) = -3.
double RoundHalfUp(int decimals, double x);

// Up by 0.99999 for values ≥ 0 (a fraction below 0.00001 is not rounded up), down by 0.9 below 0.
double RoundUp(int decimals, double x);

// Nearest integer, halves to even (the display-scaling and centring rule).
int RoundHalfToEven(double x);

// Designed sizes are for 96 pixels per inch: round(designed × dpi / 96), halves to even.
int ScaleForDpi(int designed, int dpi);

}  // namespace kd
