#include "common/text_codec.h"

#include <QtEndian>

#include <iconv.h>
#include <cerrno>

namespace kd {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';
constexpr char kUnmappable = '?';
constexpr bool kHostLittleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
constexpr QByteArrayView kUtf8Bom("\xEF\xBB\xBF");
constexpr QByteArrayView kUtf16LeBom("\xFF\xFE");
constexpr QByteArrayView kUtf16BeBom("\xFE\xFF");
constexpr const char* kHostUtf16 = kHostLittleEndian ? "UTF-16LE" : "UTF-16BE";

// Opening a converter costs far more than a short conversion, so each thread keeps its own.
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

Converter& Decoder() {
    thread_local Converter converter(kHostUtf16, "CP932");
    return converter;
}

Converter& Encoder() {
    thread_local Converter converter("CP932", kHostUtf16);
    return converter;
}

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
    Converter& decoder = Decoder();
    if (!decoder.Valid())
        return QString(bytes.size(), kReplacement);
    // Every byte yields at most one UTF-16 unit (CP932 has nothing outside the BMP).
    QString text(bytes.size(), Qt::Uninitialized);
    decoder.Reset();
    const char* in = bytes.data();
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* outStart = reinterpret_cast<char*>(text.data());
    char* out = outStart;
    size_t outLeft = static_cast<size_t>(text.size()) * 2;
    while (inLeft > 0 && !decoder.Convert(in, inLeft, out, outLeft)) {
        // Skipping a single byte keeps a line feed after a broken lead byte a line feed.
        ++in;
        --inLeft;
        *reinterpret_cast<char16_t*>(out) = kReplacement;
        out += 2;
        outLeft -= 2;
        decoder.Reset();
    }
    text.truncate((out - outStart) / 2);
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
