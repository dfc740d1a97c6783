/*
 * Locates a part's notes pages and builds their caption; counting and showing both go through
 * NotesPagePath, so a counted page is looked up under the same path.
 */
#include "flow/notes_pages.h"

#include "common/exam_files.h"
#include "common/program_folder.h"

#include <QFileInfo>

namespace kd {

QString NotesPagePath(const QString& buKbn, int indexNo) {
    return ProgramPath(PartPath(buKbn, NotesPagePartPath(indexNo)));
}

int CountNotesPages(const QString& buKbn) {
    int last = 1;
    while (QFileInfo::exists(NotesPagePath(buKbn, last + 1)))
        ++last;
    return last;
}

QString NotesCaption(const QString& buKbn) {
    return ReadSystemInfo(kBookletNameKey) + u'[' + ReadPartName(buKbn) + u']';
}

}  // namespace kd
