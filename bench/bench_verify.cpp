// Reading back an archive of 100,000 small entries (kdz verify of a large backup) with 1, 4 and 15
// workers: the time, and the memory the read-back adds to the process. The workers share one
// reader of the archive, so the memory hardly grows with them.
#include "package/encrypted_archive.h"
#include "peak_memory.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace Qt::StringLiterals;

const QByteArray kPassword = "Bench!Pass#1";
constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;

// 100 folders of 1,000 log-like files of 100 to 600 bytes, packed once.
class ManyEntriesArchive {
public:
    ManyEntriesArchive() {
        QList<kd::ArchiveEntry> entries;
        for (int folder = 0; folder < kFolders; ++folder) {
            const QString relativeFolder = u"system/%1"_s.arg(folder);
            QDir().mkpath(dir_.filePath(relativeFolder));
            for (int file = 0; file < kFilesPerFolder; ++file) {
                const QString name = relativeFolder + u"/log%1.txt"_s.arg(file);
                QFile out(dir_.filePath(name));
                if (!out.open(QIODevice::WriteOnly))
                    qFatal("cannot write %s", qPrintable(name));
                out.write(
                    QByteArray(
                        "2024/05/10\t10:40:00.000\tKDMainT：知識試験：設問ラジオボタン押下\r\n")
                        .repeated(1 + file % 6));
                entries.append({dir_.filePath(name), name});
            }
        }
        kd::WriteEncryptedArchive(Path(), entries, kPassword);
    }

    QString Path() const { return dir_.filePath(u"backup.zip"_s); }

private:
    QTemporaryDir dir_;
};

const ManyEntriesArchive& Archive() {
    static const ManyEntriesArchive archive;
    return archive;
}

void BM_VerifyManyEntries(benchmark::State& state) {
    const QString path = Archive().Path();
    const int workers = static_cast<int>(state.range(0));
    const PeakMemory memory;
    for (auto _ : state)
        kd::VerifyArchive(path, kPassword, {}, workers);
    state.counters["peak_MB"] = memory.PeakMegabytes();
    state.counters["added_MB"] = memory.AddedMegabytes();
    state.counters["entries"] = kFolders * kFilesPerFolder;
    state.SetLabel(std::to_string(workers) + " workers");
}
BENCHMARK(BM_VerifyManyEntries)
    ->Arg(1)
    ->Arg(4)
    ->Arg(15)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
