// A bare knowledge part in a fresh temporary folder, holding only what a test puts into it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kd {

// Makes itself the program folder; files are written under it by relative path.
class PartFolder {
public:
    PartFolder();

    QString Path() const { return dir_.path() + u'/'; }
    void MakeFolder(const QString& relativePath) const;
    void WriteFile(const QString& relativePath, const QByteArray& bytes) const;
    QByteArray Bytes(const QString& relativePath) const;
    void SetIni(const QString& relativePath, const QString& section, const QString& key,
                const QString& value) const;
    // setup.ini of part 1.
    void SetSetup(const QString& section, const QString& key, const QString& value) const;
    // html/q/mondai/<n>/ for n = 1..count, and html/q/setsumon/<n>-<m>/ with 選択数 for each.
    void AddQuestions(const QList<int>& subQuestionCounts, int optionCount) const;

private:
    QTemporaryDir dir_;
};

}  // namespace kd
