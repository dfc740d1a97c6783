/*
 * Decides whether the bytes of an INI file are readable text and reports the answer as a finding.
 * CheckIniText reads the whole file, asks FirstBadTextLine for the first bad line and, if there is
 * none, looks at the encoding detected from the bytes. A file thus gets an error or a warning, not
 * both.
 */
#include "ini_text.h"

#include "common/program_folder.h"
#include "common/text_codec.h"

#include <QFile>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

bool IsTextCharacter(QChar c) {
    // U+FFFD is what a decoder puts in place of an invalid sequence, so it reveals bad bytes after
    // decoding.
    if (c == u'\uFFFD' || c.unicode() == 0x7F)
        return false;
    return c.unicode() >= 0x20 || c == u'\t' || c == u'\r' || c == u'\n';
}

QString EncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8Bom:
            return u"UTF-8"_s;
        case TextEncoding::Utf16LeBom:
        case TextEncoding::Utf16BeBom:
            return u"UTF-16"_s;
        case TextEncoding::Cp932:
            break;
    }
    return u"CP932"_s;
}

}  // namespace

int FirstBadTextLine(QByteArrayView bytes) {
    const TextEncoding encoding = DetectEncoding(bytes);
    const QString text = DecodeText(bytes.sliced(Bom(encoding).size()), encoding);
    int line = 1;
    for (QChar c : text) {
        if (!IsTextCharacter(c))
            return line;
        if (c == u'\n')
            ++line;
    }
    return 0;
}

void CheckIniText(const QString& relativePath, FindingList& findings) {
    QFile file(ProgramPath(relativePath));
    // A file that exists but cannot be opened is passed over here too.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    const TextEncoding encoding = DetectEncoding(bytes);
    if (const int line = FirstBadTextLine(bytes); line > 0) {
        findings.Error(relativePath, QString(),
                       u"not %1 text: line %2 holds bytes that are no characters, so the program "
                       u"reads keys of it wrongly or not at all"_s.arg(EncodingName(encoding))
                           .arg(line));
    } else if (encoding != TextEncoding::Cp932) {
        findings.Warning(relativePath, QString(),
                         u"%1 text with a byte-order mark, not CP932 (Shift_JIS) as the exam "
                         u"package's INI files are"_s.arg(EncodingName(encoding)));
    }
}

}  // namespace kd
