// The checks of one part of the exam: its setup.ini, its pages, its question set or its figures,
// samples and exclusion list, as its copy and its test window read them.
#pragma once

#include "finding.h"

namespace kd {

// What a part is, as far as the checks of the whole exam need it.
enum class PartKind { Knowledge, Practical };

// Part `part` (1 … 部数) of the exam folder set as the program folder. Returns the part's kind as
// the main window decides it (試験区分 "1" or anything else).
PartKind CheckPart(int part, FindingList& findings);

}  // namespace kd
