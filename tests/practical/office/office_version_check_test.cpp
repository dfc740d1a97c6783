// The version check of the office application, against the stand-in office program.
#include "practical/office/office_version_check.h"

#include "office_test_folder.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr quint64 kOfficeWindow = 0x1400007;
constexpr quint64 kPracticalWindow = 0x0a00003;
const QString kExcel = kExcelApplication.toString();

// Writes each request of the check into one list, so a test can verify the order of the requests
// and also that nothing else was asked for.
class RecordingOwner final : public OfficeCheckOwner {
public:
    void BringPracticalWindowToFront() override { Calls.append(u"practical to front"_s); }
    void PlaceOfficeWindow(quint64 window) override { Calls.append(u"place %1"_s.arg(window)); }
    void ShowVersionNotice() override {
        Calls.append(u"notice"_s);
        // Runs inside the call that shows the notice, as events would while a modal dialog is
        // open. A test can use it to enter the check a second time.
        if (WhileNoticeShown)
            WhileNoticeShown();
    }
    void ShowCodedMessage(const QString& text) override { Calls.append(u"message "_s + text); }

    // Leaves out the foreground and placement entries that failed attempts add, so warnings can be
    // compared alone.
    QStringList Messages() const { return Calls.filter(QRegularExpression(u"^message "_s)); }

    QStringList Calls;
    std::function<void()> WhileNoticeShown;
};

class OfficeVersionCheckTest : public testing::Test {
protected:
    // The default desktop holds one visible, titled office window with the practical window in
    // front. Tests change only what they are about.
    OfficeVersionCheckTest() {
        windows_.Windows = {OfficeWindow(kOfficeWindow, u"a.xlsx - Office"_s)};
        windows_.Foreground = kPracticalWindow;
    }

    // The stand-in with `files` open (names in the answer folder).
    std::unique_ptr<RunningOffice> Start(StandinOptions options, const QStringList& files = {}) {
        // Overwrites a file list already set in `options`; files are passed only through the
        // second parameter.
        options.Files = StartFiles(folder_, files);
        auto office = std::make_unique<RunningOffice>(std::move(options));
        EXPECT_TRUE(office->Office.Started()) << office->Office.Error().toStdString();
        return office;
    }

    static StandinOptions Answering(const QString& app, const QString& version) {
        StandinOptions options;
        options.App = app;
        options.Version = version;
        return options;
    }

    OfficeTestFolder folder_;
    FakeDesktopWindows windows_;
    RecordingOwner owner_;
    // Built from owner_, so it has to stay declared after it.
    OfficeVersionCheck check_{owner_, u"1"_s};
};

TEST_F(OfficeVersionCheckTest, NoWindowNeedsNoCheckAndAVanishedOneFails) {
    folder_.SetOffice(kExcel, u"7.4"_s, u"EL"_s);
    const auto office = Start(Answering(kExcel, u"7.4"_s));
    // Handle 0 means that there is no office window, which passes without a check. 0x999 is a
    // handle that is not on the desktop, so a window that has gone counts as a failure. Neither
    // case starts the retry timer.
    EXPECT_TRUE(check_.CheckOfficeVersion(0));
    EXPECT_FALSE(check_.CheckOfficeVersion(0x999));
    EXPECT_TRUE(office->Office.Calls().isEmpty()) << "nothing was attached";
    EXPECT_TRUE(owner_.Calls.isEmpty());
    EXPECT_FALSE(check_.CheckTimer.isActive());
}

TEST_F(OfficeVersionCheckTest, FindsTheTitledWindowOfTheClass) {
    folder_.SetOffice(kExcel, u"7.4"_s, u"EL"_s);
    // Put in front of the titled window, so the search has to skip a window of the right class
    // without a title instead of taking the first match.
    windows_.Windows.prepend(OfficeWindow(0x77, QString()));
    EXPECT_EQ(check_.FindOfficeWindow(), kOfficeWindow);
    EXPECT_FALSE(folder_.Log().contains(u"officeのハンドル"_s));

    // An unreadable list gives handle 0 and a line in the log. The check for the missing line
    // above shows that the earlier, successful search did not write it.
    windows_.WindowListUnreadable = true;
    EXPECT_EQ(check_.FindOfficeWindow(), 0u);
    EXPECT_TRUE(folder_.Log().contains(u"KDMainZ：officeのハンドルを取得に失敗"_s));
}

TEST_F(OfficeVersionCheckTest, EqualVersionPlacesTheWindowWithoutNotice) {
    folder_.SetOffice(kExcel, u"7.4"_s, u"EL"_s);
    const auto office = Start(Answering(kExcel, u"7.4"_s), {u"a.xlsx"_s});
    EXPECT_TRUE(check_.CheckOfficeVersion(kOfficeWindow));
    EXPECT_EQ(owner_.Calls, QStringList{u"place %1"_s.arg(kOfficeWindow)});
    // The fake desktop and the owner keep separate lists, so the order between bringing the window
    // to the front and placing it is not covered here.
    EXPECT_EQ(windows_.Requests, QStringList{u"front %1"_s.arg(kOfficeWindow)});
    EXPECT_EQ(office->Office.Calls(), (QStringList{u"attach Excel.Application"_s, u"version"_s}));
    EXPECT_TRUE(office->Office.Running());
}

