/*
 * Puts a minimal one-sheet .xlsx package together in memory. Small functions each return the XML
 * text of one package part, SpreadsheetFile pairs these with their names in the package, and ZipOf
 * packs them with libzip and returns the bytes. The parts refer to one another by name and by the
 * id rId1, so a change to a name or id has to be made in all of them. Failures of libzip come back
 * as an empty byte array, not as an exception.
 */
#include "demo_workbook.h"

#include <zip.h>

#include <memory>
#include <utility>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kXmlHead = u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"_s;
const QString kRelationships =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships"_s;

// The default for xml is only the generic type, so the workbook and the sheet need overrides by
// their full part names.
QString ContentTypes() {
    return kXmlHead +
           uR"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
           uR"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
           uR"(<Default Extension="xml" ContentType="application/xml"/>)"
           uR"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
           uR"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
           uR"(</Types>)"_s;
}

// A relationship file with a single entry. The type is the last segment of the relationship
// address, and the target is resolved from the folder of the part that owns the file: the package
// root for xl/workbook.xml, xl/ for worksheets/sheet1.xml.
QString Relationship(const QString& type, const QString& target) {
    return kXmlHead +
           uR"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           uR"(<Relationship Id="rId1" Type=")"_s +
           kRelationships + u'/' + type + uR"(" Target=")"_s + target + uR"("/></Relationships>)"_s;
}

// The r:id must equal the Id that Relationship writes, since this is how the sheet entry finds its
// worksheet part.
QString Workbook(const QString& sheetName) {
    return kXmlHead +
           uR"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r=")"_s +
           kRelationships + uR"("><sheets><sheet name=")"_s + sheetName.toHtmlEscaped() +
           uR"(" sheetId="1" r:id="rId1"/></sheets></workbook>)"_s;
}

// Row counts from 1, column from 0: row 2, column 1 with "1250" becomes a number in B2. The column
// is a single letter, so it must stay within 0 to 25. Only the success flag of the conversion
// counts; text such as "12.5" or an empty string fails it and is stored inline, which spares a
// shared string table.
QString Cell(int row, int column, const QString& text) {
    const QString reference = QChar(u'A' + column) + QString::number(row);
    bool number = false;
    text.toLongLong(&number);
    if (number)
        return u"<c r=\"%1\"><v>%2</v></c>"_s.arg(reference, text);
    return u"<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>"_s.arg(reference,
                                                                       text.toHtmlEscaped());
}

QString Worksheet(const QList<QStringList>& rows) {
    QString data;
    for (int r = 0; r < rows.size(); ++r) {
        data += u"<row r=\"%1\">"_s.arg(r + 1);
        for (int c = 0; c < rows[r].size(); ++c)
            data += Cell(r + 1, c, rows[r][c]);
        data += u"</row>"_s;
    }
    return kXmlHead +
           uR"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"_s +
           data + u"</sheetData></worksheet>"_s;
}

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// The archive in memory: its entries written, then its bytes read back from the buffer.
QByteArray ZipOf(const QList<std::pair<QString, QByteArray>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, SourceFree> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_error_fini(&error);
    if (!buffer)
        return {};
    // On success the archive takes over one reference to the buffer; on failure the reference
    // stays with the unique_ptr, which frees it.
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    if (!archive)
        return {};
    // Kept for reading back after the archive has been closed.
    zip_source_keep(buffer.get());
    for (const auto& [name, bytes] : entries) {
        // The final 0 tells libzip not to free the bytes. It does not copy them either and reads
        // them only in zip_close.
        zip_source_t* data = zip_source_buffer(archive, bytes.constData(),
                                               static_cast<zip_uint64_t>(bytes.size()), 0);
        if (!data || zip_file_add(archive, name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive owns the source only after a successful add, so a failed one is freed
            // here; a null source is accepted.
            zip_source_free(data);
            zip_discard(archive);
            return {};
        }
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        return {};
    }
    if (zip_source_open(buffer.get()) != 0)
        return {};
    QByteArray bytes;
    char block[16384];
    zip_int64_t read = 0;
    while ((read = zip_source_read(buffer.get(), block, sizeof block)) > 0)
        bytes.append(block, static_cast<qsizetype>(read));
    zip_source_close(buffer.get());
    // The loop ends at 0 for the end of the data or below 0 for an error; an error drops the
    // partial bytes.
    return read < 0 ? QByteArray() : bytes;
}

}  // namespace

QByteArray SpreadsheetFile(const QString& sheetName, const QList<QStringList>& rows) {
    // The entries' data must live until the archive is closed.
    const QList<std::pair<QString, QByteArray>> entries = {
        {u"[Content_Types].xml"_s, ContentTypes().toUtf8()},
        {u"_rels/.rels"_s, Relationship(u"officeDocument"_s, u"xl/workbook.xml"_s).toUtf8()},
        {u"xl/workbook.xml"_s, Workbook(sheetName).toUtf8()},
        {u"xl/_rels/workbook.xml.rels"_s,
         Relationship(u"worksheet"_s, u"worksheets/sheet1.xml"_s).toUtf8()},
        {u"xl/worksheets/sheet1.xml"_s, Worksheet(rows).toUtf8()},
    };
    return ZipOf(entries);
}

}  // namespace kd
