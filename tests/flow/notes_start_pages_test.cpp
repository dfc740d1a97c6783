/*
 * Exercises the two pages that lead into the exam: the notes page, which turns through local HTML
 * pages in an embedded browser, and the start screen, which shows the part, its time and its
 * titles. The tests click real buttons found by object name. Page turns inside the notes stay
 * within the page, while leaving at either end or starting the exam reaches the StageActions
 * interface, where RecordingActions notes the calls in order. Both pages also write to the part's
 * log, and Logged reads it back to check the sequence.
 */
#include "flow/notes_page.h"
#include "flow/start_page.h"

#include "common/program_folder.h"
#include "common/text_codec.h"
#include "controls/tpl_button.h"
#include "fixtures/exam_folder_fixture.h"
#include "wbui/local_pages.h"
#include "wbui/page_browser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Generous: the first page of a process also starts the browser engine.
constexpr int kPageTimeoutMs = 30000;
const QString kSetup1 = u"system/1/setup.ini"_s;

// Takes the place of the main window for the pages under test. It changes no stage, so a page
// stays as it is after handing over.
class RecordingActions final : public StageActions {
public:
    void NextBtnClick() override { Calls << u"Next"_s; }
    void BackBtnClick() override { Calls << u"Back"_s; }
    void StartBtnClick() override { Calls << u"Start"_s; }

    QStringList Calls;
};

class StagePagesTest : public testing::Test {
protected:
    void SetUp() override { SetProgramFolder(exam_.Path()); }

    // The texts of the part's log lines, in order.
    QStringList Logged() const {
        QStringList texts;
        const QStringList lines = DecodeCp932(exam_.Bytes(u"system/1/log.txt"_s)).split(u"\r\n"_s);
        for (const QString& line : lines) {
            // A log entry has exactly two tabs, with its text after the second. The empty piece
            // behind the final line break has none and is dropped here.
            if (line.count(u'\t') == 2)
                texts << line.section(u'\t', 2);
        }
        return texts;
    }

