#include "package/entry_encoding.h"

#include "package/encrypted_archive.h"
#include "package/zip_crypto.h"

#include <QDateTime>

#include <utility>

#include <zlib.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr qsizetype kProbeSize = 64 * 1024;
// A shorter start says little about the rest, and deflating it costs next to nothing.
constexpr qsizetype kShortestProbe = 4 * 1024;
constexpr int kProbeLevel = 1;
// zlib's level 9 is three times as slow on text for a few bytes less.
constexpr int kDeflateLevel = 6;
// Level 0 still writes a Deflate stream: stored blocks, each behind a 5-byte block header.
constexpr int kStoredBlocksLevel = 0;

quint32 Crc(quint32 crc, QByteArrayView data) {
    return static_cast<quint32>(crc32_z(crc, reinterpret_cast<const Bytef*>(data.data()),
                                        static_cast<z_size_t>(data.size())));
}

// A raw Deflate stream (negative window bits: the archive holds no zlib frame), one per thread
// and reset for every entry: setting one up costs more than packing a small file.
class Deflater {
public:
    Deflater() {
        if (deflateInit2(&stream_, kDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
            Z_OK) {
            throw std::bad_alloc();
        }
    }
    ~Deflater() { deflateEnd(&stream_); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    static Deflater& OfThisThread() {
        thread_local Deflater deflater;
        return deflater;
    }

    // A new stream of `size` bytes in all.
    void Start(int level, qint64 size) {
        deflateReset(&stream_);
        deflateParams(&stream_, level, Z_DEFAULT_STRATEGY);
        size_ = size;
        out_.clear();
        used_ = 0;
    }

    // Deflates input (the last of the data when finish), handing every full output piece to emit.
    void Deflate(QByteArrayView input, bool finish, const std::function<void(QByteArray)>& emit) {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream_.avail_in = static_cast<uInt>(input.size());
        int result = Z_OK;
        do {
            if (out_.isEmpty())
                out_.resize(PieceSize());
            stream_.next_out = reinterpret_cast<Bytef*>(out_.data() + used_);
            stream_.avail_out = static_cast<uInt>(out_.size() - used_);
            result = deflate(&stream_, finish ? Z_FINISH : Z_NO_FLUSH);
            used_ = out_.size() - stream_.avail_out;
            if (used_ == out_.size() || (finish && result == Z_STREAM_END && used_ > 0)) {
                out_.resize(used_);
                emit(std::move(out_));
                out_ = QByteArray();
                used_ = 0;
            }
        } while (stream_.avail_in > 0 || (finish && result != Z_STREAM_END));
    }

private:
    // A small entry gets a piece of its own size, not a whole piece's worth of memory.
    qsizetype PieceSize() const {
        const auto rest = static_cast<uLong>(std::max<qint64>(0, size_ - qint64(stream_.total_in)));
        return std::min<qsizetype>(kEncodedPieceSize, static_cast<qsizetype>(deflateBound(
                                                          const_cast<z_stream*>(&stream_), rest)));
    }

    z_stream stream_{};
    qint64 size_ = 0;
    QByteArray out_;
    qsizetype used_ = 0;
};

}  // namespace

quint32 UnixFileMode(QFileDevice::Permissions permissions) {
    const std::pair<QFileDevice::Permission, quint32> bits[] = {
        {QFileDevice::ReadOwner, 0400},  {QFileDevice::WriteOwner, kUnixOwnerWrite},
        {QFileDevice::ExeOwner, 0100},   {QFileDevice::ReadGroup, 0040},
        {QFileDevice::WriteGroup, 0020}, {QFileDevice::ExeGroup, 0010},
        {QFileDevice::ReadOther, 0004},  {QFileDevice::WriteOther, 0002},
        {QFileDevice::ExeOther, 0001},
    };
    quint32 mode = kUnixRegularFile;
    for (const auto& [permission, bit] : bits) {
        if (permissions.testFlag(permission))
            mode |= bit;
    }
    return mode;
}

bool WorthDeflating(QByteArrayView head) {
    if (head.size() < kShortestProbe)
        return true;
    const QByteArray packed =
        qCompress(reinterpret_cast<const uchar*>(head.data()), head.size(), kProbeLevel);
    // At least a tenth saved; qCompress adds a length and the zlib frame.
    return (packed.size() - 10) * 10 < head.size() * 9;
}

EntryEncoder::EntryEncoder(const QString& sourcePath, const QByteArray& password)
    : path_(sourcePath), password_(password), file_(sourcePath) {
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw ArchiveError(path_ + u": "_s + file_.errorString());
    // What the open file says of itself, so that the facts are those of the bytes read.
    facts_.LastWrite = file_.fileTime(QFileDevice::FileModificationTime).toSecsSinceEpoch();
    facts_.Mode = UnixFileMode(file_.permissions());
    // One byte more than the file has, so that a small file is read in one go.
    buffer_.resize(std::clamp<qint64>(file_.size() + 1, 1, kEncodedPieceSize));
    qsizetype read = ReadPiece();
    level_ = WorthDeflating(QByteArrayView(buffer_.constData(), std::min(read, kProbeSize)))
                 ? kDeflateLevel
                 : kStoredBlocksLevel;
    quint32 crc = Crc(0, QByteArrayView(buffer_.constData(), read));
    qint64 size = read;
    const qsizetype first = read;
    while ((read = ReadPiece()) > 0) {
        crc = Crc(crc, QByteArrayView(buffer_.constData(), read));
        size += read;
    }
    if (size == first)
        whole_ = buffer_.left(first);
    facts_.Size = size;
    facts_.Crc = crc;
}

qsizetype EntryEncoder::ReadPiece() {
    const qint64 read = file_.read(buffer_.data(), buffer_.size());
    if (read < 0)
        throw ArchiveError(path_ + u": "_s + file_.errorString());
    return static_cast<qsizetype>(read);
}

void EntryEncoder::Encode(const std::function<void(QByteArray)>& sink) {
    ZipCryptoKeys keys(password_);
    // The header goes in front of the first piece: one piece less to hand over.
    QByteArray header = MakeZipCryptoHeader(keys, static_cast<std::uint8_t>(facts_.Crc >> 24));
    const auto emit = [&keys, &sink, &header](QByteArray piece) {
        keys.Encrypt(piece.data(), piece.size());
        if (!header.isEmpty())
            piece.prepend(std::exchange(header, QByteArray()));
        sink(std::move(piece));
    };
    Deflater& deflater = Deflater::OfThisThread();
    deflater.Start(level_, facts_.Size);
    if (facts_.Size == whole_.size()) {
        deflater.Deflate(whole_, true, emit);
        return;
    }
    if (!file_.seek(0))
        throw ArchiveError(path_ + u": "_s + file_.errorString());
    quint32 crc = 0;
    qint64 done = 0;
    while (done < facts_.Size) {
        const qsizetype read = ReadPiece();
        if (read == 0)
            break;
        const QByteArrayView piece(buffer_.constData(), static_cast<qsizetype>(std::min<qint64>(
                                                            read, facts_.Size - done)));
        done += piece.size();
        crc = Crc(crc, piece);
        deflater.Deflate(piece, done == facts_.Size, emit);
    }
    if (done != facts_.Size || crc != facts_.Crc)
        throw ArchiveError(path_ + u": the file changed while it was being packed"_s);
}

}  // namespace kd
