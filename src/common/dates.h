// Calendar texts of the examinee page, independent of the system's date settings.
#pragma once

#include <QString>

namespace kd {

// True for a valid calendar date written "YYYY/MM/DD".
bool IsValidDate(const QString& text);

// "YYYY/MM" → the month's last day "YYYY/MM/DD"; "0000/00/00" when no day 20 … 31 is valid.
QString LastDayOfMonth(const QString& yearMonth);

// The digits of text right-aligned in width places of "0"; other characters are skipped
// ("1a2", 3 → "012").
QString DigitsZeroPadded(const QString& text, int width);

}  // namespace kd
