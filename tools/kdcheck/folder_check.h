// The checks of an exam folder as a whole: system.ini, the program's copies, each part, the
// pictures the screens draw, and what the candidate's account must be able to write.
#pragma once

#include "finding.h"

#include <QString>

namespace kd {

// What the PC checks need to know of the exam.
struct ExamNeeds {
    bool Practical = false;  // some part is sat as a practical test
};

// Makes examFolder the program folder (as the program's copies in it see it) and checks it as the
// account running the check would sit the exam. Reads only: nothing in or around the folder
// changes.
ExamNeeds CheckExamFolder(const QString& examFolder, FindingList& findings);

}  // namespace kd
