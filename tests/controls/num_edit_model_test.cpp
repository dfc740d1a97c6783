/*
 * Tests a number edit without its widget: keys go into a NumEditModel, which holds a text and a
 * value and answers with an Outcome of Changed and Beep. The value is a qint64 in units of
 * 1/10000, so 1.5 is 15000. Text and value are not one to one: "1." and "1" have the same value,
 * and a lone minus counts as 0. MakeModel applies the settings before Type plays a string of keys;
 * the free functions for formatting, grouping and parsing are checked by themselves at the end.
 */
#include "controls/num_edit_model.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <limits>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// The rows override single fields with designated initializers, which C++ requires in the order of
// declaration, so moving a field here can break them.
struct Settings {
    int MaxDegits = 9;
    int FixDecimal = 0;
    bool PutAComma = true;
    bool CanNegative = true;
    bool ZeroDisplay = false;
};

// Sets all five settings, so that a row does not depend on the model's own defaults. The numbers
// have to be in range, as the setters ignore others: 1 to 17 for MaxDegits, 0 to 3 for FixDecimal.
NumEditModel MakeModel(const Settings& settings) {
    NumEditModel model;
    model.SetMaxDegits(settings.MaxDegits);
    model.SetFixDecimal(settings.FixDecimal);
    model.SetPutAComma(settings.PutAComma);
    model.SetCanNegative(settings.CanNegative);
    model.SetZeroDisplay(settings.ZeroDisplay);
    return model;
}

struct Typed {
    QStringList Texts;  // after each key
    int Beeps = 0;
};

// Keys: characters as typed, "⌫" Backspace, "▮" the whole text selected for the next key,
// "↓" focus lost.
Typed Type(NumEditModel& model, const QString& keys) {
    Typed typed;
    bool selected = false;
    for (QChar key : keys) {
        NumEditModel::Outcome outcome;
        // Selecting is no key press and adds no text, so "12▮5" yields three texts for four
        // characters.
        if (key == u'▮') {
            selected = true;
            continue;
        }
        if (key == u'⌫') {
            outcome = model.Backspace(false);
        } else if (key == u'↓') {
            outcome = model.FocusLost();
        } else {
            // The last argument, like the one of Backspace, is the read-only state;
            // ReadOnlyIgnoresKeys covers the case of true.
            outcome = model.TypeCharacter(key, selected, false);
        }
        selected = false;
        typed.Beeps += outcome.Beep ? 1 : 0;
        typed.Texts << model.Text();
    }
    return typed;
}

