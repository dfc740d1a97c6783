/*
 * Starts copies of the program as child processes and lets tests steer and observe them through
 * files. Start passes the path of one temporary folder to each copy in its environment; Script and
 * Signal write into that folder, while Messages, ScriptLog and Windows read from it. Log and
 * LogLineCount read the exam folder instead. The flags for desktop, boxes and practical tests take
 * effect only inside Start, so they have to be set before it.
 */
#include "e2e/program_run.h"

#include "common/text_codec.h"

#include <QFile>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;

QString DrivenProgramFile() {
    return QString::fromUtf8(KD_DRIVEN_PROGRAM);
}

// Only ProgramFile is replaced; the rest of the caller's plan is kept.
ExamFolderPlan DrivenExam(ExamFolderPlan plan) {
    plan.ProgramFile = DrivenProgramFile();
    return plan;
}

// The exam folder is kept by reference and must outlive this object. The permissions are cut to
// the owner alone because the folder serves as XDG_RUNTIME_DIR, which has to be private to its
// user.
ProgramRun::ProgramRun(const TestExamFolder& exam) : exam_(exam) {
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

ProgramRun::~ProgramRun() {
    for (const auto& process : processes_) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            // Waiting reaps the child before the members go: processes_ is declared after
            // runtime_, so the processes are destroyed first and the temporary folder is removed
            // last.
            process->waitForFinished(5000);
        }
    }
}

QProcess& ProgramRun::Start(const QString& copyName, const QStringList& arguments) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, desktop_ ? u"xcb"_s : u"offscreen"_s);
    if (realBoxes_)
        environment.insert(u"KD_E2E_SHOW_BOXES"_s, u"1"_s);
    if (practical_)
        environment.insert(u"KD_E2E_PRACTICAL"_s, u"1"_s);
    // Single-instance locks of this run stay apart from every other test's.
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime_.path());
    environment.insert(u"KD_E2E_DIR"_s, runtime_.path());
    // No operator setting of this machine reaches the copies: they use the build's password.
    environment.insert(u"XDG_CONFIG_HOME"_s, runtime_.path());
    // QProcess reads the environment and the channel mode when it starts, so both are set before
    // start(). Forwarding sends a copy's output straight to the test's own output.
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(exam_.FilePath(copyName), arguments);
    process->waitForStarted(10000);
    // The vector holds pointers, so when it grows the QProcess objects stay where they are and
    // references returned by earlier calls remain valid.
    processes_.push_back(std::move(process));
    return *processes_.back();
}

QString ProgramRun::Log(const QString& relativePath) const {
    return DecodeCp932(exam_.Bytes(relativePath));
}

qsizetype ProgramRun::LogLineCount(const QString& relativePath, const QString& text) const {
    // The TAB before and the line end after the text make it match a whole last field: for "X", a
    // line ending in "TAB X" counts and one ending in "TAB XY" does not.
    return Log(relativePath).count(u'\t' + text + u"\r\n"_s);
}

QStringList ProgramRun::Messages() const {
    QFile file(runtime_.filePath(u"messages.txt"_s));
    // No file reads the same as no box shown: an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void ProgramRun::Script(const QString& part, const QStringList& steps) const {
    QFile file(runtime_.filePath(part + u".txt"_s));
    // Opening for writing truncates, so a second script for the same part replaces the first.
    if (file.open(QIODevice::WriteOnly))
        file.write(steps.join(u'\n').toUtf8());
}

QString ProgramRun::ScriptResult(const QString& part) const {
    const QStringList lines = ScriptLog(part);
    // The last line changes while the copy is running, so callers wait for the process to end or
    // poll for the value they need.
    return lines.isEmpty() ? QString() : lines.last();
}

QStringList ProgramRun::ScriptLog(const QString& part) const {
    QFile file(runtime_.filePath(part + u".log"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void ProgramRun::Signal(const QString& name) const {
    QFile file(runtime_.filePath(name));
    // Opening for writing creates an empty file of that name; its destructor closes it.
    file.open(QIODevice::WriteOnly);
}

QMap<QString, quint64> ProgramRun::Windows(const QString& fileName) const {
    QMap<QString, quint64> windows;
    QFile file(runtime_.filePath(fileName));
    if (!WaitFor([&] { return file.exists(); }, 60000) || !file.open(QIODevice::ReadOnly))
        return windows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        // Lines without exactly two fields are skipped. The id is read as hexadecimal, so "1a"
        // becomes 26, and a repeated name keeps its last id.
        if (fields.size() == 2)
            windows.insert(fields[0], fields[1].toULongLong(nullptr, 16));
    }
    return windows;
}

bool ProgramRun::WaitFor(const std::function<bool()>& condition, int milliseconds) {
    // qWaitFor processes events between its polls, so QProcess objects of this thread keep being
    // served during the wait.
    return QTest::qWaitFor(condition, milliseconds);
}

}  // namespace kd
