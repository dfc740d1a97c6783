// Writes the answer package and the backup of the exam folder given, as the last part's copy does
// at the end of the exam, for tests that kill it on the way.
#include "common/program_folder.h"
#include "package/answer_package.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    kd::SetProgramFolder(arguments[1]);
    QTextStream out(stdout);
    const kd::ArchiveOutcome package = kd::WriteAnswerPackage();
    const kd::ArchiveOutcome backup = kd::WriteBackupArchive();
    for (const kd::ArchiveOutcome& outcome : {package, backup})
        out << (outcome.Success ? outcome.Path : u"FAILED "_qs + outcome.ErrorText) << '\n';
    return package.Success && backup.Success ? 0 : 1;
}
