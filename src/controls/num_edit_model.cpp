/*
 * Edits a number as text and keeps a fixed-point value beside it. Each key handler first builds
 * the new text, then passes the number it reads as to SetValue, which leaves a text alone if it
 * already reads as that value. This order lets unfinished input such as "-" or "1.0" survive while
 * the user types. Parsing and formatting are free functions without state, and the Outcome tells
 * the caller whether to beep and to report a change.
 */
#include "controls/num_edit_model.h"

#include <limits>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr quint64 kMaxMagnitude = std::numeric_limits<qint64>::max();
constexpr int kScaleDigits = 4;

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

quint64 PowerOfTen(int exponent) {
    quint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

}  // namespace

// "-1,234.5" loses its comma and sign, splits into 1234 and "5", and gives 1234 * 10000 + 5000 =
// 12345000, returned as -12345000.
std::optional<qint64> ParseNumEditText(const QString& text) {
    QString s = text;
    s.remove(u',');
    const bool negative = s.startsWith(u'-');
    if (negative)
        s.remove(0, 1);
    const qsizetype point = s.indexOf(u'.');
    const QString integerPart = point < 0 ? s : s.left(point);
    const QString decimalPart = point < 0 ? QString() : s.mid(point + 1);
    if (decimalPart.size() > kScaleDigits)
        return std::nullopt;

    quint64 integer = 0;
    for (QChar c : integerPart) {
        if (!IsDigit(c))
            return std::nullopt;
        integer = integer * 10 + (c.unicode() - u'0');
        // Checked after each digit, so integer stays at or below 922337203685477 and neither the
        // next step nor the scaling below can overflow 64 bits.
        if (integer > kMaxMagnitude / kNumEditScale)
            return std::nullopt;
    }
    quint64 fraction = 0;
    for (int i = 0; i < kScaleDigits; ++i) {
        const QChar c = i < decimalPart.size() ? decimalPart[i] : u'0';
        if (!IsDigit(c))
            return std::nullopt;
        fraction = fraction * 10 + (c.unicode() - u'0');
    }
    const quint64 magnitude = integer * kNumEditScale + fraction;
    // Still needed at the very top of the range: 922337203685477.5807 fits, .5808 does not.
    if (magnitude > kMaxMagnitude)
        return std::nullopt;
    const qint64 value = static_cast<qint64>(magnitude);
    return negative ? -value : value;
}

QString GroupThousands(const QString& integerPart) {
    const bool negative = integerPart.startsWith(u'-');
    const QString digits = negative ? integerPart.mid(1) : integerPart;
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: "1234567" gets one before
        // index 1 and one before index 4.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u',';
        grouped += digits[i];
    }
    return negative ? u'-' + grouped : grouped;
}

QString FormatNumEditValue(qint64 value, int fixDecimal, bool putAComma, bool zeroDisplay) {
    // The magnitude of the smallest value does not fit in a signed count.
    const quint64 magnitude =
        value < 0 ? quint64(0) - static_cast<quint64>(value) : static_cast<quint64>(value);
    // With fixDecimal 2 the unit is 100: 12345 rounds to 123 and reads "1.23", 12350 rounds to 124
    // and reads "1.24". fixDecimal must stay within 0 to 3, because at 4 the unit is 1, its half
    // is 0 and the test below would raise every value by one.
    const quint64 unit = PowerOfTen(kScaleDigits - fixDecimal);
    const quint64 rounded = magnitude / unit + (magnitude % unit >= unit / 2 ? 1 : 0);
    const quint64 decimalUnit = PowerOfTen(fixDecimal);
    const quint64 integer = rounded / decimalUnit;
    const quint64 decimals = rounded % decimalUnit;

    QString text;
    if (integer != 0 || zeroDisplay) {
        text = QString::number(integer);
        if (putAComma)
            text = GroupThousands(text);
    }
    if (fixDecimal > 0) {
        // Padded on the left, so that 5 hundredths read ".05" and not ".5".
        QString decimalText = QString::number(decimals).rightJustified(fixDecimal, u'0');
        if (!zeroDisplay) {
            while (decimalText.endsWith(u'0'))
                decimalText.chop(1);
        }
        if (!decimalText.isEmpty())
            text += u'.' + decimalText;
    }
    // The sign depends on the rounded number, so a small negative value that rounds to nothing
    // does not show as "-0".
    if (value < 0 && rounded != 0)
        text.prepend(u'-');
    return text;
}

void NumEditModel::SetMaxDegits(int maxDegits) {
    if (maxDegits >= 1 && maxDegits <= 17)
        maxDegits_ = maxDegits;
}

void NumEditModel::SetFixDecimal(int fixDecimal) {
    if (fixDecimal >= 0 && fixDecimal <= 3)
        fixDecimal_ = fixDecimal;
}

QString NumEditModel::Grouped(const QString& integerPart) const {
    return putAComma_ ? GroupThousands(integerPart) : integerPart;
}

