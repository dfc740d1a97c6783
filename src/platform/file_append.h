// Appending to files that several processes append to, such as the program's logs.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace kd {

// Appends bytes to the file at path in a single write, so that the appends of several processes
// never split one another, and creates the file when it is missing: then headerIfCreated goes in
// front of bytes. Appenders of one folder take turns, so that no other append comes before the
// header of a new file; an existing file, empty or not, gets no header. False when nothing was
// written: the folder is missing, the path is no plain file or cannot be opened.
bool AppendToFile(const QString& path, QByteArrayView headerIfCreated, QByteArrayView bytes);

}  // namespace kd
