// The backup of a 150 MB exam folder of mostly already-compressed files (office documents,
// pictures) against the zip command with a password, side by side; vs_zip is the backup's time over
// the command's in the same run, peak_MB the process's peak resident memory (the command's for
// zip). A 2 GB folder shows that the memory does not grow with the folder.
#include "package/answer_package_contents.h"
#include "package/encrypted_archive.h"
#include "peak_memory.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

using namespace Qt::StringLiterals;

const QByteArray kPassword = "Bench!Pass#1";
constexpr qint64 kMegabyte = 1024 * 1024;

struct FolderPlan {
    int Pictures = 0;  // incompressible files
    qint64 PictureBytes = 0;
    int Texts = 0;  // CSV texts of 256 KB
};

class ExamFolder {
public:
    explicit ExamFolder(const FolderPlan& plan) {
        QRandomGenerator generator(2024);
        QByteArray bytes(plan.PictureBytes, Qt::Uninitialized);
        for (int i = 0; i < plan.Pictures; ++i) {
            generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            Write(u"実技用/figure%1.png"_s.arg(i), bytes);
        }
        QByteArray csv;
        for (int row = 0; csv.size() < 256 * 1024; ++row)
            csv += "店舗" + QByteArray::number(row % 97) + "," +
                   QByteArray::number(row * 37 % 1000) + "\r\n";
        for (int i = 0; i < plan.Texts; ++i)
            Write(u"system/%1/log%2.csv"_s.arg(i % 4).arg(i), csv);
    }

    QString Path() const { return dir_.path(); }
    qint64 Bytes() const { return bytes_; }
    QString Archive() const { return dir_.path() + u"/backup.zip"_s; }

    QList<kd::ArchiveEntry> Entries() const {
        QList<kd::ArchiveEntry> entries;
        for (const QString& folder : {u"system"_s, u"実技用"_s}) {
            for (const QString& path : kd::ListFolderFiles(Path() + u'/' + folder))
                entries.append({path, path.mid(Path().size() + 1)});
        }
        return entries;
    }

private:
    void Write(const QString& relative, const QByteArray& bytes) {
        const QString path = dir_.path() + u'/' + relative;
        QDir().mkpath(path.left(path.lastIndexOf(u'/')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        bytes_ += bytes.size();
    }

    QTemporaryDir dir_;
    qint64 bytes_ = 0;
};

// 56 incompressible files of 2.5 MB and 40 CSV texts of 256 KB: 150 MB in all.
const ExamFolder& Folder() {
    static const ExamFolder folder({56, 5 * kMegabyte / 2, 40});
    return folder;
}

// 16 incompressible files of 128 MB: 2 GB.
const ExamFolder& LargeFolder() {
    static const ExamFolder folder({16, 128 * kMegabyte, 0});
    return folder;
}

// Seconds of one run of the zip command, measured first so that the backup can report its ratio.
double zipSeconds = 0;

template <typename Work>
double Seconds(Work work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void Report(benchmark::State& state, const ExamFolder& folder) {
    state.SetBytesProcessed(state.iterations() * folder.Bytes());
    state.counters["archive_MB"] =
        static_cast<double>(QFileInfo(folder.Archive()).size()) / kMegabyte;
}

void BM_ZipCommand(benchmark::State& state) {
    const QString zip = QStandardPaths::findExecutable(u"zip"_s);
    if (zip.isEmpty()) {
        state.SkipWithError("the zip command is not installed");
        return;
    }
    const ExamFolder& folder = Folder();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(folder.Archive());
        state.ResumeTiming();
        QProcess process;
        process.setWorkingDirectory(folder.Path());
        seconds += Seconds([&] {
            process.start(zip, {u"-r"_s, u"-q"_s, u"-P"_s, QString::fromLatin1(kPassword),
                                folder.Archive(), u"system"_s, u"実技用"_s});
            process.waitForFinished(-1);
        });
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            state.SkipWithError("zip failed");
            return;
        }
    }
    zipSeconds = seconds / static_cast<double>(state.iterations());
    Report(state, folder);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["peak_MB"] = static_cast<double>(children.ru_maxrss) / 1024;
    QFile::remove(folder.Archive());
    state.SetLabel("zip -r -P");
}
BENCHMARK(BM_ZipCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// What the program does: write the encrypted archive, then read every entry back.
void BackUp(benchmark::State& state, const ExamFolder& folder, bool verify) {
    const QList<kd::ArchiveEntry> entries = folder.Entries();
    double seconds = 0;
    const PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(folder.Archive());
        state.ResumeTiming();
        seconds += Seconds([&] {
            kd::WriteEncryptedArchive(folder.Archive(), entries, kPassword);
            if (verify)
                kd::VerifyArchive(folder.Archive(), kPassword, {});
        });
    }
    Report(state, folder);
    state.counters["peak_MB"] = memory.PeakMegabytes();
    state.counters["added_MB"] = memory.AddedMegabytes();
    QFile::remove(folder.Archive());
    state.SetLabel(verify ? "write + read back" : "write only");
    // Below 1: faster than the zip command in this run.
    if (zipSeconds > 0 && &folder == &Folder())
        state.counters["vs_zip"] = seconds / static_cast<double>(state.iterations()) / zipSeconds;
}

void BM_BackupArchive(benchmark::State& state) {
    BackUp(state, Folder(), state.range(0) == 1);
}
BENCHMARK(BM_BackupArchive)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_BackupLargeFolder(benchmark::State& state) {
    BackUp(state, LargeFolder(), true);
}
BENCHMARK(BM_BackupLargeFolder)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
