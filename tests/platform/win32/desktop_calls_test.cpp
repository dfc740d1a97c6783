#include "platform/win32/desktop_calls.h"
#include "peer_commands.h"
#include "peer_process.h"
#include "platform/win32/shell_start.h"

#include <gtest/gtest.h>

namespace kd::win32::test {
namespace {

// The peer's windows of one class, bottom to top: the titled main window, an untitled one and a
// titled dialog owned by the untitled one.
class DesktopCallsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(peer_.Ready()); }

    // The top-level windows of the class from the top of the stacking order down.
    std::vector<HWND> WindowsOfClass() const {
        std::vector<HWND> windows;
        for (HWND window = ::GetTopWindow(nullptr); window;
             window = ::GetWindow(window, GW_HWNDNEXT)) {
            if (WindowClassName(window) == class_)
                windows.push_back(window);
        }
        return windows;
    }

    // The first visible top-level window from the top.
    static HWND TopVisibleWindow() {
        HWND window = ::GetTopWindow(nullptr);
        while (window && !::IsWindowVisible(window))
            window = ::GetWindow(window, GW_HWNDNEXT);
        return window;
    }

    const std::wstring class_ = UniqueName(L"KdOffice");
    const std::wstring title_ = L"編集1.xlsx - " + class_;
    PeerProcess peer_{{L"windows", class_, title_}};
};

TEST_F(DesktopCallsTest, FindsTheTitledMainWindowBelowTheUntitledAndTheDialog) {
    const HWND found = FindTitledWindowOfClass(class_).value_or(nullptr);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(WindowTitle(found), title_);
    EXPECT_EQ(WindowClassName(found), class_);
    EXPECT_EQ(WindowsOfClass().size(), 3u);
    EXPECT_NE(WindowsOfClass().front(), found) << "the others are above it";

    const HWND any = FindWindowOfClass(class_);
    EXPECT_EQ(WindowClassName(any), class_);

    EXPECT_EQ(FindTitledWindowOfClass(class_ + L"x"), std::optional<HWND>(nullptr));
    EXPECT_EQ(FindTitledWindowOfClass(L"kdoffice" + class_.substr(8)), std::optional<HWND>(nullptr))
        << "case counts";
    EXPECT_EQ(FindWindowOfClass(class_ + L"x"), nullptr);
}

TEST_F(DesktopCallsTest, OnlyUnownedTopLevelWindowsAreMainWindows) {
    int mainWindows = 0;
    for (const HWND window : WindowsOfClass()) {
        const bool dialog = WindowTitle(window) == L"dialog";
        EXPECT_EQ(IsMainWindowOfClass(window, class_), !dialog);
        EXPECT_FALSE(IsMainWindowOfClass(window, class_ + L"x"));
        mainWindows += IsMainWindowOfClass(window, class_);
    }
    EXPECT_EQ(mainWindows, 2);
}

TEST_F(DesktopCallsTest, MovedWindowReadsBackAtItsNewRectangle) {
    const HWND window = FindTitledWindowOfClass(class_).value_or(nullptr);
    const PixelRect outer{362, 0, 1558, 1040};

    ASSERT_TRUE(MoveWindowTo(window, outer));
    EXPECT_EQ(WindowRect(window), outer);
}

TEST_F(DesktopCallsTest, WindowThatIsGoneCannotBeMovedOrMeasured) {
    const HWND window = FindTitledWindowOfClass(class_).value_or(nullptr);
    ASSERT_EQ(RequestCloseOfWindowsTitled(title_), 1);
    ASSERT_EQ(peer_.WaitForExit(), 0u);

    EXPECT_FALSE(::IsWindow(window));
    EXPECT_FALSE(MoveWindowTo(window, PixelRect{0, 0, 100, 100}));
    EXPECT_EQ(WindowRect(window), std::nullopt);
    EXPECT_FALSE(BringWindowToFront(window));
    EXPECT_FALSE(RestoreWindow(window));
}

TEST_F(DesktopCallsTest, CloseByTitleAsksOnlyWindowsOfThatTitle) {
    EXPECT_EQ(RequestCloseOfWindowsTitled(L""), 0) << "an empty title is no title";
    EXPECT_EQ(RequestCloseOfWindowsTitled(title_ + L"x"), 0);
    EXPECT_EQ(WindowsOfClass().size(), 3u);

    EXPECT_EQ(RequestCloseOfWindowsTitled(title_), 1);
    EXPECT_EQ(peer_.WaitForExit(), 0u) << "its main window closed";
}

TEST_F(DesktopCallsTest, RestoredWindowIsNoLongerMinimised) {
    const HWND window = FindTitledWindowOfClass(class_).value_or(nullptr);
    ::SendMessageW(window, kPeerMinimise, 0, 0);
    ASSERT_TRUE(::IsIconic(window));

    EXPECT_TRUE(RestoreWindow(window));
    EXPECT_TRUE(ServeMessagesUntil([&] { return !::IsIconic(window); }));
}

// The peer's window is raised above the test's own. Wine under a window manager leaves the focus
// with nobody when one process hands it to another, and the window manager's late answers to that
// may restack the windows again, so only this first raise is checked, and no focus.
TEST_F(DesktopCallsTest, BroughtToFrontWindowIsOnTop) {
    const HWND peerWindow = FindTitledWindowOfClass(class_).value_or(nullptr);
    WNDCLASSW description{};
    description.lpfnWndProc = ::DefWindowProcW;
    description.hInstance = ::GetModuleHandleW(nullptr);
    description.lpszClassName = L"KdOwnWindow";
    ::RegisterClassW(&description);
    const HWND own =
        ::CreateWindowExW(0, L"KdOwnWindow", L"own", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                          300, 200, nullptr, nullptr, description.hInstance, nullptr);
    ASSERT_TRUE(ServeMessagesUntil([&] { return TopVisibleWindow() == own; }));

    EXPECT_TRUE(BringWindowToFront(peerWindow));
    EXPECT_TRUE(ServeMessagesUntil([&] { return TopVisibleWindow() == peerWindow; }));
    ::DestroyWindow(own);
}

// The desktop of the tests has no task bar: the whole 1920 x 1080 screen.
TEST(WorkArea, IsTheScreenWithoutBars) {
    EXPECT_EQ(WorkArea(), (PixelRect{0, 0, 1920, 1080}));
}

// The shell titles a folder window with the folder's name, which is how the program's end closes
// the windows that show the exam folder.
TEST(FolderWindow, OpenedByTheShellClosesByItsTitle) {
    const TemporaryFolder folder;
    const std::wstring name = UniqueName(L"exam");
    const std::filesystem::path exam = folder.Path() / name;
    std::filesystem::create_directory(exam);
    const auto shown = [&] { return ::FindWindowW(nullptr, name.c_str()) != nullptr; };

    ASSERT_TRUE(OpenFolderInShell(exam.wstring()));
    // Asked before it is shown, the file manager may not be ready to take the request.
    ASSERT_TRUE(ServeMessagesUntil(
        [&] { return ::IsWindowVisible(::FindWindowW(nullptr, name.c_str())); }));

    EXPECT_EQ(RequestCloseOfWindowsTitled(name), 1);
    EXPECT_TRUE(ServeMessagesUntil([&] { return !shown(); }))
        << "still there: " << WindowClassName(::FindWindowW(nullptr, name.c_str()));
}

}  // namespace
}  // namespace kd::win32::test
