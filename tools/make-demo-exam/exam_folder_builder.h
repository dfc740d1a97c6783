// Writes a complete demo exam folder: configuration, pages, pictures, answer folder, program
// copies.
#pragma once

#include "common/error.h"
#include "exam_folder_plan.h"

#include <QString>

namespace kd {

class ExamFolderError : public Error {
public:
    using Error::Error;
};

inline constexpr char16_t kAnswerFileCopyName[] = u"答案ファイル作成";

// "[<number>]<name>" + the executable suffix of this platform.
QString ProgramCopyName(int number, const QString& name);

// Writes the exam folder described by plan into folder, which must not exist yet or be empty.
// The folder appears complete or not at all; throws ExamFolderError.
void WriteExamFolder(const ExamFolderPlan& plan, const QString& folder);

}  // namespace kd
