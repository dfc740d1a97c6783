/*
 * Checks that writing, reading and verifying an encrypted archive each throw an ArchiveError while
 * the archive module is absent or comes from another build. The test first writes a good archive
 * with the default module, then points SetZipLibraryModule at each bad module and compares the
 * error texts, and at last sets an empty path and verifies the good archive. The module path is
 * state shared by these calls, so the fixture puts it back after the test.
 */
#include "package/zip_library.h"
#include "package/encrypted_archive.h"

#include "answer_files.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QByteArray kPassword = "Te5t!pw#Zq%$";

// Runs call and returns the text of the ArchiveError it throws.
template <typename Call>
QString FailureOf(Call call) {
    try {
        call();
    } catch (const ArchiveError& error) {
        return error.Text();
    }
    // Holds none of the expected reasons, so a call that wrongly succeeds fails the check and this
    // text shows up in its message.
    return u"(no error)"_s;
}

class ZipLibraryModuleTest : public testing::Test {
protected:
    void TearDown() override { SetZipLibraryModule(QString()); }

    QString Path(const QString& relative) const { return dir_.filePath(relative); }

    QTemporaryDir dir_;
};

// Whatever module is there instead of this build's, no archive call passes for done.
TEST_F(ZipLibraryModuleTest, EveryArchiveCallFailsWithoutTheModuleOfThisBuild) {
    PutFile(Path(u"src/a.txt"_s), "answer");
    const QList<ArchiveEntry> entries = {{Path(u"src/a.txt"_s), u"a.txt"_s}};
    const QString written = Path(u"written.zip"_s);
    // Written before the module is swapped, so that reading and verifying below can fail only
    // because of the module and not for want of a file.
    WriteEncryptedArchive(written, entries, kPassword);

    const struct {
        const char* name;
        QString module;
        QString reason;
    } rows[] = {
        {"no module", Path(u"libkdexam_archive.so"_s), u"the archive library cannot be loaded: "_s},
        {"another build's module", QStringLiteral(KD_OTHER_BUILD_ZIP_LIBRARY),
         u": not the archive library of this program's build"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetZipLibraryModule(row.module);
        const QString archive = Path(u"new.zip"_s);
        const QString writing =
            FailureOf([&] { WriteEncryptedArchive(archive, entries, kPassword); });
        EXPECT_TRUE(writing.contains(row.reason)) << writing.toStdString();
        // The failed write must leave nothing behind, not even an empty file.
        EXPECT_FALSE(QFileInfo::exists(archive));
        const QString reading = FailureOf([&] { ArchiveReader(written, kPassword); });
        EXPECT_TRUE(reading.contains(row.reason)) << reading.toStdString();
        const QString verifying = FailureOf([&] { VerifyArchive(written, kPassword, {}); });
        EXPECT_TRUE(verifying.contains(row.reason)) << verifying.toStdString();
    }

    SetZipLibraryModule(QString());
    EXPECT_NO_THROW(VerifyArchive(written, kPassword, {u"a.txt"_s}))
        << "the module of this build is loaded at the next call";
}

}  // namespace
}  // namespace kd
