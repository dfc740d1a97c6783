/*
 * Copies libzip's error texts into QStrings that own their characters, so a text stays valid after
 * its error object, archive or file is gone.
 */
#include "package/libzip_errors.h"

namespace kd {

QString LibzipCodeText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

QString LibzipArchiveText(zip_t* archive) {
    return QString::fromLocal8Bit(zip_strerror(archive));
}

QString LibzipFileText(zip_file_t* file) {
    return QString::fromLocal8Bit(zip_file_strerror(file));
}

}  // namespace kd
