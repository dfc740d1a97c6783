// The notes pages of a part: where they lie, how many are read in a row, and the notes caption.
#pragma once

#include <QString>

namespace kd {

// Program folder + "system/<part>/html/c/index<indexNo>.html".
QString NotesPagePath(const QString& buKbn, int indexNo);

// The last page: counting up from page 2 while the page exists, so a missing page ends the count
// even when later pages exist; 1 when there is no second page.
int CountNotesPages(const QString& buKbn);

// Caption of the notes windows: 冊子名称 + "[" + 部種名称 + "]".
QString NotesCaption(const QString& buKbn);

}  // namespace kd
