/*
 * Tests a rule on names and a clean-up that follows it. IsOwnTemporaryFile judges a path relative
 * to the program folder by its text alone: a known folder, a file name known for that folder, a
 * dot and six letters or digits. RemoveOwnTemporaries runs on real files, after the program folder
 * has been set, and cleans only the part folders passed to it besides the fixed ones.
 */
#include "common/own_temporaries.h"

#include "common/program_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(OwnTemporariesTest, OnlyTheProgramsOwnPatterns) {
    struct Row {
        const char* name;
        QString path;
        bool own;
    };
    // Folder and name have to match together: shiken.ini counts in system/ but not in system/1,
    // and a.csv counts in system/12 but not in the answer folder. The suffix is exactly six places
    // long, so AbCdE and AbCdEfG both fail.
    const Row rows[] = {
        {"INI write of shiken.ini", u"system/shiken.ini.Ab3xYz"_s, true},
        {"INI write of system.ini", u"system/system.ini.q1w2e3"_s, true},
        {"INI write of setup.ini", u"system/1/setup.ini.ABCDEF"_s, true},
        {"INI write of layout.ini", u"system/2/layout.ini.zzzzzz"_s, true},
        {"INI write of the linkage status", u"system/CorrectExample/system.ini.AbCdEf"_s, true},
        {"a.csv of a two-digit part", u"system/12/a.csv.a1b2c3"_s, true},
        {"partial answer package", u"system/temp.zip.k3j4h5"_s, true},
        {"partial backup", u"system/bk_temp.zip.000000"_s, true},
        {"the package itself", u"system/temp.zip"_s, false},
        {"the answer sheet itself", u"system/1/a.csv"_s, false},
        {"five places", u"system/1/a.csv.AbCdE"_s, false},
        {"seven places", u"system/1/a.csv.AbCdEfG"_s, false},
        {"not a letter or digit", u"system/1/a.csv.Ab-dEf"_s, false},
        {"a file the part folder does not hold", u"system/1/shiken.ini.AbCdEf"_s, false},
        {"a file the program does not replace", u"system/1/update_check.ini.AbCdEf"_s, false},
        {"no part folder", u"system/Image/setup.ini.AbCdEf"_s, false},
        {"the package is written in system/ only", u"system/1/temp.zip.abcdef"_s, false},
        {"the candidate's file in the answer folder", u"実技用/a.csv.AbCdEf"_s, false},
        {"no folder", u"a.csv.AbCdEf"_s, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsOwnTemporaryFile(row.path), row.own);
    }
}

TEST(OwnTemporariesTest, RemovesThemFromTheFoldersGivenOnly) {
    const QTemporaryDir dir;
    SetProgramFolder(dir.path() + u'/');
    // Parent folders are made first, as QFile does not create them. The local QFile closes when
    // the lambda returns, so the file is complete before the clean-up starts.
    const auto put = [&](const QString& relative) {
        QDir().mkpath(QFileInfo(dir.filePath(relative)).path());
        QFile file(dir.filePath(relative));
        file.open(QIODevice::WriteOnly);
        file.write("x");
    };
    const QStringList removed = {u"system/shiken.ini.Ab3xYz"_s, u"system/bk_temp.zip.k3j4h5"_s,
                                 u"system/CorrectExample/system.ini.AbCdEf"_s,
                                 u"system/1/setup.ini.ABCDEF"_s, u"system/1/a.csv.a1b2c3"_s};
    const QStringList kept = {u"system/shiken.ini"_s, u"system/1/a.csv"_s,
                              u"system/1/a.csv.AbCdE"_s, u"system/2/setup.ini.ABCDEF"_s,
                              u"実技用/a.csv.AbCdEf"_s};
    for (const QString& path : removed + kept)
        put(path);
    // The suffix "folder" has six letters, so the name fits the pattern and only its being a
    // folder can save it.
    QDir().mkpath(dir.filePath(u"system/1/layout.ini.folder"_s));

    // Part 1 alone is passed: system/2/setup.ini.ABCDEF fits the pattern too and stays, while
    // system/ and system/CorrectExample are cleaned without being named.
    RemoveOwnTemporaries({u"1"_s});
    for (const QString& path : removed)
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(path))) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(path))) << path.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath(u"system/1/layout.ini.folder"_s)).isDir())
        << "only plain files are removed";
}

}  // namespace
}  // namespace kd
