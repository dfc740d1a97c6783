// Conversion between the exam files' text encodings (CP932, UTF-8, UTF-16) and QString.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kd {

enum class TextEncoding { Cp932, Utf8Bom, Utf16LeBom, Utf16BeBom };

// Characters CP932 cannot hold become '?'.
QByteArray EncodeCp932(QStringView text);
// Invalid sequences become U+FFFD and decoding goes on.
QString DecodeCp932(QByteArrayView bytes);

// From the byte-order mark; files without one are CP932.
TextEncoding DetectEncoding(QByteArrayView bytes);
// The byte-order mark that starts a file in that encoding (empty for CP932).
QByteArrayView Bom(TextEncoding encoding);

// Text without byte-order mark, in the given encoding.
QString DecodeText(QByteArrayView bytes, TextEncoding encoding);
QByteArray EncodeText(QStringView text, TextEncoding encoding);

}  // namespace kd
