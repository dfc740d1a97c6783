#include "common/text_codec.h"

#include <QtEndian>

#include <iconv.h>
#include <algorithm>
#include <cerrno>
#include <iterator>
#include <vector>

namespace kd {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';
constexpr char kUnmappable = '?';
constexpr bool kHostLittleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");
constexpr QByteArrayView kUtf16LeBom("\xFF\xFE");
constexpr QByteArrayView kUtf16BeBom("\xFE\xFF");
constexpr const char* kHostUtf16 = kHostLittleEndian ? "UTF-16LE" : "UTF-16BE";

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Valid())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as possible; returns false with errno set where it stopped.
    bool Convert(const char*& in, size_t& inLeft, char*& out, size_t& outLeft) {
        char* inPtr = const_cast<char*>(in);
        const size_t result = iconv(cd_, &inPtr, &inLeft, &out, &outLeft);
        in = inPtr;
        return result != static_cast<size_t>(-1);
    }

    void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

// Opening a converter costs far more than a short conversion, so each thread keeps its own.
Converter& Encoder() {
    thread_local Converter converter("CP932", kHostUtf16);
    return converter;
}

// CP932 to UTF-16, filled once from the converter: a call into the converter costs more
// than looking up a whole file here.
class Cp932Table {
public:
    Cp932Table() : pair_(256 * 256, kNone) {
        std::fill(std::begin(single_), std::end(single_), kNone);
        Converter converter(kHostUtf16, "CP932");
        if (!converter.Valid())
            return;
        for (int first = 0; first < 256; ++first) {
            const char single[] = {static_cast<char>(first)};
            single_[first] = Convert(converter, single, lead_[first]);
            if (lead_[first] && !FillRow(converter, first))
                FillRowByPairs(converter, first);
        }
    }

    // Appends the character at bytes[index] and returns how many bytes it took.
    qsizetype Decode(QByteArrayView bytes, qsizetype index, char16_t*& out) const {
        const auto first = static_cast<uchar>(bytes[index]);
        if (single_[first] != kNone) {
            *out++ = single_[first];
            return 1;
        }
        if (lead_[first] && index + 1 < bytes.size()) {
            const char16_t unit = pair_[first << 8 | static_cast<uchar>(bytes[index + 1])];
            if (unit != kNone) {
                *out++ = unit;
                return 2;
            }
        }
        // One byte only, so that a line feed after a broken lead byte stays a line feed.
        *out++ = kReplacement;
        return 1;
    }

private:
    // No CP932 character maps to this noncharacter.
    static constexpr char16_t kNone = u'\uFFFF';

    // The pairs of a lead byte with every second byte, converted in a few calls: stretches of
    // pairs at once, each stretch ending before a pair that is no character. False when the
    // converter did not give one unit per pair, so that the row must be made pair by pair.
    bool FillRow(Converter& converter, int first) {
        char bytes[2 * 256];
        for (int second = 0; second < 256; ++second) {
            bytes[2 * second] = static_cast<char>(first);
            bytes[2 * second + 1] = static_cast<char>(second);
        }
        char16_t units[256];
        int second = 0;
        while (second < 256) {
            const char* in = bytes + 2 * second;
            size_t inLeft = sizeof bytes - 2 * size_t(second);
            char* out = reinterpret_cast<char*>(units + second);
            size_t outLeft = sizeof units - sizeof(char16_t) * size_t(second);
            converter.Reset();
            const bool whole = converter.Convert(in, inLeft, out, outLeft);
            const size_t consumed = size_t(in - (bytes + 2 * second));
            const size_t produced = size_t(reinterpret_cast<char16_t*>(out) - (units + second));
            if (consumed % 2 != 0 || consumed / 2 != produced || (!whole && errno != EILSEQ))
                return false;
            const int end = second + int(produced);
            std::copy(units + second, units + end, pair_.begin() + (first << 8 | second));
            // The pair it stopped at is no character.
            second = whole ? end : end + 1;
        }
        return true;
    }

    void FillRowByPairs(Converter& converter, int first) {
        for (int second = 0; second < 256; ++second) {
            const char both[] = {static_cast<char>(first), static_cast<char>(second)};
            bool incomplete = false;
            pair_[first << 8 | second] = Convert(converter, both, incomplete);
        }
    }

