// The answer package and the backup written by a copy of the program that is killed on the way,
// with the exam folder on a file system of its own (an exam folder on a USB stick): the archives
// are copied across to the folder above.
#include "answer_files.h"
#include "exam_folder_builder.h"
#include "package/archive_password.h"
#include "package/encrypted_archive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <sys/mount.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr qint64 kAnswerSize = 24 * 1024 * 1024;

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// What a kill may leave beside the exam folder: whole archives under their final names, partial
// ones only under a temporary name.
void ExpectOnlyWholeArchivesUnderFinalNames(const QString& parent) {
    const QRegularExpression finalName(u"(\\.kdz|\\.zip)$"_s);
    const QRegularExpression temporaryName(u"(\\.kdz|\\.zip)\\.[0-9a-z]{6}$"_s);
    for (const QString& name : FilesIn(parent)) {
        SCOPED_TRACE(name.toStdString());
        if (finalName.match(name).hasMatch()) {
            EXPECT_NO_THROW(VerifyArchive(parent + name, DefaultArchivePassword(), {}));
        } else {
            EXPECT_TRUE(temporaryName.match(name).hasMatch()) << "neither final nor temporary";
        }
    }
}

// Whether a file that was not there before has reached that size beside the exam folder: an
// archive on its way there.
bool NewFileReached(const QString& parent, const QStringList& before, qint64 size) {
    for (const QFileInfo& info : QDir(parent).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!before.contains(info.fileName()) && info.size() >= size)
            return true;
    }
    return false;
}

// The exam folder lives on a small file system of its own, bound into place below a folder on
// the disk, where the archives go.
class AnswerPackageKillTest : public testing::Test {
protected:
    void SetUp() override {
        if (!examDisk_.Mounted())
            GTEST_SKIP() << "this process may not mount a file system for the exam folder";
        const QString built = examDisk_.Path() + u"/exam/"_s;
        WriteExamFolder(ExamFolderPlan(), built);
        QDir().mkpath(Exam());
        ASSERT_EQ(::mount(QFile::encodeName(built).constData(),
                          QFile::encodeName(Exam()).constData(), nullptr, MS_BIND, nullptr),
                  0);
        bound_ = true;
        PrepareExamForPackage(Exam());
        answer_.resize(kAnswerSize);
        QRandomGenerator(17).fillRange(reinterpret_cast<quint32*>(answer_.data()),
                                       answer_.size() / 4);
        PutFile(Exam() + u"実技用/大きな解答.pptx"_s, answer_, AnswerSaveTime());
    }

    void TearDown() override {
        if (bound_)
            ::umount2(QFile::encodeName(Exam()).constData(), MNT_DETACH);
    }

    QString Parent() const { return parent_.path() + u'/'; }
    QString Exam() const { return Parent() + u"exam/"_s; }

    void Start(QProcess& writer) const {
        writer.setProcessChannelMode(QProcess::MergedChannels);
        writer.start(QString::fromUtf8(KD_PACKAGE_WRITER), {Exam()});
        ASSERT_TRUE(writer.waitForStarted());
    }

    ScopedConfigFolder config_;
    QTemporaryDir parent_;
    // Room for the answers, both temporary archives and what kills leave behind.
    SmallFileSystem examDisk_{320 * 1024 * 1024};
    bool bound_ = false;
    QByteArray answer_;
};

TEST_F(AnswerPackageKillTest, KillsLeaveNoPartialArchiveUnderAFinalName) {
    QElapsedTimer clock;
    clock.start();
    QProcess whole;
    Start(whole);
    ASSERT_TRUE(whole.waitForFinished(120000));
    ASSERT_EQ(whole.exitCode(), 0) << whole.readAll().toStdString();
    const int fullRun = static_cast<int>(clock.elapsed());
    ExpectOnlyWholeArchivesUnderFinalNames(Parent());

    // While the package is on its way into the folder above: at its start, at a third and at two
    // thirds of the large answer.
    for (const qint64 reached : {qint64(1), kAnswerSize / 3, kAnswerSize * 2 / 3}) {
        SCOPED_TRACE("killed with " + std::to_string(reached) + " bytes copied");
        const QStringList before = FilesIn(Parent());
        QProcess writer;
        Start(writer);
        bool reachedIt = false;
        while (!reachedIt && !writer.waitForFinished(0))
            reachedIt = NewFileReached(Parent(), before, reached);
        writer.kill();
        writer.waitForFinished();
        EXPECT_TRUE(reachedIt) << "the copy went by unseen";
        ExpectOnlyWholeArchivesUnderFinalNames(Parent());
    }

    // At moments spread over a whole run: writing, reading back, moving.
    for (const int percent : {20, 45, 70, 90}) {
        SCOPED_TRACE("killed after " + std::to_string(percent) + " % of a run");
        QProcess writer;
        Start(writer);
        if (!writer.waitForFinished(fullRun * percent / 100)) {
            writer.kill();
            writer.waitForFinished();
        }
        ExpectOnlyWholeArchivesUnderFinalNames(Parent());
    }

    QProcess last;
    Start(last);
    ASSERT_TRUE(last.waitForFinished(120000));
    ASSERT_EQ(last.exitCode(), 0) << last.readAll().toStdString();
    ExpectOnlyWholeArchivesUnderFinalNames(Parent());
    const QString package = QString::fromUtf8(last.readAllStandardOutput()).section(u'\n', 0, 0);
    const ArchiveReader reader(package, DefaultArchivePassword());
    QByteArray packed;
    for (qsizetype i = 0; i < reader.Entries().size(); ++i) {
        if (reader.Entries()[i].Name == u"実技用/大きな解答.pptx"_s)
            reader.ReadEntry(i, [&packed](QByteArrayView piece) { packed.append(piece); });
    }
    EXPECT_TRUE(packed == answer_) << "the answer arrives whole";
}

}  // namespace
}  // namespace kd