TEST_F(OfficeVersionCheckTest, HiddenWindowIsCheckedAgainLater) {
    folder_.SetOffice(kExcel, u"7.4"_s, u"EL"_s);
    windows_.Windows.first().Visible = false;
    // The version is deliberately a wrong one: if it were compared now, the notice would appear.
    // The calls end after the attach, so a hidden window puts off the comparison to the timer, and
    // the result is still true.
    const auto office = Start(Answering(kExcel, u"9.9"_s));
    EXPECT_TRUE(check_.CheckOfficeVersion(kOfficeWindow));
    EXPECT_TRUE(check_.CheckTimer.isActive());
    EXPECT_EQ(office->Office.Calls(), QStringList{u"attach Excel.Application"_s});
    EXPECT_TRUE(owner_.Calls.isEmpty());
}

TEST_F(OfficeVersionCheckTest, AnotherVersionShowsTheNoticeAndShutsTheApplicationDown) {
    struct Row {
        const char* name;
        QString app;
        QString required;
        QString reported;
        QStringList files;
        QStringList expectedCalls;
    };
    // The versions are compared as exact text: "7.4 " differs from "7.4" and "suite a" from "Suite
    // A". The documents are closed with the default and not with discard, unlike at the end of the
    // test. Word closes only its active document before it quits, although two are open.
    const QList<Row> rows = {
        {"Excel closes every workbook, last first, then quits",
         kExcel,
         u"7.4"_s,
         u"7.5"_s,
         {u"a.xlsx"_s, u"b.xlsx"_s},
         {u"attach Excel.Application"_s, u"version"_s, u"readActiveDocument"_s, u"documentCount"_s,
          u"closeDocument 2 default"_s, u"closeDocument 1 default"_s, u"documentCount"_s,
          u"quit default"_s}},
        {"a version differing only in spacing is another version",
         kExcel,
         u"7.4"_s,
         u"7.4 "_s,
         {u"a.xlsx"_s},
         {u"attach Excel.Application"_s, u"version"_s, u"readActiveDocument"_s, u"documentCount"_s,
          u"closeDocument 1 default"_s, u"documentCount"_s, u"quit default"_s}},
        {"Word closes the active document and quits",
         kWordApplication.toString(),
         u"16.0"_s,
         u"15.0"_s,
         {u"a.docx"_s, u"b.docx"_s},
         {u"attach Word.Application"_s, u"version"_s, u"closeActiveDocument default"_s,
          u"quit default"_s}},
        {"PowerPoint closes the active presentation and quits",
         kPowerPointApplication.toString(),
         u"Suite A"_s,
         u"suite a"_s,
         {u"a.pptx"_s},
         {u"attach PowerPoint.Application"_s, u"version"_s, u"closeActiveDocument default"_s,
          u"quit default"_s}},
        {"Access quits without saving",
         kAccessApplication.toString(),
         u"16.0"_s,
         u"14.0"_s,
         {u"a.accdb"_s},
         {u"attach Access.Application"_s, u"version"_s, u"quit discard"_s}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        folder_.SetOffice(row.app, row.required, u"EL"_s);
        owner_.Calls.clear();
        const auto office = Start(Answering(row.app, row.reported), row.files);
        // True although the version was wrong: the result tells that the check ran to its end, not
        // that the versions match.
        EXPECT_TRUE(check_.CheckOfficeVersion(kOfficeWindow));
        EXPECT_EQ(owner_.Calls, QStringList{u"notice"_s});
        EXPECT_EQ(office->Office.Calls(), row.expectedCalls);
    }
}

TEST_F(OfficeVersionCheckTest, SecondReportWhileTheNoticeIsShownEndsThere) {
    folder_.SetOffice(kExcel, u"7.4"_s, u"EL"_s);
    const auto office = Start(Answering(kExcel, u"7.5"_s), {u"a.xlsx"_s});
    // Empty until the callback has run. The comparison below thus tells a nested check that
    // answered false from a notice that was never shown.
    std::optional<bool> inner;
    owner_.WhileNoticeShown = [&] {
        EXPECT_TRUE(check_.VersionNoticeShown());
        // The nested check must return at once: a single notice is recorded, and the shutdown is
        // left to the outer check that opened it.
        inner = check_.CheckOfficeVersion(kOfficeWindow);
    };
    EXPECT_TRUE(check_.CheckOfficeVersion(kOfficeWindow));
    EXPECT_EQ(inner, std::optional<bool>(false));
    EXPECT_EQ(owner_.Calls, QStringList{u"notice"_s}) << "one notice at a time";
    // The flag has to be cleared after the notice, or later checks would end as if one were still
    // open.
    EXPECT_FALSE(check_.VersionNoticeShown());
    EXPECT_TRUE(office->Office.WaitForExit()) << "and the application was shut down";
}

TEST_F(OfficeVersionCheckTest, FailedShutdownCallEndsTheCheckWithFalse) {
    folder_.SetOffice(kExcel, u"7.4"_s, u"EL"_s);
    StandinOptions options = Answering(kExcel, u"7.5"_s);
    options.VetoClose = true;
    const auto office = Start(options, {u"a.xlsx"_s});
    EXPECT_FALSE(check_.CheckOfficeVersion(kOfficeWindow));
    EXPECT_EQ(owner_.Calls, QStringList{u"notice"_s});
    EXPECT_TRUE(office->Office.Running());
}

// Each retry is the timer's timeout, run here at once instead of after its second.
TEST_F(OfficeVersionCheckTest, UnreachableApplicationIsRetriedUntilTheTwentiethFailure) {
    struct Row {
        const char* name;
        QString examCode;
        QString warning;  // after the twentieth failure; empty: none, retries go on
    };
    // The application is Word in both rows, so the name in the warning can only come from the exam
    // code. With a code outside the table there is no name, hence no warning and no end to the
    // retries.
    const QList<Row> rows = {
        {"Word exam", u"WD"_s,
         u"message W11Wordのバージョンチェック時にエラーが発生しました。申し訳ありませんが、"
         u"Wordを再起動してください。"_s},
        {"exam code outside the table", u"XX"_s, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        folder_.SetOffice(kWordApplication.toString(), u"16.0"_s, row.examCode);
        StandinOptions options = Answering(kWordApplication.toString(), u"16.0"_s);
        // Far above the twenty attempts made here, so none of them gets through.
        options.NotReadyAttempts = 100;
        const auto office = Start(options, {u"a.docx"_s});
        owner_.Calls.clear();
        // The counter belongs to the shared check and stands at 20 after the first row; without
        // the reset the second row would not start from its first failure.
        check_.CheckVersionCnt = 0;

        EXPECT_FALSE(check_.CheckOfficeVersion(kOfficeWindow));
        // The direct call above was attempt 1 and the loop adds 2 to 19, so the counter is 19 and
        // the next call is the twentieth. The timer must be active before each call, since each
        // failure has to schedule the next attempt itself.
        for (int attempt = 2; attempt <= 19; ++attempt) {
            ASSERT_TRUE(check_.CheckTimer.isActive()) << attempt;
            check_.CheckTimerTimer();
        }
        EXPECT_EQ(check_.CheckVersionCnt, 19);
        EXPECT_TRUE(check_.CheckTimer.isActive());
        EXPECT_TRUE(owner_.Messages().isEmpty());

        check_.CheckTimerTimer();
        EXPECT_EQ(check_.CheckVersionCnt, 20);
        // The handle is kept between the attempts, because the timer handler takes no argument and
        // must know which window to check again.
        EXPECT_EQ(check_.CheckTimerHwnd, kOfficeWindow);
        EXPECT_EQ(owner_.Messages(),
                  row.warning.isEmpty() ? QStringList() : QStringList{row.warning});
        // The warning and the end of the retries belong together: the timer keeps running exactly
        // when no warning could be given.
        EXPECT_EQ(check_.CheckTimer.isActive(), row.warning.isEmpty());
        // The row without a warning leaves the timer active; it must not fire outside the calls
        // that the test makes itself.
        check_.CheckTimer.stop();
    }
}

TEST_F(OfficeVersionCheckTest, FailedAttemptSwitchesTheForeground) {
    folder_.SetOffice(kExcel, u"7.4"_s, u"EL"_s);
    StandinOptions options = Answering(kExcel, u"7.4"_s);
    // Two attempts fail and the third gets through, which gives one failure for each direction of
    // the switch and then a success.
    options.NotReadyAttempts = 2;
    const auto office = Start(options, {u"a.xlsx"_s});

    // With the practical window in front, the failed attempt brings the office window forward.
    // This goes to the desktop, so it shows up in the requests and not with the owner.
    windows_.Foreground = kPracticalWindow;
    EXPECT_FALSE(check_.CheckOfficeVersion(kOfficeWindow));
    EXPECT_EQ(windows_.Requests, QStringList{u"front %1"_s.arg(kOfficeWindow)});

    // The second failure starts with the office window in front and has to turn the other way, to
    // the practical window. The owner's list holds only this entry, as the first failure asked
    // nothing of it.
    windows_.Foreground = kOfficeWindow;
    check_.CheckTimerTimer();
    EXPECT_EQ(owner_.Calls, QStringList{u"practical to front"_s});

    // Reached at the third attempt: checked and placed.
    check_.CheckTimerTimer();
    EXPECT_EQ(owner_.Calls.last(), u"place %1"_s.arg(kOfficeWindow));
    // A successful attempt ends the retries; a timer left active would check a window that is
    // already placed.
    EXPECT_FALSE(check_.CheckTimer.isActive());
}

}  // namespace
}  // namespace kd