    template <size_t Size>
    static char16_t Convert(Converter& converter, const char (&bytes)[Size], bool& incomplete) {
        char16_t unit = kNone;
        const char* in = bytes;
        size_t inLeft = Size;
        char* out = reinterpret_cast<char*>(&unit);
        size_t outLeft = sizeof unit;
        converter.Reset();
        const bool converted = converter.Convert(in, inLeft, out, outLeft);
        incomplete = !converted && errno == EINVAL;
        return converted && inLeft == 0 && outLeft == 0 ? unit : kNone;
    }

    char16_t single_[256];
    bool lead_[256] = {};
    std::vector<char16_t> pair_;
};

QByteArray Utf16Bytes(QStringView text, bool littleEndian) {
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    if (littleEndian) {
        qToLittleEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    } else {
        qToBigEndian<char16_t>(text.utf16(), text.size(), bytes.data());
    }
    return bytes;
}

QString Utf16Text(QByteArrayView bytes, bool littleEndian) {
    const qsizetype units = bytes.size() / 2;
    const bool oddByte = bytes.size() % 2 != 0;
    QString text(units + (oddByte ? 1 : 0), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    if (littleEndian) {
        qFromLittleEndian<char16_t>(bytes.data(), units, out);
    } else {
        qFromBigEndian<char16_t>(bytes.data(), units, out);
    }
    if (oddByte)
        out[units] = kReplacement;
    return text;
}

}  // namespace

QByteArray EncodeCp932(QStringView text) {
    Converter& encoder = Encoder();
    if (!encoder.Valid())
        return QByteArray(text.size(), kUnmappable);
    // CP932 needs at most two bytes per UTF-16 unit, '?' one per unit.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    encoder.Reset();
    const char* in = reinterpret_cast<const char*>(text.utf16());
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char* out = bytes.data();
    size_t outLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0 && !encoder.Convert(in, inLeft, out, outLeft)) {
        // EILSEQ: not in CP932 (or a lone surrogate); EINVAL: a high surrogate at the end.
        const auto unit = [&](size_t index) {
            return reinterpret_cast<const char16_t*>(in)[index];
        };
        const bool pair =
            inLeft >= 4 && QChar::isHighSurrogate(unit(0)) && QChar::isLowSurrogate(unit(1));
        const size_t skip = pair ? 4 : 2;
        in += skip;
        inLeft -= skip;
        *out++ = kUnmappable;
        --outLeft;
        encoder.Reset();
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

QString DecodeCp932(QByteArrayView bytes) {
    static const Cp932Table table;
    // Every byte yields at most one UTF-16 unit (CP932 has nothing outside the BMP).
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = begin;
    for (qsizetype index = 0; index < bytes.size();)
        index += table.Decode(bytes, index, out);
    text.truncate(out - begin);
    return text;
}

TextEncoding DetectEncoding(QByteArrayView bytes) {
    if (bytes.startsWith(kUtf8Bom))
        return TextEncoding::Utf8Bom;
    if (bytes.startsWith(kUtf16LeBom))
        return TextEncoding::Utf16LeBom;
    if (bytes.startsWith(kUtf16BeBom))
        return TextEncoding::Utf16BeBom;
    return TextEncoding::Cp932;
}

QByteArrayView Bom(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Cp932:
            return {};
        case TextEncoding::Utf8Bom:
            return kUtf8Bom;
        case TextEncoding::Utf16LeBom:
            return kUtf16LeBom;
        case TextEncoding::Utf16BeBom:
            return kUtf16BeBom;
    }
    return {};
}

QString DecodeText(QByteArrayView bytes, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Cp932:
            return DecodeCp932(bytes);
        case TextEncoding::Utf8Bom:
            return QString::fromUtf8(bytes);
        case TextEncoding::Utf16LeBom:
            return Utf16Text(bytes, true);
        case TextEncoding::Utf16BeBom:
            return Utf16Text(bytes, false);
    }
    return {};
}

QByteArray EncodeText(QStringView text, TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Cp932:
            return EncodeCp932(text);
        case TextEncoding::Utf8Bom:
            return text.toUtf8();
        case TextEncoding::Utf16LeBom:
            return Utf16Bytes(text, true);
        case TextEncoding::Utf16BeBom:
            return Utf16Bytes(text, false);
    }
    return {};
}

}  // namespace kd
