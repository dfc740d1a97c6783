/*
 * Pins down the INI rules on byte arrays in memory, with no file involved. The read tables look up
 * values, keys and section names; the write tables compare the complete content before and after,
 * so a stray change to another line fails too. Most rows are CP932, and rows with a byte-order
 * mark check that names are found and new text is written in the encoding of that mark. One
 * sample, kSetupIni, serves both reading and writing, so a change to it affects several tests.
 */
#include "common/ini_format.h"
#include "common/text_codec.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kd {
namespace {

using namespace Qt::StringLiterals;

// CP932 bytes of the names, as a Windows editor saves them.
const QByteArray kKihonJoho = QByteArray::fromHex("8aee967b8fee95f1");       // 基本情報
const QByteArray kBushuMeisho = QByteArray::fromHex("95948eed96bc8fcc");     // 部種名称
const QByteArray kChishikiShiken = QByteArray::fromHex("926d8eaf8e8e8cb1");  // 知識試験
const QByteArray kJitsugiShiken = QByteArray::fromHex("8ec08b5a8e8e8cb1");   // 実技試験
const QByteArray kShikenKubun = QByteArray::fromHex("8e8e8cb18be695aa");     // 試験区分
const QByteArray kSeijoShuryo = QByteArray::fromHex("90b38fed8f4997b9");     // 正常終了
const QByteArray kShikenJikan = QByteArray::fromHex("8e8e8cb18e9e8ad4");     // 試験時間
const QByteArray kGamenJoho = QByteArray::fromHex("89e696ca8fee95f1");       // 画面情報
const QByteArray kIchi = QByteArray::fromHex("88ca9275");                    // 位置
// The bytes are 83 66, 81 5B and 83 5E, so a parser that looks for '[' byte by byte would find one
// inside the second character.
const QByteArray kData = QByteArray::fromHex("8366815b835e");  // データ ('[' trail)
const QByteArray kSoft = QByteArray::fromHex("835c83748367");  // ソフト ('\' trail)
const QByteArray kHyoji = QByteArray::fromHex("955c8ea6");     // 表示

// Splits each UTF-16 unit into two bytes in the given order: 値 is U+5024 and becomes 24 50 in
// little endian, 50 24 in big endian. It adds no byte-order mark, so callers put one in front.
QByteArray Utf16(QStringView text, bool littleEndian) {
    QByteArray bytes;
    for (QChar unit : text) {
        const char low = static_cast<char>(unit.unicode() & 0xFF);
        const char high = static_cast<char>(unit.unicode() >> 8);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

const QByteArray kUtf8Bom = "\xEF\xBB\xBF";
const QByteArray kUtf16LeBom = "\xFF\xFE";
const QByteArray kUtf16BeBom = "\xFE\xFF";

// A part's setup.ini as the exam package ships it.
const QByteArray kSetupIni =
    "; part settings\r\n[" + kKihonJoho + "]\r\n" + kBushuMeisho + " = " + kChishikiShiken +
    "\r\n" + kShikenKubun + "\t=1\r\n" + kSeijoShuryo + "=\r\n\r\n[" + kShikenJikan +
    "]\r\nall=50\r\nadd= 15 \t\r\n;now=9\r\nnow=\"3\"\r\nnow=4\r\n[" + kGamenJoho + "]\r\n" +
    kIchi + "=1\r\n[" + kKihonJoho + "]\r\n" + kBushuMeisho + "=" + kJitsugiShiken + "\r\nextra=1";

// An empty value stands for three outcomes alike: the key has no value, the key is missing, or the
// section is missing.
struct ReadCase {
    const char* name;
    QByteArray content;
    QString section;
    QString key;
    QString value;
};

TEST(IniFormatTest, ReadsValuesAsWindowsDoes) {
    // In kSetupIni the key "now" occurs three times: ";now=9" is a comment, now="3" gives 3
    // without its quotes, and now=4 comes too late. The key "extra" sits in a second 基本情報 section,
    // and only the first one counts. Quotes go only as a matching pair around the whole value, so
    // a lone quote, which is both first and last character, stays. Names match regardless of case
    // even for full-width letters: 0x8260 is Ａ and is found as ａ.
    const ReadCase cases[] = {
        {"japanese names, blanks around '='", kSetupIni, u"基本情報"_s, u"部種名称"_s,
         u"知識試験"_s},
        {"tab before '='", kSetupIni, u"基本情報"_s, u"試験区分"_s, u"1"_s},
        {"empty value", kSetupIni, u"基本情報"_s, u"正常終了"_s, QString()},
        {"blanks around value", kSetupIni, u"試験時間"_s, u"add"_s, u"15"_s},
        {"comment skipped, quotes stripped, first key wins", kSetupIni, u"試験時間"_s, u"now"_s,
         u"3"_s},
        {"mixed case names", kSetupIni, u"試験時間"_s, u"ALL"_s, u"50"_s},
        {"key of a later duplicate section unseen", kSetupIni, u"基本情報"_s, u"extra"_s,
         QString()},
        {"section after others", kSetupIni, u"画面情報"_s, u"位置"_s, u"1"_s},
        {"missing key", kSetupIni, u"画面情報"_s, u"全体"_s, QString()},
        {"missing section", kSetupIni, u"図ファイル名称"_s, u"1"_s, QString()},
        {"empty file", QByteArray(), u"s"_s, u"a"_s, QString()},
        {"upper and lower case ascii", "[Setup]\r\nKey=v\r\n", u"SETUP"_s, u"key"_s, u"v"_s},
        {"full-width letters", "[" + QByteArray::fromHex("8260") + "]\r\na=v\r\n", u"ａ"_s, u"A"_s,
         u"v"_s},
        {"no final newline", "[s]\r\na=1", u"s"_s, u"a"_s, u"1"_s},
        {"carriage return at the end", "[s]\r\na=1\r", u"s"_s, u"a"_s, u"1"_s},
        {"line feeds only", "[s]\na=1\nb=2\n", u"s"_s, u"b"_s, u"2"_s},
        {"blanks around section name", "  [ s\t]  ; note\r\na=1\r\n", u"s"_s, u"a"_s, u"1"_s},
        {"indented comment", "[s]\r\n  ;a=1\r\na=2\r\n", u"s"_s, u"a"_s, u"2"_s},
        {"single quotes", "[s]\r\na='x y'\r\n", u"s"_s, u"a"_s, u"x y"_s},
        {"unmatched quote kept", "[s]\r\na=\"x\r\n", u"s"_s, u"a"_s, u"\"x"_s},
        {"lone quote kept", "[s]\r\na=\"\r\n", u"s"_s, u"a"_s, u"\""_s},
        {"inner quotes kept", "[s]\r\na=x\"y\"\r\n", u"s"_s, u"a"_s, u"x\"y\""_s},
        {"'=' inside value", "[s]\r\na=b=c\r\n", u"s"_s, u"a"_s, u"b=c"_s},
        {"line without '=' ignored", "[s]\r\na\r\na=1\r\n", u"s"_s, u"a"_s, u"1"_s},
        {"key before any section", "a=1\r\n[s]\r\nb=2\r\n", u"s"_s, u"a"_s, QString()},
        {"'[' as trail byte of section name", "[" + kData + "]\r\na=1\r\n", u"データ"_s, u"a"_s,
         u"1"_s},
        {"'\\' as trail byte", "[s]\r\n" + kSoft + "=" + kHyoji + "\r\n", u"s"_s, u"ソフト"_s,
         u"表示"_s},
        {"nul bytes", QByteArray("[s]\r\n\0\0\r\na=1\r\n", 14), u"s"_s, u"a"_s, u"1"_s},
        {"invalid cp932 on other lines", "[s]\r\nx=\x81\r\n\x80\xFF\r\na=1\r\n", u"s"_s, u"a"_s,
         u"1"_s},
        {"utf-8 bom", kUtf8Bom + "[基本情報]\r\n部種名称=知識試験\r\n", u"基本情報"_s,
         u"部種名称"_s, u"知識試験"_s},
        {"utf-16le bom", kUtf16LeBom + Utf16(u"[s]\r\na = 値\r\n", true), u"s"_s, u"a"_s, u"値"_s},
        {"utf-16be bom", kUtf16BeBom + Utf16(u"[s]\nA=値", false), u"S"_s, u"a"_s, u"値"_s},
    };
    for (const ReadCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IniValue(row.content, row.section, row.key), row.value);
    }
}

struct KeysCase {
    const char* name;
    QByteArray content;
    QString section;
    QStringList keys;
};

TEST(IniFormatTest, ListsKeysOfFirstSectionInFileOrder) {
    // Keys come back in file order, not sorted: 2, 1, 4 in the first row. Of ab and AB only the
    // first spelling is listed, since names that differ in case are the same key. The listing ends
    // at the next header, and a repeated section adds nothing.
    const KeysCase cases[] = {
        {"file order, comments and blank lines skipped",
         "[z]\r\n2=b.png\r\n1 = a.png\r\n;3=c.png\r\n\r\n4=d.png\r\n[y]\r\n5=e.png\r\n",
         u"Z"_s,
         {u"2"_s, u"1"_s, u"4"_s}},
        {"japanese key names",
         kSetupIni,
         u"基本情報"_s,
         {u"部種名称"_s, u"試験区分"_s, u"正常終了"_s}},
        {"duplicate key listed once", "[s]\r\nab=1\r\nAB=2\r\nc=3\r\n", u"s"_s, {u"ab"_s, u"c"_s}},
        {"later duplicate section ignored",
         "[s]\r\na=1\r\n[t]\r\nb=1\r\n[s]\r\nc=1\r\n",
         u"s"_s,
         {u"a"_s}},
        {"missing section", kSetupIni, u"none"_s, {}},
    };
    for (const KeysCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The entry already in the list must stay in front, which shows that keys are appended and
        // the list is not cleared, even when the section is missing.
        QStringList list{u"earlier"_s};
        AppendIniKeys(row.content, row.section, list);
        EXPECT_EQ(list, QStringList{u"earlier"_s} + row.keys);
    }
}

// Shared by the two write tests, one for keys that exist and one for keys or sections that have to
// be added.
struct WriteCase {
    const char* name;
    QByteArray before;
    QString section;
    QString key;
    QString value;
    QByteArray after;
};

TEST(IniFormatTest, WriteChangesOnlyItsOwnLine) {
    // A matching line keeps its indent, the spelling of its key and its line end; what lies
    // between key and line end is replaced, so "  Key\t= 1" becomes "  Key=2". CR and LF in a
    // value each turn into one blank: "x\r\nb=y" is stored as "x  b=y" and cannot create a line
    // for b. The garbage row has an explicit length of 18 because it starts with a NUL, and its
    // undecodable bytes must come back untouched rather than as replacement characters.
    const WriteCase cases[] = {
        {"value replaced, blanks and quotes of that line dropped",
         "; c\r\n[s]\r\na=1\r\nb = \"2\" \r\n\r\n[t]\r\nb=9\r\n", u"s"_s, u"b"_s, u"3"_s,
         "; c\r\n[s]\r\na=1\r\nb=3\r\n\r\n[t]\r\nb=9\r\n"},
        {"indent and spelling of the key kept", "[S]\r\n  Key\t= 1\r\n", u"s"_s, u"KEY"_s, u"2"_s,
         "[S]\r\n  Key=2\r\n"},
        {"line keeps its own line end", "[s]\r\na=1\n[t]\r\n", u"s"_s, u"a"_s, u"2"_s,
         "[s]\r\na=2\n[t]\r\n"},
        {"last line without newline", "[s]\r\na=1", u"s"_s, u"a"_s, u"22"_s, "[s]\r\na=22"},
        {"empty value", "[s]\r\na=1\r\n", u"s"_s, u"a"_s, QString(), "[s]\r\na=\r\n"},
        {"first of duplicate keys", "[s]\r\na=1\r\na=2\r\n", u"s"_s, u"a"_s, u"3"_s,
         "[s]\r\na=3\r\na=2\r\n"},
        {"japanese cp932", kSetupIni, u"基本情報"_s, u"正常終了"_s, u"E"_s,
         QByteArray(kSetupIni).replace(kSeijoShuryo + "=\r\n", kSeijoShuryo + "=E\r\n")},
        {"value with '\\' trail byte", "[s]\r\na=1\r\n", u"s"_s, u"a"_s, u"表示"_s,
         "[s]\r\na=" + kHyoji + "\r\n"},
        {"character outside cp932", "[s]\r\na=1\r\n", u"s"_s, u"a"_s, u"café"_s,
         "[s]\r\na=caf?\r\n"},
        {"line break in value", "[s]\r\na=1\r\nb=2\r\n", u"s"_s, u"a"_s, u"x\r\nb=y"_s,
         "[s]\r\na=x  b=y\r\nb=2\r\n"},
        {"garbage on other lines kept", QByteArray("\0\xFF\r\n[s]\r\n\x81\r\na=1\r\n\x80", 18),
         u"s"_s, u"a"_s, u"2"_s, QByteArray("\0\xFF\r\n[s]\r\n\x81\r\na=2\r\n\x80", 18)},
        {"utf-8 bom", kUtf8Bom + "[s]\r\na=1\r\n", u"s"_s, u"a"_s, u"値"_s,
         kUtf8Bom + "[s]\r\na=値\r\n"},
        {"utf-16be bom", kUtf16BeBom + Utf16(u"[s]\r\na=1\r\n", false), u"s"_s, u"a"_s, u"値"_s,
         kUtf16BeBom + Utf16(u"[s]\r\na=値\r\n", false)},
    };
    for (const WriteCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IniWithValue(row.before, row.section, row.key, row.value), row.after);
    }
}

TEST(IniFormatTest, WriteAddsMissingKeyOrSection) {
    // A new key goes after the last line of its section that is not blank, where comments and
    // lines without '=' count as filled. Line ends follow the file: LF in a file with line feeds
    // only, CRLF in an empty one. A single CR at the very end is no line end, so "a=1\r" first
    // gets a full CRLF. In the last row the extra byte "A" forms no UTF-16 unit; it stays the
    // final byte and the new section is put before it.
    const WriteCase cases[] = {
        {"key after the last line of its section, before blank lines",
         "[s]\r\na=1\r\n\r\n[t]\r\nx=1\r\n", u"s"_s, u"b"_s, u"2"_s,
         "[s]\r\na=1\r\nb=2\r\n\r\n[t]\r\nx=1\r\n"},
        {"comment and odd line count as filled", "[s]\r\na=1\r\n;c\r\nodd\r\n\r\n", u"s"_s, u"b"_s,
         u"2"_s, "[s]\r\na=1\r\n;c\r\nodd\r\nb=2\r\n\r\n"},
        {"commented key is no key", "[s]\r\n;a=1\r\n", u"s"_s, u"a"_s, u"2"_s,
         "[s]\r\n;a=1\r\na=2\r\n"},
        {"section with header only", "[s]\r\n[t]\r\n", u"s"_s, u"b"_s, u"2"_s,
         "[s]\r\nb=2\r\n[t]\r\n"},
        {"first of duplicate sections", "[s]\r\na=1\r\n[s]\r\nb=1\r\n", u"s"_s, u"b"_s, u"2"_s,
         "[s]\r\na=1\r\nb=2\r\n[s]\r\nb=1\r\n"},
        {"key into last section without final newline", "[s]\r\na=1", u"s"_s, u"b"_s, u"2"_s,
         "[s]\r\na=1\r\nb=2\r\n"},
        {"key after carriage return at the end", "[s]\r\na=1\r", u"s"_s, u"b"_s, u"2"_s,
         "[s]\r\na=1\r\r\nb=2\r\n"},
        {"section appended", "[s]\r\na=1\r\n", u"t"_s, u"b"_s, u"2"_s,
         "[s]\r\na=1\r\n[t]\r\nb=2\r\n"},
        {"section appended to file without final newline", "[s]\r\na=1", u"t"_s, u"b"_s, u"2"_s,
         "[s]\r\na=1\r\n[t]\r\nb=2\r\n"},
        {"line feeds only", "[s]\na=1\n", u"s"_s, u"b"_s, u"2"_s, "[s]\na=1\nb=2\n"},
        {"section into line-feed file", "[s]\na=1\n", u"t"_s, u"b"_s, u"2"_s,
         "[s]\na=1\n[t]\nb=2\n"},
        {"empty file gets cp932 and crlf", QByteArray(), u"基本情報"_s, u"部種名称"_s,
         u"知識試験"_s, "[" + kKihonJoho + "]\r\n" + kBushuMeisho + "=" + kChishikiShiken + "\r\n"},
        {"'[' trail byte in section name", "[" + kData + "]\r\na=1\r\n", u"データ"_s, u"b"_s,
         u"2"_s, "[" + kData + "]\r\na=1\r\nb=2\r\n"},
        {"garbage last line without newline", "[s]\r\na=1\r\n\x81", u"s"_s, u"b"_s, u"2"_s,
         "[s]\r\na=1\r\n\x81\r\nb=2\r\n"},
        {"utf-8 bom only", kUtf8Bom, u"s"_s, u"a"_s, u"値"_s, kUtf8Bom + "[s]\r\na=値\r\n"},
        {"utf-16le bom", kUtf16LeBom + Utf16(u"[s]\r\n", true), u"s"_s, u"a"_s, u"値"_s,
         kUtf16LeBom + Utf16(u"[s]\r\na=値\r\n", true)},
        {"utf-16le with odd last byte", kUtf16LeBom + Utf16(u"[s]\n", true) + "A", u"t"_s, u"a"_s,
         u"1"_s, kUtf16LeBom + Utf16(u"[s]\n[t]\na=1\n", true) + "A"},
    };
    for (const WriteCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IniWithValue(row.before, row.section, row.key, row.value), row.after);
    }
}

