/*
 * Checks the conversion between bytes and text for CP932, UTF-8 and UTF-16, and the choice of
 * encoding from a byte-order mark. Tables of short samples cover the known edge cases, while one
 * exhaustive test compares CP932 decoding with iconv for two-byte sequences. The common rule is
 * that a broken sequence costs as little as possible: the bad part is replaced and the byte after
 * it is read on its own, so line ends survive.
 */
#include "common/text_codec.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <iconv.h>
#include <optional>

namespace kd {
namespace {

using namespace Qt::StringLiterals;

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

TEST(TextCodecTest, DecodesCp932AndReplacesInvalidSequences) {
    // A lead byte followed by something that cannot complete it becomes U+FFFD alone: 81 0A gives
    // U+FFFD and a line feed. The literal after \x80 is split because b is a hex digit and would
    // otherwise belong to the escape.
    const DecodeCase cases[] = {
        {"ascii", "key=value", u"key=value"_s},
        {"kanji", QByteArray::fromHex("8aee967b8fee95f1"), u"基本情報"_s},
        {"backslash as trail byte", QByteArray::fromHex("835c83748367"), u"ソフト"_s},
        {"bracket as trail byte", QByteArray::fromHex("5b8366815b835e5d"), u"[データ]"_s},
        {"half-width katakana", QByteArray::fromHex("b1"), u"ｱ"_s},
        {"byte that is no character",
         QByteArray("a\x80"
                    "b"),
         u"a\uFFFDb"_s},
        {"lead byte before line feed", QByteArray("\x81\nx"), u"\uFFFD\nx"_s},
        {"lead byte before carriage return", QByteArray("\x81\r\n"), u"\uFFFD\r\n"_s},
        {"lead byte at the end", QByteArray("a\x82"), u"a\uFFFD"_s},
        {"nul bytes", QByteArray("a\0b", 3), QStringView(u"a\0b", 3).toString()},
        {"empty", QByteArray(), QString()},
    };
    for (const DecodeCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DecodeCp932(row.bytes), row.text);
    }
}

// What the system converter makes of these bytes on their own: the one UTF-16 unit they stand
// for, or nothing.
std::optional<char16_t> ConvertedAlone(QByteArrayView bytes) {
    // The result is stored straight into a char16_t, so the target must have the byte order of the
    // host. Naming that order also keeps iconv from writing a byte-order mark, which would fill
    // the single unit.
    const iconv_t converter =
        iconv_open(Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-16LE" : "UTF-16BE", "CP932");
    // The caller cannot tell a converter that failed to open from bytes that do not convert.
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char16_t unit = 0;
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    char* out = reinterpret_cast<char*>(&unit);
    // There is room for one unit only, so input that yields more makes iconv fail instead of
    // returning part of the result.
    size_t outLeft = sizeof unit;
    const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != size_t(-1);
    iconv_close(converter);
    // Both counters must be zero: the whole input was used and exactly one unit was written.
    return converted && inLeft == 0 && outLeft == 0 ? std::make_optional(unit) : std::nullopt;
}

// Every byte pair that starts with a lead byte, against the converter pair by pair: a pair it
// takes is one character, any other is a replacement for the lead byte and the second byte read
// on its own.
TEST(TextCodecTest, EveryDoubleByteDecodesAsTheConverterDecodesItAlone) {
    // Counts the first bytes that went through the inner loop, so the test cannot pass by skipping
    // them all.
    int notSingle = 0;
    for (int first = 0; first < 256; ++first) {
        const char lead[] = {char(first)};
        if (ConvertedAlone(QByteArrayView(lead, 1)))
            continue;
        ++notSingle;
        for (int second = 0; second < 256; ++second) {
            const char pair[] = {char(first), char(second)};
            QString expected;
            if (const std::optional<char16_t> unit = ConvertedAlone(QByteArrayView(pair, 2))) {
                expected = QChar(*unit);
            } else {
                const std::optional<char16_t> alone = ConvertedAlone(QByteArrayView(pair + 1, 1));
                // Two characters are expected here, the replacement for the lead byte and then the
                // second byte, which is itself U+FFFD if it does not convert alone.
                expected = QString(QChar(u'\uFFFD')) + QChar(alone.value_or(u'\uFFFD'));
            }
            ASSERT_EQ(DecodeCp932(QByteArray(pair, 2)), expected)
                << "bytes " << std::hex << first << " " << second;
        }
    }
    // 0x81-0x9F and 0xE0-0xFC, and 0x80, 0xA0 and 0xFD-0xFF which CP932 leaves unassigned.
    EXPECT_GE(notSingle, 60);
}

struct EncodeCase {
    const char* name;
    QString text;
    QByteArray bytes;
};

TEST(TextCodecTest, EncodesCp932WithQuestionMarkForWhatItCannotHold) {
    const EncodeCase cases[] = {
        {"ascii", u"all=50"_s, "all=50"},
        {"kanji", u"正常終了"_s, QByteArray::fromHex("90b38fed8f4997b9")},
        {"full-width letter", u"Ａ"_s, QByteArray::fromHex("8260")},
        {"latin letter outside CP932", u"café"_s, "caf?"},
        {"character outside the BMP", u"a\U0001F600b"_s, "a?b"},
        {"lone surrogate", QString(QChar(0xD800)) + u'x', "?x"},
        {"high surrogate at the end", u"x"_s + QChar(0xD83D), "x?"},
    };
    for (const EncodeCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EncodeCp932(row.text), row.bytes);
    }
}

struct DetectCase {
    const char* name;
    QByteArray bytes;
    TextEncoding encoding;
};

TEST(TextCodecTest, DetectsEncodingFromByteOrderMark) {
    // QByteArray takes these literals up to the first NUL, so the UTF-16 rows hold FF FE 5B and FE
    // FF; detection rests on the mark alone. Two of the three UTF-8 mark bytes are not enough.
    const DetectCase cases[] = {
        {"utf-8 bom", "\xEF\xBB\xBF[s]", TextEncoding::Utf8Bom},
        {"utf-16le bom", "\xFF\xFE[\0", TextEncoding::Utf16LeBom},
        {"utf-16be bom", "\xFE\xFF\0[", TextEncoding::Utf16BeBom},
        {"incomplete utf-8 bom", "\xEF\xBB[s]", TextEncoding::Cp932},
        {"no bom", "[s]", TextEncoding::Cp932},
        {"empty", "", TextEncoding::Cp932},
    };
    for (const DetectCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DetectEncoding(row.bytes), row.encoding);
    }
}

