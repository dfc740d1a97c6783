// INI reads and writes against the plain file operations they are built on.
#include "common/ini_file.h"
#include "common/program_folder.h"
#include "common/text_codec.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

using namespace Qt::StringLiterals;

// Relative on purpose: the INI functions take it as it is, while IniFolder::Path puts the
// temporary folder before it for the plain file calls.
const QString kSetupPath = u"system/1/setup.ini"_s;

// A part's setup.ini with 60 keys, as the exam package ships it.
QByteArray SetupIni() {
    QString text =
        uR"(; part settings
[基本情報]
部種名称=実技試験
試験区分=2
試験開始=1
正常終了=
全体=1
問題別=1
設問別=1
問題表示名=問題
設問表示名=設問
知識選択肢名称=アイウエオ
図名称=図
図項目名称=図%d
見本名称=仕上り見本
見本項目名称=見本%d
見本ボタン名=仕上り見本

[試験時間]
all=50
add=0
now=12

[画面情報]
位置=1
問題状況=1
仕上り見本状況=1
仕上り見本縦横=0
全体表示フラグ=1
プレビュー表示フラグ=0
ウィンドウを並べて配置=1
移動後メイン横幅=
移動後メイン縦幅=
移動後サブ横幅=
移動後サブ縦幅=
格納前フォーム横幅=1280
格納前フォーム縦幅=240
格納前メイン横幅=640
格納前メイン縦幅=240
格納前サブ横幅=640
格納前サブ縦幅=240
分離時サブ左=
分離時サブ上=
分離時サブ横幅=
分離時サブ縦幅=

[図・仕上り見本]
図・仕上り名称=図
表示方法=PAGE
倍率=100
表示番号=0

[選択数]
1-1=4
1-2=4
1-3=5
2-1=4
2-2=4
3-1=3
3-2=4
3-3=4
4-1=4
4-2=5
4-3=4
4-4=4
5-1=4
5-2=4
)"_s;
    // The raw string has bare line feeds; the file gets CR LF line ends and CP932 bytes.
    text.replace(u"\n"_s, u"\r\n"_s);
    return kd::EncodeCp932(text);
}

// Gives each run a fresh setup.ini in a temporary folder that is deleted with the object, so it
// has to live as long as the loop that uses the file. The constructor's QFile closes at its end,
// so the content is written out before a benchmark opens the path.
class IniFolder {
public:
    IniFolder() : content_(SetupIni()) {
        QDir(folder_.path()).mkpath(u"system/1"_s);
        kd::SetProgramFolder(folder_.path());
        QFile file(Path());
        file.open(QIODevice::WriteOnly);
        file.write(content_);
    }

    QString Path() const { return folder_.filePath(kSetupPath); }
    const QByteArray& Content() const { return content_; }

private:
    QTemporaryDir folder_;
    QByteArray content_;
};

void BM_ReadIniString(benchmark::State& state) {
    const IniFolder folder;
    const QString section = u"画面情報"_s;
    // The last key of its section, with an empty value and two more sections after it.
    const QString key = u"分離時サブ縦幅"_s;
    for (auto _ : state)
        benchmark::DoNotOptimize(kd::ReadIniString(kSetupPath, section, key));
}
BENCHMARK(BM_ReadIniString);

void BM_PlainRead(benchmark::State& state) {
    const IniFolder folder;
    const QByteArray path = QFile::encodeName(folder.Path());
    // Allocated once outside the loop and far larger than the file, so a single read takes the
    // whole content.
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
        ::close(fd);
    }
}
BENCHMARK(BM_PlainRead);

void BM_WriteIniString(benchmark::State& state) {
    const IniFolder folder;
    int minute = 0;
    for (auto _ : state) {
        // The remainder is taken before the sum, so the values run 10, 11, up to 99 and then 10
        // again. Each write thus changes the value, and two digits keep the file's length
        // constant.
        kd::WriteIniString(kSetupPath, u"試験時間"_s, u"now"_s, true,
                           QString::number(10 + minute++ % 90));
    }
}
// The flush to disk makes the writes wait, so they are timed by the clock on the wall.
BENCHMARK(BM_WriteIniString)->UseRealTime();

void BM_PlainWrite(benchmark::State& state) {
    const IniFolder folder;
    const QByteArray path = QFile::encodeName(folder.Path());
    for (auto _ : state) {
        // mkostemp overwrites the X's in place, so every pass needs a new template. The temporary
        // file lies beside the target because rename replaces a file only within one file system;
        // fsync comes first so that the new content is on disk before it takes the name.
        QByteArray temporary = path + ".XXXXXX";
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        benchmark::DoNotOptimize(::write(fd, folder.Content().data(), folder.Content().size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(temporary.constData(), path.constData());
    }
}
BENCHMARK(BM_PlainWrite)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