TEST(IniFormatTest, WrittenValueReadsBackAndOthersStay) {
    // The key is asked for as ADD but stored as add, so the write must match it regardless of case
    // and keep the stored spelling.
    const QByteArray after = IniWithValue(kSetupIni, u"試験時間"_s, u"ADD"_s, u"20"_s);
    EXPECT_EQ(IniValue(after, u"試験時間"_s, u"add"_s), u"20"_s);
    EXPECT_EQ(IniValue(after, u"試験時間"_s, u"all"_s), u"50"_s);
    EXPECT_EQ(IniValue(after, u"基本情報"_s, u"部種名称"_s), u"知識試験"_s);
    // The replacement runs on a copy and covers the one line that may differ; blanks, comments and
    // duplicates elsewhere have to be identical.
    EXPECT_EQ(after, QByteArray(kSetupIni).replace("add= 15 \t\r\n", "add=20\r\n"));
}

TEST(IniSections, NamesInFileOrderEachOnce) {
    // Seven lines contain brackets but only four names are expected: x=[y] is a key line, the
    // second [2_1] is a repeat, and [a] equals [A] apart from case. The blanks in "  [ 1_1 ]  "
    // are not part of the name.
    const QByteArray ini =
        "; comment\r\n[2_1]\r\n正答=00100\r\n  [ 1_1 ]  \r\n[1_2]\nx=[y]\n[2_1]\n[A]\n[a]\n";
    QStringList names;
    // The literal is UTF-8 and has no byte-order mark, and content without a mark is read as
    // CP932, so it is converted first.
    AppendIniSections(EncodeCp932(QString::fromUtf8(ini)), names);
    EXPECT_EQ(names, (QStringList{u"2_1"_s, u"1_1"_s, u"1_2"_s, u"A"_s}));
    QStringList none;
    AppendIniSections(QByteArray(), none);
    EXPECT_TRUE(none.isEmpty());
}

}  // namespace
}  // namespace kd
