// Editing model of the numeric edit: keys in; text, value and beep out. All editing happens at
// the end of the text.
#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace kd {

// The value is a fixed-point number with four decimal places: a count of ten-thousandths.
inline constexpr qint64 kNumEditScale = 10000;

// The text without "," read as a decimal number ("", "-", "." and "-." read as 0); nothing when
// it does not fit in the value's range (at most 9223372036854775807 ten-thousandths either way).
std::optional<qint64> ParseNumEditText(const QString& text);

// "," after every three digits from the right; a leading "-" is left alone.
QString GroupThousands(const QString& integerPart);

// The value as the edit shows it: thousands grouped with putAComma, decimals rounded half away
// from zero to fixDecimal places; ZeroDisplay keeps a zero integer part and trailing zeros,
// without it 0 is an empty text and 0.5 reads ".5".
QString FormatNumEditValue(qint64 value, int fixDecimal, bool putAComma, bool zeroDisplay);

class NumEditModel {
public:
    struct Outcome {
        bool Beep = false;
        bool Changed = false;  // the text or the value was set: the edit reports a change
    };

    QString Text() const { return text_; }
    qint64 Value() const { return value_; }

    int MaxDegits() const { return maxDegits_; }
    // Only 1 … 17 is taken; anything else leaves the old value.
    void SetMaxDegits(int maxDegits);
    int FixDecimal() const { return fixDecimal_; }
    // Only 0 … 3 is taken; anything else leaves the old value.
    void SetFixDecimal(int fixDecimal);
    bool PutAComma() const { return putAComma_; }
    void SetPutAComma(bool putAComma) { putAComma_ = putAComma; }
    bool CanNegative() const { return canNegative_; }
    void SetCanNegative(bool canNegative) { canNegative_ = canNegative; }
    bool ZeroDisplay() const { return zeroDisplay_; }
    void SetZeroDisplay(bool zeroDisplay) { zeroDisplay_ = zeroDisplay; }

    // Reformats the text unless it already reads as this value.
    Outcome SetValue(qint64 value);
    // A character key; the edit never inserts characters itself.
    Outcome TypeCharacter(QChar character, bool hasSelection, bool readOnly);
    Outcome Backspace(bool readOnly);
    // Pads the decimals to FixDecimal places; the value stays.
    Outcome FocusLost();

private:
    Outcome TypeDigit(QChar digit);
    Outcome TypePoint();
    Outcome TypeMinus();
    QString Grouped(const QString& integerPart) const;

    QString text_;
    qint64 value_ = 0;
    int maxDegits_ = 9;
    int fixDecimal_ = 0;
    bool putAComma_ = true;
    bool canNegative_ = true;
    bool zeroDisplay_ = false;
};

}  // namespace kd
