#include "package/entry_decoding.h"

#include "package/encrypted_archive.h"

#include <zlib.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr qsizetype kInflatePiece = 256 * 1024;

// The high byte of the MS-DOS time of day, which a writer that puts the CRC after the data puts
// into the encryption header instead of the CRC's.
std::uint8_t DosTimeHighByte(const QDateTime& lastWrite) {
    const QTime time = lastWrite.time();
    const int dosTime = (time.hour() << 11) | (time.minute() << 5) | (time.second() >> 1);
    return static_cast<std::uint8_t>(dosTime >> 8);
}

}  // namespace

// One per thread and reset for every entry: setting one up costs more than reading a small entry.
struct EntryDecoder::Inflater {
    Inflater() {
        if (inflateInit2(&Stream, -MAX_WBITS) != Z_OK)
            throw std::bad_alloc();
    }
    ~Inflater() { inflateEnd(&Stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    static Inflater& OfThisThread() {
        thread_local Inflater inflater;
        inflateReset(&inflater.Stream);
        inflater.Ended = false;
        return inflater;
    }

    z_stream Stream{};
    QByteArray Out = QByteArray(kInflatePiece, Qt::Uninitialized);
    bool Ended = false;
};

EntryDecoder::EntryDecoder(const EncodedEntryLayout& layout, const QByteArray& password)
    : layout_(layout) {
    if (layout_.Encrypted)
        keys_.emplace(password);
    if (layout_.Deflated)
        inflater_ = &Inflater::OfThisThread();
}

void EntryDecoder::Feed(char* raw, qsizetype size,
                        const std::function<void(QByteArrayView)>& sink) {
    rawBytes_ += size;
    if (keys_)
        keys_->Decrypt(raw, size);
    QByteArrayView data(raw, size);
    if (keys_ && header_.size() < kZipCryptoHeaderSize) {
        const qsizetype missing = kZipCryptoHeaderSize - header_.size();
        header_.append(data.first(std::min(missing, data.size())));
        data = data.sliced(std::min(missing, data.size()));
        if (header_.size() == kZipCryptoHeaderSize)
            CheckHeader();
    }
    if (!data.isEmpty())
        Take(data, sink);
}

// Writers put the high byte of the CRC or, when they write the CRC after the data, of the time
// into the last byte of the header; anything else means another password.
void EntryDecoder::CheckHeader() const {
    const auto check = static_cast<std::uint8_t>(header_.back());
    if (check != static_cast<std::uint8_t>(layout_.Crc >> 24) &&
        check != DosTimeHighByte(layout_.LastWrite)) {
        throw ArchiveError(layout_.Name + u": wrong password"_s);
    }
}

void EntryDecoder::Take(QByteArrayView plain, const std::function<void(QByteArrayView)>& sink) {
    if (inflater_) {
        Inflate(plain, sink);
        return;
    }
    size_ += plain.size();
    crc_ = static_cast<quint32>(crc32_z(crc_, reinterpret_cast<const Bytef*>(plain.data()),
                                        static_cast<z_size_t>(plain.size())));
    sink(plain);
}

void EntryDecoder::Inflate(QByteArrayView deflated,
                           const std::function<void(QByteArrayView)>& sink) {
    Inflater& inflater = *inflater_;
    if (inflater.Ended)
        return;
    z_stream& stream = inflater.Stream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    stream.avail_in = static_cast<uInt>(deflated.size());
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(inflater.Out.data());
        stream.avail_out = static_cast<uInt>(inflater.Out.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        // Nothing more to do before the next raw bytes.
        if (result == Z_BUF_ERROR)
            return;
        if (result != Z_OK && result != Z_STREAM_END) {
            throw ArchiveError(layout_.Name + u": damaged data (%1)"_s.arg(QString::fromLatin1(
                                                  stream.msg ? stream.msg : "")));
        }
        const QByteArrayView out(inflater.Out.constData(), inflater.Out.size() - stream.avail_out);
        size_ += out.size();
        crc_ = static_cast<quint32>(crc32_z(crc_, reinterpret_cast<const Bytef*>(out.data()),
                                            static_cast<z_size_t>(out.size())));
        if (!out.isEmpty())
            sink(out);
        inflater.Ended = result == Z_STREAM_END;
        // A full output piece may leave more output behind.
        if (inflater.Ended || (stream.avail_in == 0 && stream.avail_out > 0))
            return;
    }
}

void EntryDecoder::Finish() const {
    if (keys_ && header_.size() < kZipCryptoHeaderSize)
        throw ArchiveError(layout_.Name + u": the data ends inside the encryption header"_s);
    // An empty entry may come without any data at all.
    if (inflater_ && !inflater_->Ended && rawBytes_ > 0)
        throw ArchiveError(layout_.Name + u": the data ends early"_s);
    if (size_ != layout_.Size)
        throw ArchiveError(layout_.Name +
                           u": %1 bytes read, %2 expected"_s.arg(size_).arg(layout_.Size));
    if (crc_ != layout_.Crc)
        throw ArchiveError(layout_.Name + u": CRC error"_s);
}

}  // namespace kd
