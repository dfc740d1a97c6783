// The program folder: every relative path of the exam folder is resolved against it.
#pragma once

#include <QString>

namespace kd {

// Folder of the running executable, always ending in '/'.
QString ProgramFolder();

// Replaces the program folder (tools and tests that work on an exam folder elsewhere).
void SetProgramFolder(const QString& folder);

// ProgramFolder() + relativePath; relative paths use '/' ("system/1/setup.ini").
QString ProgramPath(const QString& relativePath);

}  // namespace kd
