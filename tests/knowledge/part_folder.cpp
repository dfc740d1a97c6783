/*
 * Builds the folder tree of a knowledge part on disk for tests. The constructor registers the
 * temporary folder as the program folder and creates system/1, which the later calls for setup.ini
 * rely on; the tree is removed together with the object. Failures to create or write throw, so a
 * test does not go on with half a tree.
 */
#include "knowledge/part_folder.h"

#include "common/ini_file.h"
#include "common/program_folder.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace kd {
using namespace Qt::StringLiterals;

PartFolder::PartFolder() {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    SetProgramFolder(Path());
    MakeFolder(u"system/1"_s);
}

void PartFolder::MakeFolder(const QString& relativePath) const {
    if (!QDir().mkpath(Path() + relativePath))
        throw std::runtime_error("cannot make a folder");
}

void PartFolder::WriteFile(const QString& relativePath, const QByteArray& bytes) const {
    // Opening a file does not create its folders, so they are made first; folders that already
    // exist are no error for mkpath.
    MakeFolder(QFileInfo(relativePath).path());
    QFile file(Path() + relativePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a file");
}

QByteArray PartFolder::Bytes(const QString& relativePath) const {
    QFile file(Path() + relativePath);
    // A file that cannot be opened reads as empty, just like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PartFolder::SetIni(const QString& relativePath, const QString& section, const QString& key,
                        const QString& value) const {
    WriteIniFileString(Path() + relativePath, section, key, true, value);
}

void PartFolder::SetSetup(const QString& section, const QString& key, const QString& value) const {
    SetIni(u"system/1/setup.ini"_s, section, key, value);
}

void PartFolder::AddQuestions(const QList<int>& subQuestionCounts, int optionCount) const {
    // Numbers start at 1: counts {2, 1} give mondai/1 and 2, and setsumon/1-1, 1-2 and 2-1.
    for (int n = 1; n <= subQuestionCounts.size(); ++n) {
        MakeFolder(u"system/1/html/q/mondai/%1"_s.arg(n));
        for (int m = 1; m <= subQuestionCounts[n - 1]; ++m) {
            MakeFolder(u"system/1/html/q/setsumon/%1-%2"_s.arg(n).arg(m));
            SetSetup(u"選択数"_s, u"%1-%2"_s.arg(n).arg(m), QString::number(optionCount));
        }
    }
}

}  // namespace kd
