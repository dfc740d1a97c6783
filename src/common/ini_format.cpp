/*
 * Looks up and edits INI entries directly in the bytes of a file. Document decodes the content
 * once, LineCursor pairs each text line with its byte range, and ParseLine classifies the line.
 * VisitSection drives these for one section and calls back per line. Searches compare decoded
 * text, while IniWithValue uses the byte offsets to splice newly encoded text into the original
 * bytes, so the rest never passes through the codec. Lines and parsed names are views into the
 * Document, which itself views the caller's bytes; both must outlive them.
 */
#include "common/ini_format.h"

#include "common/text_codec.h"

#include <QSet>

#include <cstring>

namespace kd {
namespace {

// The file decoded once. Line feeds and carriage returns are never part of a multi-byte
// sequence in CP932 or UTF-8 and each decodes to exactly one unit, so the n-th line of the
// text is the n-th line of the bytes.
struct Document {
    explicit Document(QByteArrayView content)
        : encoding(DetectEncoding(content)),
          bomLength(Bom(encoding).size()),
          unitSize(
              encoding == TextEncoding::Utf16LeBom || encoding == TextEncoding::Utf16BeBom ? 2 : 1),
          body(content.sliced(bomLength)) {
        // An odd last byte of a UTF-16 file is no character; it stays behind the text.
        body.chop(body.size() % unitSize);
        text = DecodeText(body, encoding);
    }

    // Members are initialised in this order, and the initialisers depend on it: bomLength and
    // unitSize need the encoding, and body needs bomLength.
    TextEncoding encoding;
    qsizetype bomLength;
    qsizetype unitSize;
    // The content behind the byte order mark, not copied. Offsets into it need bomLength added
    // before they are used on the whole content.
    QByteArrayView body;
    QString text;
};

struct Line {
    QStringView text;  // without its line end
    // Byte offsets into the body.
    qsizetype rawBegin = 0;
    // Lies before the line end, while rawEnd lies behind it: for "a=1\r\n" at offset 0 in a
    // single-byte encoding they are 3 and 5.
    qsizetype rawContentEnd = 0;
    qsizetype rawEnd = 0;
    bool endsWithLineFeed = false;
};

// Steps through text and bytes in parallel. The two positions advance separately because a
// character may take more bytes than text units, yet both stand at the start of the same line
// between calls.
class LineCursor {
public:
    explicit LineCursor(const Document& document) : document_(document) {}

    // Fills line and moves on, or returns false at the end of the text. A final line feed starts
    // no further line: "a\n" is one line, and empty content has none.
    bool Next(Line& line) {
        const QString& text = document_.text;
        if (textPos_ >= text.size())
            return false;
        const qsizetype lineFeed = text.indexOf(u'\n', textPos_);
        line.endsWithLineFeed = lineFeed >= 0;
        qsizetype textEnd = line.endsWithLineFeed ? lineFeed : text.size();
        const qsizetype textNext = line.endsWithLineFeed ? lineFeed + 1 : text.size();

        line.rawBegin = rawPos_;
        // In UTF-16 every unit takes two bytes, so byte offsets follow from text offsets. The
        // other encodings have no such ratio and search the bytes for the line feed.
        if (document_.unitSize == 2) {
            line.rawContentEnd = textEnd * 2;
            line.rawEnd = textNext * 2;
        } else {
            const char* begin = document_.body.data();
            const void* found = std::memchr(begin + rawPos_, '\n',
                                            static_cast<size_t>(document_.body.size() - rawPos_));
            line.rawContentEnd =
                found ? static_cast<const char*>(found) - begin : document_.body.size();
            line.rawEnd = found ? line.rawContentEnd + 1 : line.rawContentEnd;
        }
        // Only a carriage return directly before the line feed belongs to the line end. The check
        // against textPos_ keeps an empty line from looking at the unit before it, which at the
        // start of the text would be index -1.
        if (line.endsWithLineFeed && textEnd > textPos_ && text.at(textEnd - 1) == u'\r') {
            --textEnd;
            line.rawContentEnd -= document_.unitSize;
        }
        line.text = QStringView(text).sliced(textPos_, textEnd - textPos_);
        textPos_ = textNext;
        rawPos_ = line.rawEnd;
        return true;
    }

private:
    const Document& document_;
    qsizetype textPos_ = 0;
    qsizetype rawPos_ = 0;
};

enum class LineKind { Blank, Comment, Section, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    QStringView name;
    QStringView value;
};

// A carriage return without line feed (end of a file) counts as trailing blank.
bool IsBlank(char16_t unit) {
    return unit == u' ' || unit == u'\t' || unit == u'\r';
}

QStringView TrimBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin].unicode()))
        ++begin;
    while (end > begin && IsBlank(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin);
}

