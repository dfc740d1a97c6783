/*
 * Checks and builds dates as fixed-width text, without any locale. LastDayOfMonth relies on the
 * other two functions: it pads each candidate day to two digits and lets IsValidDate judge the
 * result.
 */
#include "common/dates.h"

#include <QDate>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Value of text[from, from + length), all ASCII digits, or -1.
int DigitsValue(const QString& text, qsizetype from, qsizetype length) {
    // No bounds check here: the caller must make sure that the range lies within the text.
    int value = 0;
    for (qsizetype i = from; i < from + length; ++i) {
        if (!IsAsciiDigit(text.at(i)))
            return -1;
        value = value * 10 + text.at(i).digitValue();
    }
    return value;
}

}  // namespace

bool IsValidDate(const QString& text) {
    // The length is tested first, because the indexed reads here and in DigitsValue need all ten
    // characters.
    if (text.size() != 10 || text.at(4) != u'/' || text.at(7) != u'/')
        return false;
    const int year = DigitsValue(text, 0, 4);
    const int month = DigitsValue(text, 5, 2);
    const int day = DigitsValue(text, 8, 2);
    // DigitsValue's -1 is caught here, and year 0000 is refused too.
    return year > 0 && month >= 0 && day >= 0 && QDate::isValid(year, month, day);
}

QString LastDayOfMonth(const QString& yearMonth) {
    // Counting down makes the first valid day the last of the month: for "2023/02" the days 31, 30
    // and 29 fail and 28 is returned. A malformed yearMonth fails for every day.
    for (int day = 31; day >= 20; --day) {
        const QString date = yearMonth + u'/' + DigitsZeroPadded(QString::number(day), 2);
        if (IsValidDate(date))
            return date;
    }
    return u"0000/00/00"_s;
}

QString DigitsZeroPadded(const QString& text, int width) {
    // Filled from the right, so surplus digits on the left are dropped ("12345", 3 → "345"). A
    // negative width gives an empty text.
    QString result(qMax(width, 0), u'0');
    qsizetype position = result.size() - 1;
    for (qsizetype i = text.size() - 1; i >= 0 && position >= 0; --i) {
        if (IsAsciiDigit(text.at(i)))
            result[position--] = text.at(i);
    }
    return result;
}

}  // namespace kd
