// The archive library's error texts.
#pragma once

#include <QString>

#include <zip.h>

namespace kd {

QString LibzipCodeText(int code);
QString LibzipArchiveText(zip_t* archive);
QString LibzipFileText(zip_file_t* file);

}  // namespace kd