// Single or double quotes around the whole value are not part of it.
QStringView Unquoted(QStringView value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        return value.sliced(1, value.size() - 2);
    }
    return value;
}

// Blanks around the line are dropped before the first character decides its kind, so indented
// headers, comments and keys are recognised. The value is trimmed before it is unquoted, so blanks
// inside the quotes survive.
ParsedLine ParseLine(QStringView line) {
    const QStringView trimmed = TrimBlanks(line);
    if (trimmed.isEmpty())
        return {LineKind::Blank, {}, {}};
    if (trimmed.front() == u';')
        return {LineKind::Comment, {}, {}};
    if (trimmed.front() == u'[') {
        // The last bracket closes the name, and what follows it is ignored: "[a]b] x" names the
        // section "a]b". Without a closing bracket the line may still be a key.
        const qsizetype close = trimmed.lastIndexOf(u']');
        if (close > 0)
            return {LineKind::Section, TrimBlanks(trimmed.sliced(1, close - 1)), {}};
    }
    // The first '=' separates, so "a = b=c" has the name "a" and the value "b=c". A line without
    // '=' or with nothing before it is neither key nor comment.
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals <= 0)
        return {LineKind::Other, {}, {}};
    return {LineKind::Key, TrimBlanks(trimmed.first(equals)),
            Unquoted(TrimBlanks(trimmed.sliced(equals + 1)))};
}

