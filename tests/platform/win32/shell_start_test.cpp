/*
 * Checks that arguments survive being joined into a command line, that a started program receives
 * them, and that a missing program or folder is refused. The table tests split the text again with
 * the system's own parser. The start test runs a copy of the peer, which writes its arguments to
 * the file named in an environment variable.
 */
#include "platform/win32/shell_start.h"
#include "peer_commands.h"
#include "peer_process.h"

#include <gtest/gtest.h>

#include <shellapi.h>

namespace kd::win32::test {
namespace {

std::vector<std::wstring> SplitLikeTheStartedProgram(const std::wstring& parameters) {
    int count = 0;
    // CommandLineToArgvW treats the first item as the program's name, by other quoting rules, so
    // one is put in front and skipped below.
    wchar_t** list = ::CommandLineToArgvW((L"program.exe " + parameters).c_str(), &count);
    std::vector<std::wstring> arguments(list + 1, list + count);
    ::LocalFree(list);
    return arguments;
}

TEST(CommandLineParameters, EveryArgumentArrivesUnchanged) {
    struct Row {
        const char* Name;
        std::vector<std::wstring> Arguments;
        std::wstring Parameters;
    };
    // Backslashes are doubled only in front of a quote, the closing one included: two before an
    // inner quote become five, four for themselves and one for the quote.
    const Row rows[] = {
        {"the next copy's flag", {L"-next"}, L"\"-next\""},
        {"two, one with a space", {L"a b", L"c"}, L"\"a b\" \"c\""},
        {"empty", {L""}, L"\"\""},
        {"quotes inside", {L"say \"hi\""}, L"\"say \\\"hi\\\"\""},
        {"folder with its backslash", {L"C:\\exam\\"}, L"\"C:\\exam\\\\\""},
        {"backslashes before a quote", {L"a\\\\\"b"}, L"\"a\\\\\\\\\\\"b\""},
        {"backslashes elsewhere", {L"C:\\a\\b c"}, L"\"C:\\a\\b c\""},
        {"Japanese", {L"実技用"}, L"\"実技用\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(CommandLineParameters(row.Arguments), row.Parameters);
        // Splits the expected text, not the function's answer, so that the table itself is checked
        // too.
        EXPECT_EQ(SplitLikeTheStartedProgram(row.Parameters), row.Arguments);
    }
    // No arguments give an empty text, unlike one empty argument, which gives a pair of quotes.
    EXPECT_EQ(CommandLineParameters({}), L"");
}

// The copy of the next part, with its Japanese name, gets exactly the one argument.
TEST(StartProgram, NextCopyStartsWithItsArgument) {
    const TemporaryFolder folder;
    const std::filesystem::path copy = folder.Path() / L"[2]実技試験.exe";
    std::filesystem::copy_file(PeerPath(), copy);
    const std::filesystem::path record = folder.Path() / L"arguments.txt";
    // Set before the start, because a process gets its environment when it is created.
    ASSERT_TRUE(::SetEnvironmentVariableW(kRecordArgumentsVariable, record.c_str()));

    EXPECT_TRUE(StartProgram(copy.wstring(), L"\"-next\""));

    // The new process runs on its own, so its record can appear some time after StartProgram has
    // returned.
    ASSERT_TRUE(ServeMessagesUntil([&] { return std::filesystem::exists(record); }));
    EXPECT_EQ(ReadLines(record), std::vector<std::wstring>{L"-next"});
}

TEST(StartProgram, MissingProgramIsNotStarted) {
    const TemporaryFolder folder;
    EXPECT_FALSE(
        StartProgram((folder.Path() / L"[3]答案ファイル作成.exe").wstring(), L"\"-next\""));
}

TEST(OpenFolderInShell, MissingFolderIsNotOpened) {
    const TemporaryFolder folder;
    EXPECT_FALSE(OpenFolderInShell((folder.Path() / L"実技用").wstring()));
}

}  // namespace
}  // namespace kd::win32::test