NumEditModel::Outcome NumEditModel::SetValue(qint64 value) {
    const std::optional<qint64> shown = ParseNumEditText(text_);
    // An empty text also parses as 0, so it is tested on its own; otherwise a zero would not
    // appear when ZeroDisplay asks for it.
    if (text_.isEmpty() || shown != value) {
        text_ = FormatNumEditValue(value, fixDecimal_, putAComma_, zeroDisplay_);
    }
    value_ = value;
    return {false, true};
}

NumEditModel::Outcome NumEditModel::TypeCharacter(QChar character, bool hasSelection,
                                                  bool readOnly) {
    if (readOnly)
        return {};
    const bool digit = IsDigit(character);
    if (!digit && character != u'-' && character != u'.')
        return {};
    bool cleared = false;
    // Even a partial selection clears the whole number. This happens before the key is judged, so
    // a key that is then refused leaves the edit empty, and cleared makes sure the change is still
    // reported.
    if (hasSelection) {
        cleared = !text_.isEmpty() || value_ != 0;
        text_.clear();
        value_ = 0;
    }
    Outcome outcome = digit ? TypeDigit(character) : character == u'-' ? TypeMinus() : TypePoint();
    outcome.Changed = outcome.Changed || cleared;
    return outcome;
}

NumEditModel::Outcome NumEditModel::TypeDigit(QChar digit) {
    QString s = text_;
    s.remove(u',');
    QString sign;
    if (s.contains(u'-')) {
        sign = u"-"_s;
        s.remove(0, 1);
    }
    // A lone zero gives way to the new digit: "0" and 5 make "5", "-0" and 5 make "-5".
    if (s == u"0"_s)
        s.clear();
    const qsizetype point = s.indexOf(u'.');
    const QString integerPart = point < 0 ? s + digit : s.left(point);
    const QString decimalPart = point < 0 ? QString() : s.mid(point + 1) + digit;
    // Both limits count digits only, as sign and commas are already off. Once there is a point,
    // new digits go to the decimals.
    if (integerPart.size() > maxDegits_ || decimalPart.size() > fixDecimal_)
        return {true, false};
    // Past the value's range the digit is refused like one past MaxDegits.
    const std::optional<qint64> value = ParseNumEditText(sign + integerPart + u'.' + decimalPart);
    if (!value)
        return {true, false};
    // Stored before SetValue, which then finds a matching text and keeps a typed "1.0" from
    // shrinking to "1".
    text_ = sign + Grouped(integerPart) + (point < 0 ? QString() : u'.' + decimalPart);
    return SetValue(*value);
}

NumEditModel::Outcome NumEditModel::TypePoint() {
    if (fixDecimal_ == 0)
        return {true, false};
    const QString before = text_;
    // A point typed first gets a zero in front: "" becomes "0." and "-" becomes "-0.". The value
    // is not touched.
    if (text_.isEmpty()) {
        text_ = u"0"_s;
    } else if (text_ == u"-"_s) {
        text_ = u"-0"_s;
    }
    if (text_.contains(u'.'))
        return {true, text_ != before};
    text_ += u'.';
    return {false, true};
}

NumEditModel::Outcome NumEditModel::TypeMinus() {
    // The smallest value has no positive counterpart.
    if (!canNegative_ || value_ == std::numeric_limits<qint64>::min())
        return {true, false};
    const qsizetype minus = text_.indexOf(u'-');
    // The minus key toggles the sign wherever it is typed. On an empty text it leaves "-", which
    // reads as 0 and so stays.
    text_ = minus >= 0 ? text_.mid(minus + 1, 99) : u'-' + text_;
    return SetValue(-value_);
}

NumEditModel::Outcome NumEditModel::Backspace(bool readOnly) {
    if (readOnly)
        return {};
    if (text_.size() == 1) {
        text_ = zeroDisplay_ ? u"0"_s : QString();
    } else {
        QString s = text_;
        s.remove(u',');
        const qsizetype point = s.indexOf(u'.');
        // The last character goes and the integer part is grouped anew: "1,234.5" becomes
        // "1,234.", then "1,234", then "123".
        if (point >= 0 && point != s.size() - 1) {
            s.chop(1);
            text_ = Grouped(s.left(point)) + s.mid(point);
        } else {
            s.chop(1);
            text_ = Grouped(s);
        }
    }
    const bool noNumber = text_.isEmpty() || text_ == u"-"_s;
    // The value is read back from the text, so decimals that were rounded away for display are
    // lost: 1.2345 shown as "1.23" becomes 1.2.
    return SetValue(noNumber ? 0 : ParseNumEditText(text_).value_or(0));
}

NumEditModel::Outcome NumEditModel::FocusLost() {
    if (fixDecimal_ == 0 || text_.isEmpty())
        return {};
    const QString before = text_;
    if (!text_.contains(u'.'))
        text_ += u'.';
    // With three places "1.5" becomes "1.500"; longer decimals are not cut.
    while (text_.size() - text_.indexOf(u'.') - 1 < fixDecimal_)
        text_ += u'0';
    return {false, text_ != before};
}

}  // namespace kd
