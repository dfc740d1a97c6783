// Numbers as they stand in an INI file and what the program reads from them, for the tests of
// every place that reads such a number. The file drops blanks around a value unless it is quoted.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kd {

struct IntegerText {
    const char* Name;
    QString Text;
    // None: the text is no number, the reader's default applies.
    std::optional<int> Value;
};

inline QList<IntegerText> IntegerTexts() {
    using namespace Qt::StringLiterals;
    return {
        {"decimal", u"12"_s, 12},
        {"blanks around, dropped by the file", u" 3 "_s, 3},
        {"quoted leading blanks", u"\"  3\""_s, 3},
        {"quoted trailing blank", u"\"3 \""_s, std::nullopt},
        {"plus sign", u"+3"_s, 3},
        {"minus sign", u"-3"_s, -3},
        {"leading zero", u"03"_s, 3},
        {"dollar hexadecimal", u"$10"_s, 16},
        {"0x hexadecimal", u"0x10"_s, 16},
        {"full-width digits", u"１２"_s, std::nullopt},
        {"beyond 32 bits", u"2147483648"_s, std::nullopt},
        {"empty", QString(), std::nullopt},
    };
}

}  // namespace kd
