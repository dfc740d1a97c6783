#include "kdz_command.h"

#include "package/encrypted_archive.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QByteArray kPassword = "Venue#Key-42";

TEST(KdzCommandTest, ParsesTheCommands) {
    struct Row {
        const char* name;
        QStringList arguments;
        KdzAction action;
        bool error;
        QStringList archives;
        QString folder;
        QString passwordFile;
    };
    const Row rows[] = {
        {"help", {u"--help"_s}, KdzAction::Help, false, {}, {}, {}},
        {"list", {u"list"_s, u"a.kdz"_s}, KdzAction::List, false, {u"a.kdz"_s}, {}, {}},
        {"verify several",
         {u"verify"_s, u"a.kdz"_s, u"b.zip"_s},
         KdzAction::Verify,
         false,
         {u"a.kdz"_s, u"b.zip"_s},
         {},
         {}},
        {"extract with password file",
         {u"--password-file"_s, u"pw"_s, u"extract"_s, u"a.kdz"_s, u"out"_s},
         KdzAction::Extract,
         false,
         {u"a.kdz"_s},
         u"out"_s,
         u"pw"_s},
        {"nothing", {}, KdzAction::Help, true, {}, {}, {}},
        {"unknown command", {u"open"_s, u"a.kdz"_s}, KdzAction::Help, true, {}, {}, {}},
        {"extract without folder", {u"extract"_s, u"a.kdz"_s}, KdzAction::Help, true, {}, {}, {}},
        {"password on the command line is no option",
         {u"--password"_s, u"x"_s, u"list"_s, u"a"_s},
         KdzAction::Help,
         true,
         {},
         {},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const KdzCommand command = ParseKdzCommand(QStringList{u"kdz"_s} + row.arguments);
        EXPECT_EQ(!command.Error.isEmpty(), row.error) << command.Error.toStdString();
        if (row.error)
            continue;
        EXPECT_EQ(command.Action, row.action);
        EXPECT_EQ(command.Archives, row.archives);
        EXPECT_EQ(command.Folder, row.folder);
        EXPECT_EQ(command.PasswordFile, row.passwordFile);
    }
}

TEST(KdzCommandTest, SafeEntryNames) {
    struct Row {
        QString name;
        bool safe;
    };
    const Row rows[] = {
        {u"system.ini"_s, true},
        {u"実技用/資料/店舗一覧.txt"_s, true},
        {u"実技用/"_s, true},
        {u"../evil.txt"_s, false},
        {u"a/../../evil.txt"_s, false},
        {u"/etc/passwd"_s, false},
        {u"a\\..\\b"_s, false},
        {u"C:evil"_s, false},
        {u"a//b"_s, false},
        {QString(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        EXPECT_EQ(IsSafeEntryName(row.name), row.safe);
    }
}

class KdzRunTest : public testing::Test {
protected:
    void SetUp() override {
        Put(u"src/system.ini"_s, "[基本情報]\r\n");
        Put(u"src/売上集計.xlsx"_s, "answer");
        archive_ = Path(u"package.kdz"_s);
        WriteEncryptedArchive(archive_,
                              {{Path(u"src/system.ini"_s), u"system.ini"_s},
                               {Path(u"src/売上集計.xlsx"_s), u"実技用/売上集計.xlsx"_s}},
                              kPassword);
        Put(u"password"_s, kPassword + "\n");
    }

    QString Path(const QString& relative) const { return dir_.filePath(relative); }

    void Put(const QString& relative, const QByteArray& content) const {
        QDir().mkpath(QFileInfo(Path(relative)).path());
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Runs kdz with arguments; stdin holds `input`.
    int RunKdz(const QStringList& arguments, const QByteArray& input = QByteArray()) {
        output_.clear();
        errors_.clear();
        QTextStream out(&output_);
        QTextStream err(&errors_);
        QByteArray inputBytes = input;
        QBuffer in(&inputBytes);
        in.open(QIODevice::ReadOnly);
        const int code =
            RunKdzCommand(ParseKdzCommand(QStringList{u"kdz"_s} + arguments), out, err, in);
        out.flush();
        err.flush();
        EXPECT_FALSE((output_ + errors_).toUtf8().contains(kPassword))
            << "the password is never shown";
        return code;
    }

    QTemporaryDir dir_;
    QString archive_;
    QString output_;
    QString errors_;
};

TEST_F(KdzRunTest, ListsTheEntries) {
    EXPECT_EQ(RunKdz({u"--password-file"_s, Path(u"password"_s), u"list"_s, archive_}), 0);
    EXPECT_TRUE(output_.contains(u"ZipCrypto   実技用/売上集計.xlsx"_s)) << output_.toStdString();
    EXPECT_TRUE(output_.contains(u"2 entries"_s));
}

TEST_F(KdzRunTest, VerifiesWithThePasswordFromFileOrInput) {
    EXPECT_EQ(RunKdz({u"--password-file"_s, Path(u"password"_s), u"verify"_s, archive_}), 0);
    EXPECT_EQ(output_, u"OK "_s + archive_ + u'\n');
    EXPECT_EQ(RunKdz({u"--password-file"_s, u"-"_s, u"verify"_s, archive_}, kPassword + "\r\n"), 0);

    Put(u"wrong"_s, "not the one\n");
    EXPECT_EQ(RunKdz({u"--password-file"_s, Path(u"wrong"_s), u"verify"_s, archive_, archive_}), 1);
    EXPECT_EQ(errors_.count(u"FAILED "_s), 2);

    EXPECT_EQ(RunKdz({u"--password-file"_s, Path(u"missing"_s), u"verify"_s, archive_}), 2);
}

TEST_F(KdzRunTest, ExtractsWithoutOverwritingOrLeavingTheFolder) {
    EXPECT_EQ(
        RunKdz({u"--password-file"_s, Path(u"password"_s), u"extract"_s, archive_, Path(u"out"_s)}),
        0)
        << errors_.toStdString();
    QFile answer(Path(u"out/実技用/売上集計.xlsx"_s));
    ASSERT_TRUE(answer.open(QIODevice::ReadOnly));
    EXPECT_EQ(answer.readAll(), "answer");

    EXPECT_EQ(
        RunKdz({u"--password-file"_s, Path(u"password"_s), u"extract"_s, archive_, Path(u"out"_s)}),
        1)
        << "the files are there already";

    const QString evil = Path(u"evil.zip"_s);
    WriteEncryptedArchive(evil, {{Path(u"src/system.ini"_s), u"../escaped.ini"_s}}, kPassword);
    EXPECT_EQ(RunKdz({u"--password-file"_s, Path(u"password"_s), u"extract"_s, evil,
                      Path(u"deep/out"_s)}),
              1);
    EXPECT_FALSE(QFileInfo::exists(Path(u"deep/escaped.ini"_s)));
}

TEST_F(KdzRunTest, BuiltToolVerifiesFromTheCommandLine) {
    QProcess kdz;
    kdz.start(QString::fromUtf8(KD_KDZ),
              {u"--password-file"_s, Path(u"password"_s), u"verify"_s, archive_});
    ASSERT_TRUE(kdz.waitForFinished(30000));
    EXPECT_EQ(kdz.exitCode(), 0) << kdz.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(kdz.readAllStandardOutput()), u"OK "_s + archive_ + u'\n');
}

}  // namespace
}  // namespace kd
