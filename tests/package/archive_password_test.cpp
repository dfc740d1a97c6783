/*
 * Checks that the archive password is the built-in default while no setting file exists and the
 * file's first line once there is one. The fixture's config folder member lives as long as one
 * test, so rows of the same test share one setting file and overwrite it in turn. Content that
 * cannot serve as a password has to raise an error that names the file.
 */
#include "package/archive_password.h"

#include "answer_files.h"

#include <gtest/gtest.h>

#include <QFile>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

class ArchivePasswordTest : public testing::Test {
protected:
    ScopedConfigFolder config_;
};

TEST_F(ArchivePasswordTest, BuildDefaultWithoutASettingFile) {
    EXPECT_EQ(ArchivePasswordSettingPath(), config_.Path() + u"/kdexam/archive-password"_s);
    EXPECT_EQ(DefaultArchivePassword(), QByteArray(KD_TEST_DEFAULT_PASSWORD));
    EXPECT_EQ(ArchivePassword(), DefaultArchivePassword());
}

TEST_F(ArchivePasswordTest, SettingFileOverridesTheDefault) {
    struct Row {
        const char* name;
        QByteArray content;
        QByteArray expected;
    };
    const Row rows[] = {
        {"one line", "Operator#2024", "Operator#2024"},
        {"line end", "Operator#2024\n", "Operator#2024"},
        {"windows line end and more lines", "Operator#2024\r\nnote\r\n", "Operator#2024"},
        {"spaces belong to it", " a b ", " a b "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The last row expects another password than the rows before it, so a value kept from an
        // earlier call would fail here.
        PutFile(ArchivePasswordSettingPath(), row.content);
        EXPECT_EQ(ArchivePassword(), row.expected);
    }
}

TEST_F(ArchivePasswordTest, UnusableSettingFileIsAnErrorWithoutThePassword) {
    const QByteArray rows[] = {"", "\n", "pass\twith tab", "パスワード"};
    for (const QByteArray& content : rows) {
        SCOPED_TRACE(content.toStdString());
        PutFile(ArchivePasswordSettingPath(), content);
        try {
            ArchivePassword();
            ADD_FAILURE() << "accepted";
        } catch (const ArchivePasswordError& error) {
            EXPECT_TRUE(error.Text().startsWith(ArchivePasswordSettingPath()));
            // The first two rows trim to nothing, and every text contains the empty string, so the
            // search makes sense only for the others.
            if (!content.trimmed().isEmpty())
                EXPECT_FALSE(error.Text().toUtf8().contains(content.trimmed()));
        }
    }
    // Read directly, a missing file is an error; ArchivePassword() falls back to the default
    // instead.
    EXPECT_THROW(ReadArchivePasswordFile(config_.Path() + u"/missing"_s), ArchivePasswordError);
}

}  // namespace
}  // namespace kd