bool NamesEqual(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Walks the lines of the first section named section; visit returns false to stop.
template <typename Visit>
bool VisitSection(const Document& document, QStringView section, Visit visit) {
    LineCursor cursor(document);
    Line line;
    bool inSection = false;
    while (cursor.Next(line)) {
        const ParsedLine parsed = ParseLine(line.text);
        if (parsed.kind == LineKind::Section) {
            // Any further header ends the walk, even one with the same name, so the entries of a
            // repeated section are not reached.
            if (inSection)
                break;
            inSection = NamesEqual(parsed.name, section);
            // The header itself is visited too; IniWithValue relies on it to have a line to insert
            // behind when the section is empty. Stopping early returns true, as the section was
            // found.
            if (inSection && !visit(line, parsed))
                return true;
            continue;
        }
        if (inSection && !visit(line, parsed))
            return true;
    }
    return inSection;
}

// The offset counts bytes of the body and must leave a whole unit before its end. In CP932 and
// UTF-8 the result is a single byte, possibly part of a longer character, so it is only good for
// comparing with ASCII characters.
char16_t UnitAt(const Document& document, qsizetype offset) {
    const auto* bytes = reinterpret_cast<const uchar*>(document.body.data()) + offset;
    switch (document.encoding) {
        case TextEncoding::Utf16LeBom:
            return static_cast<char16_t>(bytes[0] | bytes[1] << 8);
        case TextEncoding::Utf16BeBom:
            return static_cast<char16_t>(bytes[0] << 8 | bytes[1]);
        case TextEncoding::Cp932:
        case TextEncoding::Utf8Bom:
            break;
    }
    return bytes[0];
}

// End of the key name's bytes within a key line: '=' and blanks are never parts of a
// multi-byte character, so they can be found in the bytes themselves.
qsizetype RawKeyEnd(const Document& document, const Line& line) {
    qsizetype equals = line.rawBegin;
    while (equals < line.rawContentEnd && UnitAt(document, equals) != u'=') {
        equals += document.unitSize;
    }
    // Steps back over the blanks before '=': for "key = 1" at offset 0, equals is 4 and the result
    // 3.
    qsizetype keyEnd = equals;
    while (keyEnd > line.rawBegin && IsBlank(UnitAt(document, keyEnd - document.unitSize))) {
        keyEnd -= document.unitSize;
    }
    return keyEnd;
}

// The first line break decides for all inserted text; a file without any gets CR LF.
QString LineEnd(const Document& document) {
    const qsizetype lineFeed = document.text.indexOf(u'\n');
    if (lineFeed > 0 && document.text.at(lineFeed - 1) == u'\r')
        return QStringLiteral("\r\n");
    if (lineFeed >= 0)
        return QStringLiteral("\n");
    return QStringLiteral("\r\n");
}

// A line break inside a value would split it and turn its rest into lines of their own.
QString SingleLine(QStringView value) {
    // Each of the two characters becomes a space of its own, so "a\r\nb" turns into "a", two
    // spaces and "b".
    QString line = value.toString();
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

// Replaces the bytes from from up to but not including to; equal offsets insert without removing.
// Needs 0 <= from <= to <= content.size().
QByteArray Spliced(QByteArrayView content, qsizetype from, qsizetype to, QByteArrayView insert) {
    QByteArray result;
    result.reserve(content.size() - (to - from) + insert.size());
    result.append(content.first(from));
    result.append(insert);
    result.append(content.sliced(to));
    return result;
}

}  // namespace

QString IniValue(QByteArrayView content, QStringView section, QStringView key) {
    const Document document(content);
    QString value;
    VisitSection(document, section, [&](const Line&, const ParsedLine& parsed) {
        if (parsed.kind != LineKind::Key || !NamesEqual(parsed.name, key))
            return true;
        // Copied, because the view points into the document, which ends with this function.
        // Stopping here makes the first of several equal keys win.
        value = parsed.value.toString();
        return false;
    });
    return value;
}

void AppendIniKeys(QByteArrayView content, QStringView section, QStringList& list) {
    const Document document(content);
    // Names are compared case-folded but listed as first spelled: "Key" followed by "KEY" gives
    // "Key". Entries the caller's list already holds are not considered.
    QSet<QString> seen;
    VisitSection(document, section, [&](const Line&, const ParsedLine& parsed) {
        if (parsed.kind != LineKind::Key)
            return true;
        const QString folded = parsed.name.toString().toCaseFolded();
        if (seen.contains(folded))
            return true;
        seen.insert(folded);
        list.append(parsed.name.toString());
        return true;
    });
}

void AppendIniSections(QByteArrayView content, QStringList& list) {
    const Document document(content);
    LineCursor cursor(document);
    Line line;
    QSet<QString> seen;
    while (cursor.Next(line)) {
        const ParsedLine parsed = ParseLine(line.text);
        if (parsed.kind != LineKind::Section)
            continue;
        const QString folded = parsed.name.toString().toCaseFolded();
        if (seen.contains(folded))
            continue;
        seen.insert(folded);
        list.append(parsed.name.toString());
    }
}

// Handles three cases: an existing key has its value replaced, a missing key is added to its
// section, and a missing section is appended at the end of the file together with the key.
QByteArray IniWithValue(QByteArrayView content, QStringView section, QStringView key,
                        QStringView value) {
    const Document document(content);
    const QString lineEnd = LineEnd(document);
    const QString safeValue = SingleLine(value);
    const auto encode = [&](const QString& text) { return EncodeText(text, document.encoding); };

    Line keyLine;
    Line lastFilled;  // last non-blank line of the section, starting with its header
    bool keyFound = false;
    const bool sectionFound =
        VisitSection(document, section, [&](const Line& line, const ParsedLine& parsed) {
            if (parsed.kind == LineKind::Key && NamesEqual(parsed.name, key)) {
                keyLine = line;
                keyFound = true;
                return false;
            }
            // Blank lines do not move the insertion point, so a new key lands before the empty
            // lines that separate the section from the next one.
            if (parsed.kind != LineKind::Blank)
                lastFilled = line;
            return true;
        });

    if (keyFound) {
        // Replaces everything from the end of the name to the line end. Indentation, spelling of
        // the name and the line break stay, while blanks around '=' and quotes go: setting 2 turns
        // "Key = 1" into "Key=2".
        const qsizetype from = document.bomLength + RawKeyEnd(document, keyLine);
        const qsizetype to = document.bomLength + keyLine.rawContentEnd;
        return Spliced(content, from, to, encode(u'=' + safeValue));
    }

    const QString keyText = key.toString() + u'=' + safeValue + lineEnd;
    if (sectionFound) {
        // A line without line feed can only be the last of the file; the new key needs a break
        // before it or it would run on in that line.
        const QString before = lastFilled.endsWithLineFeed ? QString() : lineEnd;
        const qsizetype at = document.bomLength + lastFilled.rawEnd;
        return Spliced(content, at, at, encode(before + keyText));
    }

    // Setting y=2 in section b on "[a]\nx=1" yields "[a]\nx=1\n[b]\ny=2\n". An empty file gets no
    // leading break.
    const bool needsLineEnd = !document.body.isEmpty() && !document.text.endsWith(u'\n');
    const QString before = needsLineEnd ? lineEnd : QString();
    const qsizetype at = document.bomLength + document.body.size();
    return Spliced(content, at, at,
                   encode(before + u'[' + section.toString() + u']' + lineEnd + keyText));
}

}  // namespace kd