TEST(TextCodecTest, Utf16RoundTripsInBothByteOrders) {
    const QString text = u"[値]\r\n"_s;
    const QByteArray little = QByteArray::fromHex("5b0024505d000d000a00");
    const QByteArray big = QByteArray::fromHex("005b5024005d000d000a");
    // The expected bytes start with the bracket: encoding adds no byte-order mark, even though the
    // encoding is named after one.
    EXPECT_EQ(EncodeText(text, TextEncoding::Utf16LeBom), little);
    EXPECT_EQ(EncodeText(text, TextEncoding::Utf16BeBom), big);
    EXPECT_EQ(DecodeText(little, TextEncoding::Utf16LeBom), text);
    EXPECT_EQ(DecodeText(big, TextEncoding::Utf16BeBom), text);
    // 41 00 is a complete unit, and the single 42 left over becomes U+FFFD instead of being
    // dropped.
    EXPECT_EQ(DecodeText(QByteArray::fromHex("410042"), TextEncoding::Utf16LeBom), u"A\uFFFD"_s);
}

// Lines are split on bytes, so a broken sequence must not swallow the line feed after it.
TEST(TextCodecTest, BrokenUtf8SequenceKeepsFollowingLineFeed) {
    // E3 81 lacks its third byte and C3 its second. How many replacement characters they give is
    // left open; only the line ends and the x right after the first one are checked.
    const QString text = DecodeText(QByteArray("\xE3\x81\nx\xC3\r\n"), TextEncoding::Utf8Bom);
    EXPECT_EQ(text.count(u'\n'), 2);
    EXPECT_EQ(text.count(u'\r'), 1);
    EXPECT_TRUE(text.endsWith(u"\r\n"));
    EXPECT_EQ(text.at(text.indexOf(u'\n') + 1), u'x');
}

}  // namespace
}  // namespace kd