TEST(NumEditModelTest, Typing) {
    struct Row {
        const char* name;
        Settings settings;
        QString keys;
        QStringList texts;  // after each key
        qint64 value;
        int beeps;
    };
    // A refused digit, point or minus beeps, while a character without a meaning here, such as a,
    // + or a space, is dropped silently; both repeat the text before them. In the first row the 4
    // would be a fourth digit: 123 stays, with one beep and the value 123 × 10000 = 1230000. A
    // leading 0 gives way to the next digit, and the commas are placed anew after a key. Padding
    // to FixDecimal waits until the focus leaves: only then does 1.5 become 1.50.
    const Row rows[] = {
        {"MaxDegits 3 refuses the fourth digit",
         {.MaxDegits = 3},
         u"1234"_s,
         {u"1"_s, u"12"_s, u"123"_s, u"123"_s},
         1230000,
         1},
        {"thousands grouping while typing",
         {},
         u"12345"_s,
         {u"1"_s, u"12"_s, u"123"_s, u"1,234"_s, u"12,345"_s},
         123450000,
         0},
        {"without grouping",
         {.PutAComma = false},
         u"12345"_s,
         {u"1"_s, u"12"_s, u"123"_s, u"1234"_s, u"12345"_s},
         123450000,
         0},
        {"no leading zero: 0 0", {}, u"00"_s, {u"0"_s, u"0"_s}, 0, 0},
        {"no leading zero: 0 5", {}, u"05"_s, {u"0"_s, u"5"_s}, 50000, 0},
        {"decimals and padding on focus loss",
         {.FixDecimal = 2},
         u"1.5↓"_s,
         {u"1"_s, u"1."_s, u"1.5"_s, u"1.50"_s},
         15000,
         0},
        {"a third decimal beeps",
         {.FixDecimal = 2},
         u"1.555"_s,
         {u"1"_s, u"1."_s, u"1.5"_s, u"1.55"_s, u"1.55"_s},
         15500,
         1},
        {"a point without decimals beeps", {}, u"1."_s, {u"1"_s, u"1"_s}, 10000, 1},
        {"a second point beeps", {.FixDecimal = 1}, u"1.."_s, {u"1"_s, u"1."_s, u"1."_s}, 10000, 1},
        {"a point first reads 0.", {.FixDecimal = 1}, u".5"_s, {u"0."_s, u"0.5"_s}, 5000, 0},
        {"minus toggles the sign", {}, u"12--"_s, {u"1"_s, u"12"_s, u"-12"_s, u"12"_s}, 120000, 0},
        {"minus first", {}, u"-5"_s, {u"-"_s, u"-5"_s}, -50000, 0},
        {"minus then point", {.FixDecimal = 1}, u"-.5"_s, {u"-"_s, u"-0."_s, u"-0.5"_s}, -5000, 0},
        {"minus refused", {.CanNegative = false}, u"1-"_s, {u"1"_s, u"1"_s}, 10000, 1},
        {"other characters are ignored",
         {},
         u"1a+ 2"_s,
         {u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"12"_s},
         120000,
         0},
        {"backspace regroups",
         {},
         u"1234⌫"_s,
         {u"1"_s, u"12"_s, u"123"_s, u"1,234"_s, u"123"_s},
         1230000,
         0},
        {"backspace removes a decimal, then the point",
         {.FixDecimal = 1},
         u"1.5⌫⌫"_s,
         {u"1"_s, u"1."_s, u"1.5"_s, u"1."_s, u"1"_s},
         10000,
         0},
        {"backspace keeps grouping before the point",
         {.FixDecimal = 2},
         u"1234.56⌫"_s,
         {u"1"_s, u"12"_s, u"123"_s, u"1,234"_s, u"1,234."_s, u"1,234.5"_s, u"1,234.56"_s,
          u"1,234.5"_s},
         12345000,
         0},
        {"backspace on a negative number",
         {},
         u"1234-⌫"_s,
         {u"1"_s, u"12"_s, u"123"_s, u"1,234"_s, u"-1,234"_s, u"-123"_s},
         -1230000,
         0},
        {"backspace of the last digit empties", {}, u"5⌫"_s, {u"5"_s, QString()}, 0, 0},
        {"backspace of the last digit shows 0",
         {.ZeroDisplay = true},
         u"5⌫"_s,
         {u"5"_s, u"0"_s},
         0,
         0},
        // Formatting 0 would show 0.00: the one character left becomes a bare 0.
        {"backspace of the last digit shows 0 without decimals",
         {.FixDecimal = 2, .ZeroDisplay = true},
         u"5⌫"_s,
         {u"5"_s, u"0"_s},
         0,
         0},
        {"backspace of a lone minus", {}, u"-⌫"_s, {u"-"_s, QString()}, 0, 0},
        {"a selection is replaced", {}, u"12▮5"_s, {u"1"_s, u"12"_s, u"5"_s}, 50000, 0},
        {"a selection is replaced by a minus", {}, u"12▮-"_s, {u"1"_s, u"12"_s, u"-"_s}, 0, 0},
        {"focus loss leaves an empty text", {.FixDecimal = 2}, u"↓"_s, {QString()}, 0, 0},
        {"focus loss adds the point", {.FixDecimal = 3}, u"7↓"_s, {u"7"_s, u"7.000"_s}, 70000, 0},
        {"focus loss without decimals", {}, u"7↓"_s, {u"7"_s, u"7"_s}, 70000, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NumEditModel model = MakeModel(row.settings);
        const Typed typed = Type(model, row.keys);
        EXPECT_EQ(typed.Texts, row.texts);
        EXPECT_EQ(model.Value(), row.value);
        EXPECT_EQ(typed.Beeps, row.beeps);
    }
}

// Past the range of the value (922,337,203,685,477.5807) a digit is refused like one past
// MaxDegits.
TEST(NumEditModelTest, DigitsPastTheValueRangeAreRefused) {
    struct Row {
        const char* name;
        Settings settings;
        QString keys;
        QString text;
        qint64 value;
        int beeps;
    };
    // 9223372036854770 has 16 digits, within MaxDegits 17, but times 10000 it passes the qint64
    // range, so its last 0 is refused. Fifteen nines pass it as well and stop at fourteen.
    // Decimals do not count toward MaxDegits: 15 + 3 digits are accepted with 17. A fraction of
    // .581 would be 5810, above the 5807 of kMax; .580 is 5800, hence kMax − 7.
    const Row rows[] = {
        {"largest integer part",
         {.MaxDegits = 17},
         u"922337203685477"_s,
         u"922,337,203,685,477"_s,
         922337203685477 * kNumEditScale,
         0},
        {"one more digit",
         {.MaxDegits = 17},
         u"9223372036854770"_s,
         u"922,337,203,685,477"_s,
         922337203685477 * kNumEditScale,
         1},
        {"fifteen nines are already too many",
         {.MaxDegits = 15},
         u"999999999999999"_s,
         u"99,999,999,999,999"_s,
         99999999999999 * kNumEditScale,
         1},
        {"decimals up to the limit",
         {.MaxDegits = 17, .FixDecimal = 3},
         u"922337203685477.580"_s,
         u"922,337,203,685,477.580"_s,
         kMax - 7,
         0},
        {"decimals past the limit",
         {.MaxDegits = 17, .FixDecimal = 3},
         u"922337203685477.581"_s,
         u"922,337,203,685,477.58"_s,
         kMax - 7,
         1},
        {"the same on the negative side",
         {.MaxDegits = 17},
         u"-9223372036854770"_s,
         u"-922,337,203,685,477"_s,
         -922337203685477 * kNumEditScale,
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NumEditModel model = MakeModel(row.settings);
        const Typed typed = Type(model, row.keys);
        EXPECT_EQ(model.Text(), row.text);
        EXPECT_EQ(model.Value(), row.value);
        EXPECT_EQ(typed.Beeps, row.beeps);
    }
}

// A qint64 has one more negative value than positive ones: −kMin does not fit, so the sign cannot
// be toggled.
TEST(NumEditModelTest, MinusOnTheSmallestValueIsRefused) {
    NumEditModel model;
    model.SetValue(kMin);
    const NumEditModel::Outcome outcome = model.TypeCharacter(u'-', false, false);
    EXPECT_TRUE(outcome.Beep);
    EXPECT_EQ(model.Value(), kMin);
}

TEST(NumEditModelTest, SettingTheValue) {
    struct Row {
        const char* name;
        Settings settings;
        QString typed;  // before the value is set
        qint64 value;
        QString text;
    };
    // SetValue rewrites the text only when it stands for another number: "1." stays for 10000, and
    // a shown 0 stays for 0. A 0 set over 12 empties the edit unless ZeroDisplay is on.
    const Row rows[] = {
        {"formats a new value", {.FixDecimal = 2}, QString(), 12345000, u"1,234.5"_s},
        {"0 empties another number", {}, u"12"_s, 0, QString()},
        {"an edit showing 0 keeps it", {}, u"0"_s, 0, u"0"_s},
        {"the same value keeps what was typed", {.FixDecimal = 2}, u"1."_s, 10000, u"1."_s},
        {"0 with ZeroDisplay", {.ZeroDisplay = true}, u"12"_s, 0, u"0"_s},
        {"a different value replaces the text", {}, u"12"_s, -70000, u"-7"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NumEditModel model = MakeModel(row.settings);
        Type(model, row.typed);
        const NumEditModel::Outcome outcome = model.SetValue(row.value);
        EXPECT_EQ(model.Text(), row.text);
        EXPECT_EQ(model.Value(), row.value);
        // Changed is reported in every row, also where the text stays as it was typed.
        EXPECT_TRUE(outcome.Changed);
    }
}

// Read-only is an argument of the key calls and does not concern SetValue. Ignored keys are
// silent, unlike refused ones, which beep. The minus is sent with a selection, which on a writable
// edit would replace the whole text.
TEST(NumEditModelTest, ReadOnlyIgnoresKeys) {
    NumEditModel model;
    model.SetValue(120000);
    EXPECT_FALSE(model.TypeCharacter(u'5', false, true).Changed);
    EXPECT_FALSE(model.TypeCharacter(u'-', true, true).Changed);
    const NumEditModel::Outcome backspace = model.Backspace(true);
    EXPECT_FALSE(backspace.Changed);
    EXPECT_FALSE(backspace.Beep);
    EXPECT_EQ(model.Text(), u"12"_s);
    EXPECT_EQ(model.Value(), 120000);
}

// Beep and Changed are separate results: with MaxDegits 1 the second digit beeps, and Changed
// stays false because the edit is as it was before.
TEST(NumEditModelTest, RefusedKeysReportNoChange) {
    NumEditModel model;
    model.SetMaxDegits(1);
    Type(model, u"5"_s);
    const NumEditModel::Outcome outcome = model.TypeCharacter(u'6', false, false);
    EXPECT_TRUE(outcome.Beep);
    EXPECT_FALSE(outcome.Changed);
}

TEST(NumEditModelTest, OutOfRangeSettingsAreIgnored) {
    NumEditModel model;
    // A setting out of range is left alone and not clamped to the nearest limit: after 18,
    // MaxDegits is still 9 and not 17.
    for (int maxDegits : {0, 18, -1})
        model.SetMaxDegits(maxDegits);
    for (int fixDecimal : {4, -1})
        model.SetFixDecimal(fixDecimal);
    EXPECT_EQ(model.MaxDegits(), 9);
    EXPECT_EQ(model.FixDecimal(), 0);
    model.SetMaxDegits(17);
    model.SetFixDecimal(3);
    EXPECT_EQ(model.MaxDegits(), 17);
    EXPECT_EQ(model.FixDecimal(), 3);
}

TEST(NumEditModelTest, Formatting) {
    struct Row {
        const char* name;
        qint64 value;
        int fixDecimal;
        bool putAComma, zeroDisplay;
        QString expected;
    };
    // 12345 is 1.2345, a half at the third decimal, and becomes 1.235; 12344 becomes 1.234. A
    // value that rounds to 0 counts as zero: −4 is −0.0004 and shows neither minus nor digit.
    // Without zeroDisplay, trailing zeros, the zero before the point and a plain 0 are left out.
    // kMin is the edge case for the sign, as its absolute value does not fit a qint64.
    const Row rows[] = {
        {"trailing zeros dropped", 12345000, 2, true, false, u"1,234.5"_s},
        {"trailing zeros kept", 12345000, 2, true, true, u"1,234.50"_s},
        {"whole number keeps no point", 12340000, 2, true, false, u"1,234"_s},
        {"zero is empty", 0, 0, true, false, QString()},
        {"zero shown", 0, 0, true, true, u"0"_s},
        {"zero with decimals shown", 0, 2, true, true, u"0.00"_s},
        {"no zero before the point", 5000, 2, true, false, u".5"_s},
        {"negative grouped", -12345670000, 0, true, false, u"-1,234,567"_s},
        {"not grouped", 12345670000, 0, false, false, u"1234567"_s},
        {"half rounds away from zero", 12345, 3, true, false, u"1.235"_s},
        {"negative half rounds away from zero", -12345, 3, true, false, u"-1.235"_s},
        {"below half rounds down", 12344, 3, true, false, u"1.234"_s},
        {"rounded to nothing loses the sign", -4, 0, true, false, QString()},
        {"largest value", kMax, 3, true, false, u"922,337,203,685,477.581"_s},
        {"smallest value", kMin, 3, true, false, u"-922,337,203,685,477.581"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FormatNumEditValue(row.value, row.fixDecimal, row.putAComma, row.zeroDisplay),
                  row.expected);
    }
}

TEST(NumEditModelTest, Grouping) {
    struct Row {
        QString input, expected;
    };
    // Groups of three are counted from the right, and the minus is no digit: -123 gets no comma
    // after its sign.
    const Row rows[] = {
        {u"1234567"_s, u"1,234,567"_s}, {u"123"_s, u"123"_s},        {u"-123"_s, u"-123"_s},
        {u"-1234"_s, u"-1,234"_s},      {u"123456"_s, u"123,456"_s}, {QString(), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input.toStdString());
        EXPECT_EQ(GroupThousands(row.input), row.expected);
    }
}

TEST(NumEditModelTest, Parsing) {
    struct Row {
        QString text;
        std::optional<qint64> expected;
    };
    // Commas are skipped, and an empty text, a lone minus or a lone point reads as 0. nullopt
    // marks text that is no value, which 0 could not tell apart: a letter, a fifth decimal or a
    // number past the range. The fraction 5808 is one above that of kMax, and 9223372036854775
    // fits a qint64 until it is scaled by 10000.
    const Row rows[] = {
        {u"1,234.5"_s, 12345000},
        {u"-12"_s, -120000},
        {QString(), 0},
        {u"-"_s, 0},
        {u"."_s, 0},
        {u"-.5"_s, -5000},
        {u"922,337,203,685,477.5807"_s, kMax},
        {u"-922337203685477.5807"_s, -kMax},
        {u"922337203685477.5808"_s, std::nullopt},
        {u"9223372036854775"_s, std::nullopt},
        {u"1.23456"_s, std::nullopt},
        {u"12a"_s, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(ParseNumEditText(row.text), row.expected);
    }
}

}  // namespace
}  // namespace kd
