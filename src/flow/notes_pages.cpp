#include "flow/notes_pages.h"

#include "common/ini_file.h"
#include "common/program_folder.h"
#include "flow/part_status.h"

#include <QFileInfo>

namespace kd {

QString NotesPagePath(const QString& buKbn, int indexNo) {
    return ProgramPath(QStringLiteral("system/") + buKbn + QStringLiteral("/html/c/index") +
                       QString::number(indexNo) + QStringLiteral(".html"));
}

int CountNotesPages(const QString& buKbn) {
    int last = 1;
    while (QFileInfo::exists(NotesPagePath(buKbn, last + 1)))
        ++last;
    return last;
}

QString NotesCaption(const QString& buKbn) {
    const QString basic = QStringLiteral("基本情報");
    return ReadIniString(QStringLiteral("system/system.ini"), basic, QStringLiteral("冊子名称")) +
           u'[' + ReadIniString(SetupIniPath(buKbn), basic, QStringLiteral("部種名称")) + u']';
}

}  // namespace kd
