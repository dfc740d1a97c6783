// Whether a picture of the exam folder is there and decodes as the screens decode it.
#pragma once

#include <QString>

namespace kd {

// Empty when the file at fullPath exists and decodes; otherwise what is wrong ("missing", "not a
// picture: …").
QString PictureProblem(const QString& fullPath);

}  // namespace kd
