/*
 * Reads the text once from left to right: spaces, sign, base mark, digits. A character out of
 * place rejects the whole text. The magnitude is gathered unsigned in 64 bits, so the range is
 * checked before narrowing.
 */
#include "common/integer_text.h"

namespace kd {
namespace {

// 2147483648, one more than the largest qint32 and the magnitude of the smallest.
constexpr qint64 kInt32Limit = qint64(1) << 31;

// ASCII digits only: full-width ones do not count.
int DigitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9') {
        value = u - u'0';
    } else if (u >= u'a' && u <= u'f') {
        value = u - u'a' + 10;
    } else if (u >= u'A' && u <= u'F') {
        value = u - u'A' + 10;
    }
    // In base 10 this rejects the letters, whose values start at 10.
    return value < base ? value : -1;
}

bool IsHexMark(QChar c) {
    return c == u'x' || c == u'X';
}

}  // namespace

std::optional<qint32> TextToInt32(const QString& text) {
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < size && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    int base = 10;
    if (i < size && (text.at(i) == u'$' || IsHexMark(text.at(i)))) {
        base = 16;
        ++i;
    } else if (i + 1 < size && text.at(i) == u'0' && IsHexMark(text.at(i + 1))) {
        base = 16;
        i += 2;
    }
    // Rejects texts without digits, such as "", "-" or "0x".
    if (i == size)
        return std::nullopt;
    qint64 magnitude = 0;
    for (; i < size; ++i) {
        const int digit = DigitValue(text.at(i), base);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checking after each digit keeps long texts from overflowing the 64 bits.
        if (magnitude > kInt32Limit)
            return std::nullopt;
    }
    const qint64 value = negative ? -magnitude : magnitude;
    // The loop lets 2147483648 through for the negative case; without a minus it is out of range.
    if (value >= kInt32Limit)
        return std::nullopt;
    return static_cast<qint32>(value);
}

}  // namespace kd
