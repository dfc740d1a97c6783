/*
 * Runs the kdcheck program as a child process and checks its exit code, its text and JSON reports,
 * and that it leaves the folder it reads as it was. The main test puts an intact and a damaged
 * exam folder through the same steps: snapshot, one run for each report form, snapshot again, then
 * a comparison of the two reports. Both forms have to agree on the exit code and the number of
 * errors.
 */
#include "fixtures/exam_folder_fixture.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

struct KdcheckRun {
    // Stays at -1 when the program did not start, crashed or ran out of time, so such a run
    // matches none of the expected codes 0, 1 and 2.
    int ExitCode = -1;
    QByteArray Out;
};

KdcheckRun RunKdcheck(const QStringList& arguments) {
    QProcess process;
    // Keeps the error output out of Out, which is parsed as JSON later.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QString::fromUtf8(KD_KDCHECK), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput()};
}

// Every entry below the folder (the folder itself too) with its bytes and its times of change.
QMap<QString, QByteArray> Snapshot(const QString& folder) {
    QMap<QString, QByteArray> entries;
    const auto add = [&entries](const QString& path) {
        struct stat info {};
        // lstat does not follow links, so a link is recorded as itself and not as its target.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            return;
        // The ctime moves even when a program writes a file and then sets its mtime back, so such
        // a write still shows. The access time is left out because reading the files here can
        // change it.
        QByteArray state = QByteArray::number(qlonglong(info.st_mode)) + ' ' +
                           QByteArray::number(qlonglong(info.st_mtim.tv_sec)) + '.' +
                           QByteArray::number(qlonglong(info.st_mtim.tv_nsec)) + ' ' +
                           QByteArray::number(qlonglong(info.st_ctim.tv_sec)) + '.' +
                           QByteArray::number(qlonglong(info.st_ctim.tv_nsec)) + ' ';
        QFile file(path);
        if (S_ISREG(info.st_mode) && file.open(QIODevice::ReadOnly))
            state += file.readAll();
        entries.insert(path, state);
    };
    add(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        add(it.next());
    return entries;
}

// The caller's temporary folder has to outlive the plan's use, as the program file lies in it and
// goes with it.
ExamFolderPlan PlanWithCopies(QTemporaryDir& programFolder) {
    const QString program = programFolder.path() + u"/kdexam"_s;
    PutFile(program, "#!/bin/sh\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ExamFolderPlan plan;
    plan.ProgramFile = program;
    plan.OfficeVersion = u"7.4"_s;
    return plan;
}

TEST(KdcheckCliTest, ReportsAndNeverChangesTheFolder) {
    QTemporaryDir programFolder;
    const TestExamFolder good(PlanWithCopies(programFolder));
    const TestExamFolder broken(PlanWithCopies(programFolder));
    // The length is given because the bytes include a zero, at which a plain string literal would
    // end.
    PutFile(broken.FilePath(u"system/2/setup.ini"_s), QByteArray("\x01\xFD\x00\x80", 4));
    for (const TestExamFolder* folder : {&good, &broken}) {
        // Taken from the parent, so that a file left beside the exam folder is noticed as well.
        const QMap<QString, QByteArray> parentBefore = Snapshot(folder->ParentPath());
        const KdcheckRun text = RunKdcheck({u"--folder-only"_s, folder->Path()});
        const KdcheckRun json = RunKdcheck({u"--folder-only"_s, u"--json"_s, folder->Path()});
        EXPECT_EQ(Snapshot(folder->ParentPath()), parentBefore);

        const bool isGood = folder == &good;
        SCOPED_TRACE(isGood ? "good" : "broken");
        EXPECT_EQ(text.ExitCode, isGood ? 0 : 1) << text.Out.toStdString();
        EXPECT_EQ(json.ExitCode, text.ExitCode);
        const QJsonObject report = QJsonDocument::fromJson(json.Out).object();
        const QJsonArray findings = report.value(u"findings"_s).toArray();
        if (isGood) {
            EXPECT_EQ(text.Out, "0 errors, 0 warnings\n");
            EXPECT_TRUE(findings.isEmpty());
            continue;
        }
        EXPECT_TRUE(text.Out.contains("ERROR system/2/setup.ini: not CP932 text: line 1"))
            << text.Out.toStdString();
        const bool listed = std::any_of(findings.begin(), findings.end(), [](const auto& item) {
            const QJsonObject finding = item.toObject();
            return finding.value(u"severity"_s) == u"error"_s &&
                   finding.value(u"file"_s) == u"system/2/setup.ini"_s &&
                   finding.value(u"key"_s) == u""_s &&
                   finding.value(u"message"_s).toString().startsWith(u"not CP932 text"_s);
        });
        EXPECT_TRUE(listed) << json.Out.toStdString();
        // Ties the two forms together: the count in the JSON has to match the error lines in the
        // text of the other run.
        EXPECT_EQ(report.value(u"errors"_s).toInt(), text.Out.count("ERROR "));
    }
}

TEST(KdcheckCliTest, WrongUsage) {
    // Code 2 sets a refused command line apart from 1, which stands for errors found in the
    // folder.
    const KdcheckRun run = RunKdcheck({u"--fix"_s, u"exam"_s});
    EXPECT_EQ(run.ExitCode, 2);
}

}  // namespace
}  // namespace kd