    template <typename T>
    static T* Find(const QWidget& page, const QString& name) {
        T* child = page.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    static void Click(const QWidget& page, const QString& button) {
        QTest::mouseClick(Find<TplButton>(page, button), Qt::LeftButton);
    }

    QUrl NotesUrl(int index) const {
        return LocalPageUrl(exam_.FilePath(u"system/1/html/c/index%1.html"_s.arg(index)));
    }

    static PageBrowser* Browser(const QWidget& page) {
        return Find<PageBrowser>(page, u"WebBrowser"_s);
    }

    // Runs `step` and waits until the browser has loaded notes page `index` of part 1.
    bool LoadsPage(const QWidget& page, int index, const std::function<void()>& step) {
        QSignalSpy finished(Browser(page), &PageBrowser::LoadFinished);
        step();
        // wait() reacts only to a signal that arrives while it runs, so the load has to end after
        // step returns. The address is compared too, because the load that finished could be that
        // of another page.
        return finished.wait(kPageTimeoutMs) && Browser(page)->Url() == NotesUrl(index);
    }

    TestExamFolder exam_;
    RecordingActions actions_;
};

TEST_F(StagePagesTest, NotesPageGoesThroughEveryPageAndHandsOverAtBothEnds) {
    TfrmKDTP0030 page(nullptr, actions_, u"1"_s, 96);
    ASSERT_TRUE(LoadsPage(page, 1, [&] { page.ShowPage(255); }));
    EXPECT_EQ(page.MaxIndexNo, 3);
    EXPECT_EQ(page.windowTitle(), u"受験のしおり[知識試験]"_s);

    for (int next = 2; next <= 3; ++next) {
        EXPECT_TRUE(LoadsPage(page, next, [&] { Click(page, u"NextBtn"_s); }));
        EXPECT_EQ(page.IndexNo, next);
    }
    EXPECT_TRUE(actions_.Calls.isEmpty()) << "the pages change inside the notes page";
    Click(page, u"NextBtn"_s);
    EXPECT_EQ(actions_.Calls, QStringList{u"Next"_s}) << "after the last page: the start screen";
    // Handing over leaves the index on the last page, which is why coming back can resume there.
    EXPECT_EQ(page.IndexNo, 3);

    // Back from the start screen: the page read last is still there, and shown only once.
    page.ShowPage(0);
    page.ShowPage(255);
    EXPECT_EQ(page.IndexNo, 3);

    EXPECT_TRUE(LoadsPage(page, 2, [&] { Click(page, u"BackBtn"_s); }));
    EXPECT_TRUE(LoadsPage(page, 1, [&] { Click(page, u"BackBtn"_s); }));
    EXPECT_EQ(page.IndexNo, 1);
    Click(page, u"BackBtn"_s);
    EXPECT_EQ(actions_.Calls, (QStringList{u"Next"_s, u"Back"_s}))
        << "before the first page: the examinee page";

    // Turning a page and leaving the notes are logged with different texts: two turns forward, one
    // exit, two turns back, one exit. The page is shown twice, but only the first time is logged.
    EXPECT_EQ(Logged(), (QStringList{
                            u"KDTP0030：注意事項の確認：表示"_s,
                            u"KDTP0030：注意事項の確認：次頁ボタン押下"_s,
                            u"KDTP0030：注意事項の確認：次頁ボタン押下"_s,
                            u"KDTP0030：注意事項の確認：次へボタン押下"_s,
                            u"KDTP0030：注意事項の確認：前頁ボタン押下"_s,
                            u"KDTP0030：注意事項の確認：前頁ボタン押下"_s,
                            u"KDTP0030：注意事項の確認：前へボタン押下"_s,
                        }));
}

TEST_F(StagePagesTest, NotesPageStopsAtAMissingPage) {
    QDir notes(exam_.FilePath(u"system/1/html/c"_s));
    // The files are now 1, 2 and 4, so the run of consecutive pages ends at 2.
    ASSERT_TRUE(notes.rename(u"index3.html"_s, u"index4.html"_s));
    TfrmKDTP0030 page(nullptr, actions_, u"1"_s, 96);
    page.ShowPage(255);
    EXPECT_EQ(page.MaxIndexNo, 2);

    ASSERT_TRUE(LoadsPage(page, 2, [&] { Click(page, u"NextBtn"_s); }));
    Click(page, u"NextBtn"_s);
    EXPECT_EQ(actions_.Calls, QStringList{u"Next"_s}) << "page 4 lies beyond the gap";
    EXPECT_EQ(Browser(page)->Url(), NotesUrl(2));
}

TEST_F(StagePagesTest, PagesAreSizedForTheDisplay) {
    struct Row {
        const char* name;
        int dpi;
        QSize notes;
        QSize start;
    };
    // Sizes scale with dpi / 96, here 1.25. 806 gives 1007.5 and rounds up to 1008, 562 gives
    // 702.5 and rounds down to 702, as exact halves go to the even neighbour; 565 gives 706.25 and
    // simply becomes 706.
    const Row rows[] = {
        {"design resolution", 96, {806, 565}, {915, 562}},
        {"120 per inch, halves to even", 120, {1008, 706}, {1144, 702}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TfrmKDTP0030(nullptr, actions_, u"1"_s, row.dpi).size(), row.notes);
        EXPECT_EQ(TfrmKDTP0060(nullptr, actions_, u"1"_s, row.dpi).size(), row.start);
    }
}

TEST_F(StagePagesTest, StartScreenShowsThePartAndItsExamTime) {
    // The time shown is the sum of both values: 15 + 5 = 20 minutes, then 15 + 10 = 25 after the
    // change.
    exam_.SetIni(kSetup1, u"試験時間"_s, u"all"_s, u"15"_s);
    exam_.SetIni(kSetup1, u"試験時間"_s, u"add"_s, u"5"_s);
    TfrmKDTP0060 page(nullptr, actions_, u"1"_s, 96);
    page.ShowPage(255);

    EXPECT_EQ(Find<TplButton>(page, u"StartBtn"_s)->CaptionA().Caption(), u"知識試験開始"_s);
    EXPECT_EQ(Find<QLabel>(page, u"BuNameLbl"_s)->text(), u"知識試験"_s);
    EXPECT_EQ(Find<QLabel>(page, u"HonbunLbl"_s)->text(),
              u"試験監督者の指示に従って［知識試験開始］ボタンをクリックし、\n"
              u"知識試験を開始してください。"_s);
    EXPECT_EQ(Find<QLabel>(page, u"VerLbl"_s)->text(), u"（2019 パターンA）"_s);
    auto* time = Find<QLabel>(page, u"ShikenTimeLbl"_s);
    EXPECT_EQ(time->text(), u"試験時間　20分"_s);

    // An extension granted on this screen shows at once.
    exam_.SetIni(kSetup1, u"試験時間"_s, u"add"_s, u"10"_s);
    // The redraw reads setup.ini again and adds no log line of its own, so the log checked below
    // still holds just the first display.
    page.DrawShikenTime();
    EXPECT_EQ(time->text(), u"試験時間　25分"_s);
    EXPECT_EQ(Logged(), QStringList{u"KDTP0060：試験開始表示画面：表示"_s});
}

TEST_F(StagePagesTest, StartScreenButtonsCallTheMainWindow) {
    TfrmKDTP0060 page(nullptr, actions_, u"1"_s, 96);
    page.ShowPage(255);
    Click(page, u"StartBtn"_s);
    Click(page, u"BackBtn"_s);
    EXPECT_EQ(actions_.Calls, (QStringList{u"Start"_s, u"Back"_s}));
    EXPECT_EQ(Logged(), (QStringList{
                            u"KDTP0060：試験開始表示画面：表示"_s,
                            u"KDTP0060：試験開始表示画面：試験開始ボタン押下"_s,
                            u"KDTP0060：試験開始表示画面：戻るボタン押下"_s,
                        }));
}

TEST_F(StagePagesTest, FirstEnterOnTheStartScreenOnlyReachesTheStartButton) {
    TfrmKDTP0060 page(nullptr, actions_, u"1"_s, 96);
    page.ShowPage(255);
    page.activateWindow();
    // hasFocus() is true only in the active window, so the focus checks would fail without this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    auto* holder = Find<QLineEdit>(page, u"FocusOnlyEdt"_s);
    auto* start = Find<TplButton>(page, u"StartBtn"_s);
    EXPECT_TRUE(holder->hasFocus());
    EXPECT_TRUE(start->geometry().contains(holder->geometry())) << "hidden behind the button";

    // Enter in the hidden field just moves the focus on to the button, so one stray key press does
    // not start the exam. A second Enter, now on the button, does.
    QTest::keyClick(holder, Qt::Key_Return);
    EXPECT_TRUE(actions_.Calls.isEmpty());
    EXPECT_TRUE(start->hasFocus());
    EXPECT_FALSE(holder->focusPolicy() & Qt::TabFocus) << "Tab no longer comes back to it";

    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(actions_.Calls, QStringList{u"Start"_s});
}

TEST_F(StagePagesTest, TitlesShowAsImagesOrTexts) {
    struct Row {
        const char* name;
        QString examExtension;
        QString makerExtension;
        QString gradeExtension;
        bool removeGradeImage;
        bool examImage;
        bool makerImage;
        bool gradeImage;
    };
    // An empty extension selects the text form of that title. In the last row the grade extension
    // is set but its file is gone, and the page falls back to text in the same way.
    const Row rows[] = {
        {"all images", u".png"_s, u".png"_s, u".png"_s, false, true, true, true},
        {"title as image, maker as text", u".png"_s, QString(), u".png"_s, false, true, false,
         true},
        {"all texts", QString(), QString(), QString(), false, false, false, false},
        {"grade image missing", u".png"_s, u".png"_s, u".png"_s, true, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a folder of its own, because its ini values and the removed image would
        // otherwise carry over to the next row.
        TestExamFolder exam;
        SetProgramFolder(exam.Path());
        const QString system = u"system/system.ini"_s;
        exam.SetIni(system, u"基本情報"_s, u"試験画像拡張子"_s, row.examExtension);
        exam.SetIni(system, u"基本情報"_s, u"メーカー画像拡張子"_s, row.makerExtension);
        exam.SetIni(system, u"基本情報"_s, u"級TOP画像拡張子"_s, row.gradeExtension);
        if (row.removeGradeImage)
            QFile::remove(exam.FilePath(u"system/Image/KyuTopImage.png"_s));

        TfrmKDTP0060 page(nullptr, actions_, u"1"_s, 96);
        page.ShowPage(255);
        auto* examImg = Find<QLabel>(page, u"ShikenImg"_s);
        auto* examLbl = Find<QLabel>(page, u"ShikenNameLbl"_s);
        auto* bar = Find<QWidget>(page, u"ShikenNamePnl"_s);
        auto* makerImg = Find<QLabel>(page, u"MakerImg"_s);
        auto* makerLbl = Find<QLabel>(page, u"MakerLbl"_s);
        auto* gradeImg = Find<QLabel>(page, u"KyuImg"_s);
        auto* gradeLbl = Find<QLabel>(page, u"KyuLblLbl"_s);
        // isVisibleTo() tells whether the child would show along with the page, so it does not
        // depend on the page being on screen.
        EXPECT_EQ(examImg->isVisibleTo(&page), row.examImage);
        EXPECT_EQ(examLbl->isVisibleTo(&page), !row.examImage);
        EXPECT_EQ(bar->isVisibleTo(&page), !row.examImage);
        EXPECT_EQ(makerImg->isVisibleTo(&page), row.makerImage);
        EXPECT_EQ(makerLbl->isVisibleTo(&page), !row.makerImage);
        EXPECT_EQ(gradeImg->isVisibleTo(&page), row.gradeImage);
        EXPECT_EQ(gradeLbl->isVisibleTo(&page), !row.gradeImage);
        if (row.examImage) {
            const QImage drawn = examImg->pixmap().toImage();
            EXPECT_EQ(drawn.pixelColor(2, 2).alpha(), 0) << "white is see-through";
        } else {
            EXPECT_EQ(examLbl->text(), u"ビジネス実務スキル認定試験"_s);
        }
        if (!row.makerImage)
            EXPECT_EQ(makerLbl->text(), u"Microsoft®"_s);
        if (!row.gradeImage)
            EXPECT_EQ(gradeLbl->text(), u"2級"_s);

        // The maker line stands on the title and starts at its left edge.
        const QWidget* maker = row.makerImage ? static_cast<QWidget*>(makerImg) : makerLbl;
        const QRect title = row.examImage ? examImg->geometry() : bar->geometry();
        const int titleTop = row.examImage ? examImg->y() : examLbl->y() + 5;
        EXPECT_EQ(maker->x(), title.x());
        // bottom() is the last row inside a rectangle, y + height - 1, so adding 1 gives the row
        // just below. The maker line therefore ends exactly where the title begins.
        EXPECT_EQ(maker->geometry().bottom() + 1, titleTop);
        const QWidget* grade = row.gradeImage ? static_cast<QWidget*>(gradeImg) : gradeLbl;
        EXPECT_EQ(Find<QLabel>(page, u"VerLbl"_s)->y(), grade->geometry().bottom() + 1);
    }
    // The row folders ended with the loop, so the setting returns to the fixture's folder, which
    // lasts until the test is over.
    SetProgramFolder(exam_.Path());
}

}  // namespace
}  // namespace kd
