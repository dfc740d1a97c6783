/*
 * Drives the examinee data page with key, mouse and input-method events, then checks what reaches
 * system/shiken.ini, the recorded message boxes and the calls back to the main window. The shared
 * fixture points the program at its own exam folder and fixes the date before a page is built.
 * Tests write their ini values first and show the page afterwards, since the page takes its
 * contents from those files. The last two fixtures vary the title images, one by writing its own
 * and one by leaving them out.
 */
#include "flow/examinee_page.h"

#include "common/message_box.h"
#include "common/program_folder.h"
#include "common/text_codec.h"
#include "common/time_source.h"
#include "controls/tpl_button.h"
#include "fixtures/exam_folder_fixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <memory>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kShikenIni = u"system/shiken.ini"_s;
const QString kExaminee = u"受験者情報"_s;

// Counts the calls instead of changing pages, so a test can tell a move onward from a refused one,
// and one page can be submitted many times.
class FakeStageActions final : public StageActions {
public:
    void NextBtnClick() override { ++Next; }
    void BackBtnClick() override { ++Back; }
    void StartBtnClick() override { ++Start; }

    int Next = 0;
    int Back = 0;
    int Start = 0;
};

// What the candidate types and picks; an empty date part or sex is left unselected.
struct Typed {
    // The defaults form a complete record that the page accepts, so a test changes just the part
    // it is about.
    QString KaiCd = u"12345"_s;
    QString Juban = u"0001"_s;
    QString Sei = u"山田"_s;
    QString Mei = u"花子"_s;
    QString Year = u"1990"_s;
    // Written with the leading zero because the list entries read like "02月" and Pick() types the
    // start of an entry. The page stores the month as "2".
    QString Month = u"02"_s;
    QString Day = u"28"_s;
    // The object name of the radio button to click, not the stored value: WoManRdo is stored as
    // "2", while a stored "1" checks ManRdo.
    QString Sex = u"WoManRdo"_s;
};

class ExamineePageTest : public testing::Test {
protected:
    // Derived fixtures hand in another plan here, because exam_ takes it at construction. The
    // program folder is set before any test body runs, so the pages read this folder.
    explicit ExamineePageTest(const ExamFolderPlan& plan = ExamFolderPlan()) : exam_(plan) {
        SetProgramFolder(exam_.Path());
    }

    // The page after its first show.
    std::unique_ptr<TfrmKDTP0020> ShowPage(const QString& buKbn = u"1"_s, int dpi = 96) {
        // The page has no parent, so the returned pointer is its only owner. It reports into
        // actions_, a fixture member, so it must be gone before the fixture is; the tests keep it
        // in a local for that.
        auto page = std::make_unique<TfrmKDTP0020>(nullptr, actions_, buKbn, dpi);
        page->ShowPage(255);
        return page;
    }

    template <typename T>
    static T* Find(const QWidget& page, const QString& name) {
        // Searches all levels below the page by type and object name. A missing child is reported
        // by name with EXPECT, since ASSERT needs a function returning void, and the caller then
        // receives null.
        T* child = page.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    // Picks the entry that starts with prefix, by typing it on the closed list.
    static void Pick(QComboBox* list, const QString& prefix) { QTest::keyClicks(list, prefix); }

    // Keys for ASCII; other text arrives committed by the input method.
    static void TypeInto(QLineEdit* field, const QString& text) {
        // One character outside ASCII sends the whole text through the input method, so full-width
        // digits go that way too. Empty text counts as ASCII and types nothing.
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            QTest::keyClicks(field, text);
            return;
        }
        // The event goes straight to the field and is handled before sendEvent() returns. It
        // therefore also reaches a field whose input method is switched off, which the full-width
        // venue code row needs.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(field, &commit);
    }

    // Fills the page from top to bottom with the page's own widgets, so their change handling runs
    // as it does for a candidate. It doesn't submit; ClickNext() does that.
    static void Type(const QWidget& page, const Typed& typed) {
        TypeInto(Find<QLineEdit>(page, u"KaiCdEdt"_s), typed.KaiCd);
        TypeInto(Find<QLineEdit>(page, u"JubanEdt"_s), typed.Juban);
        TypeInto(Find<QLineEdit>(page, u"SeiEdt"_s), typed.Sei);
        TypeInto(Find<QLineEdit>(page, u"MeiEdt"_s), typed.Mei);
        // Year and month have to come before the day: the day list stays empty until both are
        // selected, and a day typed earlier would find no entry.
        if (!typed.Year.isEmpty())
            Pick(Find<QComboBox>(page, u"YearCmb"_s), typed.Year);
        if (!typed.Month.isEmpty())
            Pick(Find<QComboBox>(page, u"MonthCmb"_s), typed.Month);
        if (!typed.Day.isEmpty())
            Pick(Find<QComboBox>(page, u"DayCmb"_s), typed.Day);
        if (!typed.Sex.isEmpty()) {
            auto* radio = Find<QRadioButton>(page, typed.Sex);
            // Clicks near the left edge, on the round indicator. The default position is the
            // widget's centre, which can miss a radio button that is wider than its text.
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        }
    }

    static void ClickNext(const QWidget& page) {
        QTest::mouseClick(Find<TplButton>(page, u"NextBtn"_s), Qt::LeftButton);
    }

    // Reads the file itself rather than the page, so it proves that a value was written.
    QString Stored(const QString& key) const { return exam_.Ini(kShikenIni, kExaminee, key); }
    QString PartLog() const { return DecodeCp932(exam_.Bytes(u"system/1/log.txt"_s)); }

    // Declared first, so the folder exists before the other members are built and outlives them.
    TestExamFolder exam_;
    // Stands at 1 June 2019, in line with the 2019 that the date list test expects as the first
    // year. With the real date that expectation would change every year.
    FakeTimeSource clock_{QDateTime(QDate(2019, 6, 1), QTime(9, 0))};
    RecordingMessagePresenter boxes_;
    FakeStageActions actions_;
};

// Each row spoils a valid record, submits it on a new page and expects one error, the focus on the
// right widget and nothing stored.
TEST_F(ExamineePageTest, WrongInputShowsItsMessageWithTheFocusOnTheField) {
    struct Row {
        const char* name;
        // A plain function pointer, so the lambdas in the table can't capture anything; they work
        // on the record passed in.
        void (*change)(Typed&);
        QString message;
        QString focus;
    };
    // The venue code needs five half-width digits, and the rows show that length alone doesn't
    // decide: "12a45" has five half-width characters and "１２３４５" has five digits, yet both get the
    // same message as "1234".
    const Row rows[] = {
        {"no venue code", [](Typed& t) { t.KaiCd.clear(); }, u"会場コードを入力してください。"_s,
         u"KaiCdEdt"_s},
        {"venue code of four digits", [](Typed& t) { t.KaiCd = u"1234"_s; },
         u"会場コードは半角で5文字としてください。"_s, u"KaiCdEdt"_s},
        {"venue code with a letter", [](Typed& t) { t.KaiCd = u"12a45"_s; },
         u"会場コードは半角で5文字としてください。"_s, u"KaiCdEdt"_s},
        {"venue code in full-width digits", [](Typed& t) { t.KaiCd = u"１２３４５"_s; },
         u"会場コードは半角で5文字としてください。"_s, u"KaiCdEdt"_s},
        {"no venue code and no surname",
         [](Typed& t) {
             // Two fields are wrong at once, but only the venue code's message is expected:
             // checking stops at the first problem, in the order of the fields.
             t.KaiCd.clear();
             t.Sei.clear();
         },
         u"会場コードを入力してください。"_s, u"KaiCdEdt"_s},
        {"no examinee number", [](Typed& t) { t.Juban.clear(); }, u"受験番号を入力してください。"_s,
         u"JubanEdt"_s},
        {"examinee number -999999", [](Typed& t) { t.Juban = u"-999999"_s; },
         u"受験番号は数値で入力してください。"_s, u"JubanEdt"_s},
        {"no surname", [](Typed& t) { t.Sei.clear(); }, u"姓を入力してください。"_s, u"SeiEdt"_s},
        {"no given name", [](Typed& t) { t.Mei.clear(); }, u"名を入力してください。"_s,
         u"MeiEdt"_s},
        {"no year", [](Typed& t) { t.Year.clear(); }, u"生年月日を選択してください。"_s,
         u"YearCmb"_s},
        {"no day", [](Typed& t) { t.Day.clear(); }, u"生年月日を選択してください。"_s, u"DayCmb"_s},
        {"no sex: the focus stays on the button", [](Typed& t) { t.Sex.clear(); },
         u"性別を選択してください。"_s, u"NextBtn"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Takes over from the fixture's boxes_ for this row, so the count below starts at zero
        // instead of growing with the rows before it.
        RecordingMessagePresenter boxes;
        const auto page = ShowPage();
        Typed typed;
        row.change(typed);
        Type(*page, typed);
        ClickNext(*page);

        ASSERT_EQ(boxes.Messages().size(), 1);
        EXPECT_EQ(boxes.Messages()[0].Content.Icon, MessageIcon::Error);
        EXPECT_EQ(boxes.Messages()[0].Content.Text, row.message);
        // focusWidget() names the child that last took the focus within this window, even when the
        // window isn't active, so the test doesn't depend on the desktop activating it.
        ASSERT_NE(page->focusWidget(), nullptr);
        // The click itself leaves the focus on NextBtn. Any other name in the table therefore
        // shows that the page moved it.
        EXPECT_EQ(page->focusWidget()->objectName(), row.focus);
        // The counter and the folder are shared by all rows, so a record wrongly accepted in one
        // row would fail the later ones as well.
        EXPECT_EQ(actions_.Next, 0);
        EXPECT_FALSE(QFile::exists(exam_.FilePath(kShikenIni))) << "nothing stored";
    }
}

// Follows an accepted record through to the end: no message, one call to the main window, the
// values in the ini file and both log entries.
TEST_F(ExamineePageTest, ValidInputIsStoredAndTheMainWindowMovesOn) {
    const auto page = ShowPage();
    EXPECT_EQ(page->focusWidget(), Find<QLineEdit>(*page, u"KaiCdEdt"_s));
    Type(*page, Typed());
    ClickNext(*page);

    EXPECT_TRUE(boxes_.Messages().isEmpty());
    EXPECT_EQ(actions_.Next, 1);
    EXPECT_EQ(Stored(u"会場コード"_s), u"12345"_s);
    // The examinee number is kept as text with its leading zeros, unlike the month, which is
    // picked as "02" and stored as "2".
    EXPECT_EQ(Stored(u"受験番号"_s), u"0001"_s);
    EXPECT_EQ(Stored(u"姓"_s), u"山田"_s);
    EXPECT_EQ(Stored(u"名"_s), u"花子"_s);
    EXPECT_EQ(Stored(u"年"_s), u"1990"_s);
    EXPECT_EQ(Stored(u"月"_s), u"2"_s);
    EXPECT_EQ(Stored(u"日"_s), u"28"_s);
    EXPECT_EQ(Stored(u"性別"_s), u"2"_s);
    // The tab begins the compared part, so whatever stands before it in the line doesn't matter.
    // The second check uses endsWith(): nothing may be logged after the button press.
    EXPECT_TRUE(PartLog().contains(u"\tKDTP0020：情報の確認と入力ページ：表示\r\n"_s));
    EXPECT_TRUE(PartLog().endsWith(u"\tKDTP0020：情報の確認と入力ページ：次へボタン押下\r\n"_s));
}

// The record stays valid and the fake doesn't leave the page, so each key press submits the same
// page again and must raise the count by exactly one.
TEST_F(ExamineePageTest, EnterInEveryFieldIsTheNextButton) {
    const auto page = ShowPage();
    Type(*page, Typed());
    const QString fields[] = {u"KaiCdEdt"_s, u"JubanEdt"_s, u"SeiEdt"_s, u"MeiEdt"_s,  u"YearCmb"_s,
                              u"MonthCmb"_s, u"DayCmb"_s,   u"ManRdo"_s, u"WoManRdo"_s};
    int expected = 0;
    for (const QString& name : fields) {
        SCOPED_TRACE(name.toStdString());
        QTest::keyClick(Find<QWidget>(*page, name), Qt::Key_Return);
        // The increment inside the macro is fine because EXPECT_EQ evaluates its arguments once.
        EXPECT_EQ(actions_.Next, ++expected);
    }
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so handling one
    // doesn't cover the other.
    QTest::keyClick(Find<QWidget>(*page, u"SeiEdt"_s), Qt::Key_Enter);
    EXPECT_EQ(actions_.Next, ++expected) << "the keypad's Enter too";
    EXPECT_TRUE(boxes_.Messages().isEmpty());
}

// Uses 29 February 1988 on purpose: the day can be selected only when the stored year and month
// already shape the day list.
TEST_F(ExamineePageTest, StoredDataIsLoadedIntoTheFields) {
    const QList<std::pair<QString, QString>> stored = {
        {u"会場コード"_s, u"54321"_s},
        {u"受験番号"_s, u"77"_s},
        {u"姓"_s, u"佐藤"_s},
        {u"名"_s, u"一郎"_s},
        {u"年"_s, u"1988"_s},
        {u"月"_s, u"2"_s},
        {u"日"_s, u"29"_s},
        {u"性別"_s, u"1"_s},
    };
    for (const auto& [key, value] : stored)
        exam_.SetIni(kShikenIni, kExaminee, key, value);
    const auto page = ShowPage();

    EXPECT_EQ(Find<QLineEdit>(*page, u"KaiCdEdt"_s)->text(), u"54321"_s);
    EXPECT_EQ(Find<QLineEdit>(*page, u"JubanEdt"_s)->text(), u"77"_s);
    EXPECT_EQ(Find<QLineEdit>(*page, u"SeiEdt"_s)->text(), u"佐藤"_s);
    EXPECT_EQ(Find<QLineEdit>(*page, u"MeiEdt"_s)->text(), u"一郎"_s);
    // The year entry has a space before its sign, while month and day have none; the stored month
    // "2" matches the padded entry "02月".
    EXPECT_EQ(Find<QComboBox>(*page, u"YearCmb"_s)->currentText(), u"1988 年"_s);
    EXPECT_EQ(Find<QComboBox>(*page, u"MonthCmb"_s)->currentText(), u"02月"_s);
    auto* day = Find<QComboBox>(*page, u"DayCmb"_s);
    EXPECT_EQ(day->count(), 29) << "February of a leap year";
    EXPECT_EQ(day->currentText(), u"29日"_s);
    EXPECT_TRUE(Find<QRadioButton>(*page, u"ManRdo"_s)->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(*page, u"WoManRdo"_s)->isChecked());
    EXPECT_EQ(page->focusWidget(), Find<QLineEdit>(*page, u"KaiCdEdt"_s));
}

TEST_F(ExamineePageTest, DateListsFollowTheFirstYearAndTheSelection) {
    // Sets the oldest year on offer. From 2019 down to 1940, both included, that makes 2019 - 1940
    // + 1 = 80 entries.
    exam_.SetIni(u"system/system.ini"_s, u"生年月日"_s, u"開始"_s, u"1940"_s);
    exam_.SetIni(kShikenIni, kExaminee, u"年"_s, u"2019"_s);
    exam_.SetIni(kShikenIni, kExaminee, u"月"_s, u"3"_s);
    exam_.SetIni(kShikenIni, kExaminee, u"日"_s, u"31"_s);
    const auto page = ShowPage();
    auto* year = Find<QComboBox>(*page, u"YearCmb"_s);
    auto* month = Find<QComboBox>(*page, u"MonthCmb"_s);
    auto* day = Find<QComboBox>(*page, u"DayCmb"_s);

    ASSERT_EQ(year->count(), 80) << "2019 down to 1940";
    EXPECT_EQ(year->itemText(0), u"2019 年"_s);
    EXPECT_EQ(year->itemText(79), u"1940 年"_s);
    EXPECT_EQ(day->currentText(), u"31日"_s);

    // February 2019 has 28 days, so the list shrinks below the selected 31 and the selection falls
    // back to the last entry.
    Pick(month, u"02"_s);
    EXPECT_EQ(day->count(), 28);
    EXPECT_EQ(day->currentText(), u"28日"_s) << "the 31st becomes February's last day";

    // Up on the first entry must not wrap round to 1940.
    QTest::keyClick(year, Qt::Key_Up);
    EXPECT_EQ(year->currentText(), u"2019 年"_s) << "already the first entry";
    // Three steps down lead over 2018 and 2017 to 2016, a leap year, so the day list grows to 29.
    QTest::keyClick(year, Qt::Key_Down);
    QTest::keyClick(year, Qt::Key_Down);
    QTest::keyClick(year, Qt::Key_Down);
    ASSERT_EQ(year->currentText(), u"2016 年"_s);
    EXPECT_EQ(day->count(), 29);
    // Shortening the list replaced the 31 by 28 for good: a longer list brings back neither the 31
    // nor its last day.
    EXPECT_EQ(day->currentText(), u"28日"_s) << "the remembered day stays";
}

// Nothing is stored here, so the date starts unselected. The year 2000 is a leap year although it
// is divisible by 100, because it is also divisible by 400.
TEST_F(ExamineePageTest, DayListWithoutYearOrMonthIsEmptyAndDayStaysUnselected) {
    const auto page = ShowPage();
    auto* day = Find<QComboBox>(*page, u"DayCmb"_s);
    EXPECT_EQ(day->count(), 0);
    Pick(Find<QComboBox>(*page, u"YearCmb"_s), u"2000"_s);
    EXPECT_EQ(day->count(), 0);
    Pick(Find<QComboBox>(*page, u"MonthCmb"_s), u"02"_s);
    EXPECT_EQ(day->count(), 29);
    // A combo box filled from empty normally selects its first entry by itself, so -1 shows that
    // the page keeps a day from being chosen for the candidate.
    EXPECT_EQ(day->currentIndex(), -1);
}

TEST_F(ExamineePageTest, ClosingStoresWhatIsTypedWithoutChecking) {
    // The three stored values cover different cases: a text that the test will empty, a year
    // outside the list and a sex code that belongs to neither radio button.
    exam_.SetIni(kShikenIni, kExaminee, u"会場コード"_s, u"54321"_s);
    exam_.SetIni(kShikenIni, kExaminee, u"年"_s, u"1800"_s);  // not in the list: no selection
    exam_.SetIni(kShikenIni, kExaminee, u"性別"_s, u"9"_s);
    const auto page = ShowPage();
    QLineEdit* kaiCd = Find<QLineEdit>(*page, u"KaiCdEdt"_s);
    kaiCd->selectAll();
    QTest::keyClick(kaiCd, Qt::Key_Delete);
    TypeInto(Find<QLineEdit>(*page, u"SeiEdt"_s), u"山田"_s);

    // Stores the fields as they are. With most of them empty the Next button would raise an error,
    // but here the call succeeds without a message and without moving on.
    EXPECT_TRUE(page->PubSetLastInputIni());
    EXPECT_EQ(Stored(u"姓"_s), u"山田"_s);
    EXPECT_EQ(Stored(u"会場コード"_s), QString());
    // The raw bytes show that the key is there with nothing after the equals sign. The line break
    // in front makes sure that the whole key is 名 and not just the end of a longer one.
    EXPECT_TRUE(DecodeCp932(exam_.Bytes(kShikenIni)).contains(u"\r\n名=\r\n"_s))
        << "an empty field is written empty";
    // Without a selection there is no new value to write, so the stored one survives, even though
    // the page can't display it. Emptied text fields, by contrast, are overwritten.
    EXPECT_EQ(Stored(u"年"_s), u"1800"_s);
    EXPECT_EQ(Stored(u"性別"_s), u"9"_s);
    EXPECT_TRUE(boxes_.Messages().isEmpty());
    EXPECT_EQ(actions_.Next, 0);
}

TEST_F(ExamineePageTest, WriteFailureIsShownAndThePageStays) {
    // A folder can't be opened as a file for writing, so storing fails without any change to
    // permissions.
    ASSERT_TRUE(QDir().mkpath(exam_.FilePath(kShikenIni)));  // a folder in the file's place
    const auto page = ShowPage();
    Type(*page, Typed());
    ClickNext(*page);

    ASSERT_EQ(boxes_.Messages().size(), 1);
    const QString text = boxes_.Messages()[0].Content.Text;
    EXPECT_TRUE(text.startsWith(u"システム情報の書き込みに失敗しました。\r\n\r\n"_s))
        << text.toStdString();
    // The detail comes from the failed write, so its wording isn't compared; being longer than the
    // fixed part proves that one was added.
    EXPECT_GT(text.size(), u"システム情報の書き込みに失敗しました。\r\n\r\n"_s.size())
        << "the error text is the detail";
    EXPECT_EQ(actions_.Next, 0);
}

// Checks the layout by its relations, such as title, line and headings in a row, because the
// title's width depends on its text and font.
TEST_F(ExamineePageTest, TitleRowTimesAndInputBlockFollowTheMode) {
    exam_.SetIni(u"system/1/setup.ini"_s, u"試験時間"_s, u"all"_s, u"15"_s);
    exam_.SetIni(u"system/2/setup.ini"_s, u"試験時間"_s, u"all"_s, u"90"_s);
    // A part's time is "all" plus "add": 90 + 10 = 100 minutes for part 2. Part 1 has only its 15.
    exam_.SetIni(u"system/2/setup.ini"_s, u"試験時間"_s, u"add"_s, u"10"_s);
    struct Row {
        const char* name;
        QString buKbn;
        QString title;
        int gap;
        bool times;
    };
    const Row rows[] = {
        {"first part", u"1"_s, u"試験情報の確認と入力"_s, 17, true},
        {"second part", u"2"_s, u"試験情報の確認"_s, 17, true},
        {"answer-file creation", u"99"_s, u"答案ファイル作成"_s, 27, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto page = ShowPage(row.buKbn);
        auto* title = Find<QLabel>(*page, u"TitleLbl"_s);
        auto* line = Find<QWidget>(*page, u"TitleLinePnl"_s);
        EXPECT_EQ(title->text(), row.title);
        EXPECT_EQ(line->x(), title->x() + title->width() + row.gap);
        EXPECT_EQ(Find<QLabel>(*page, u"MidashiTitle1Lbl"_s)->x(), line->x() + 2 + row.gap);
        EXPECT_EQ(Find<QLabel>(*page, u"MidashiTitle2Lbl"_s)->x(), line->x() + 2 + row.gap);

        auto* times = Find<QWidget>(*page, u"TimeBlockPnl"_s);
        EXPECT_EQ(times->isVisible(), row.times);
        // Without the times the input block closes up, so its distance of 10 pixels is measured
        // from the exam block instead.
        const QWidget* above = row.times ? times : Find<QWidget>(*page, u"ExamBlockPnl"_s);
        EXPECT_EQ(Find<QWidget>(*page, u"InputBlockPnl"_s)->y(), above->y() + above->height() + 10);
        if (row.times) {
            EXPECT_EQ(Find<QLabel>(*page, u"BuNameTimeLbl"_s)->text(),
                      u"知識試験：15分\r\n実技試験：100分"_s);
        }
    }
}

TEST_F(ExamineePageTest, ExamTimeIsShownAgainOnRequest) {
    // With a single part the label leaves out the part's name and takes one line, which is placed
    // at 14 to suit the smaller text.
    exam_.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"部数"_s, u"1"_s);
    exam_.SetIni(u"system/1/setup.ini"_s, u"試験時間"_s, u"all"_s, u"15"_s);
    const auto page = ShowPage();
    auto* times = Find<QLabel>(*page, u"BuNameTimeLbl"_s);
    EXPECT_EQ(times->text(), u"15分"_s);
    EXPECT_EQ(times->y(), 14) << "one line sits lower";

    exam_.SetIni(u"system/1/setup.ini"_s, u"試験時間"_s, u"add"_s, u"5"_s);
    // The new value, 15 + 5 = 20, comes from reading setup.ini again; changing the file alone
    // doesn't touch a page already on show.
    page->PubSetShikenTime();
    EXPECT_EQ(times->text(), u"20分"_s);
}

TEST_F(ExamineePageTest, InputMethodIsOffForCodesAndListsAndOnForNames) {
    const auto page = ShowPage();
    struct Row {
        QString name;
        bool inputMethod;
    };
    const Row rows[] = {
        {u"KaiCdEdt"_s, false}, {u"JubanEdt"_s, false}, {u"SeiEdt"_s, true},  {u"MeiEdt"_s, true},
        {u"YearCmb"_s, false},  {u"MonthCmb"_s, false}, {u"DayCmb"_s, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        // Codes and lists are worked with plain keys, so an active input method would hold back
        // their input for conversion. The names need it for Japanese text.
        EXPECT_EQ(Find<QWidget>(*page, row.name)->testAttribute(Qt::WA_InputMethodEnabled),
                  row.inputMethod);
    }
    EXPECT_EQ(Find<QLineEdit>(*page, u"KaiCdEdt"_s)->maxLength(), 5);
    // Pick() relies on this: typed characters search the entries of a closed list only when it has
    // no edit field.
    EXPECT_FALSE(Find<QComboBox>(*page, u"YearCmb"_s)->isEditable());
}

TEST_F(ExamineePageTest, PageIsScaledByTheDisplay) {
    struct Row {
        const char* name;
        // The scale factor is dpi / 96, so 120 gives 1.25.
        int dpi;
        QSize size;
    };
    const Row rows[] = {
        {"96 dpi", 96, {806, 565}},
        // 806 × 1.25 = 1007.5 goes to 1008; 565 × 1.25 = 706.25
        {"120 dpi", 120, {1008, 706}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto page = ShowPage(u"1"_s, row.dpi);
        EXPECT_EQ(page->size(), row.size);
    }
}

// Supplies title images with known black and white areas. They must be written before ShowPage(),
// which loads them.
class ExamineeImagesTest : public ExamineePageTest {
protected:
    // White, with a black bar over the middle half of the left half.
    void WriteImage(const QString& name, QSize size) {
        // This format has no alpha channel, so any transparency found later was made by the page.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        // For 878 × 40 the bar covers rows 10 to 29 and columns 0 to 438.
        for (int y = size.height() / 4; y < size.height() * 3 / 4; ++y) {
            for (int x = 0; x < size.width() / 2; ++x)
                image.setPixel(x, y, qRgb(0, 0, 0));
        }
        ASSERT_TRUE(image.save(exam_.FilePath(u"system/Image/"_s + name + u".png"_s)));
    }
};

TEST_F(ExamineeImagesTest, TitleImagesAreFittedScaledAndWhiteIsTransparent) {
    WriteImage(u"ShikenImage"_s, {878, 40});
    WriteImage(u"KyuInfoImage"_s, {64, 32});
    const auto page = ShowPage(u"1"_s, 120);

    auto* shiken = Find<QLabel>(*page, u"ShikenImg"_s);
    EXPECT_TRUE(shiken->isVisibleTo(page.get()));
    EXPECT_EQ(Find<QLabel>(*page, u"ShikenNameLbl"_s)->text(), QString());
    // 878 × 40 fitted to 439 × 20, then × 1.25: 549 × 25, drawn 2 pixels down.
    const QImage drawn = shiken->pixmap().toImage();
    // The height is 25 for the scaled image plus the 2 pixels it is moved down.
    EXPECT_EQ(drawn.size(), QSize(549, 27));
    // Column 500 lies in the white right half. Column 100 lies in the bar, which ends near 549 / 2
    // = 274 after scaling.
    EXPECT_EQ(qAlpha(drawn.pixel(500, 14)), 0) << "white is transparent";
    EXPECT_EQ(qAlpha(drawn.pixel(100, 14)), 255) << "the bar is drawn";

    // 64 × 32 fitted to 40 × 20, then × 1.25: 50, plus the gap of 5 × 1.25 = 6.25.
    auto* kyu = Find<QLabel>(*page, u"KyuImg"_s);
    EXPECT_EQ(kyu->width(), 56);
    auto* grade = Find<QLabel>(*page, u"KyuVersionNameLbl"_s);
    EXPECT_EQ(grade->x(), kyu->x() + 56 + 6);
    // The image stands in for the grade's name, so the text begins with the space that would
    // otherwise follow it.
    EXPECT_EQ(grade->text(), u" （2019 パターンA）"_s);
}

class ExamineeTextTitlesTest : public ExamineePageTest {
protected:
    // Static because it is called for the base class's argument, before this object's own part
    // exists.
    static ExamFolderPlan WithoutTitleImages() {
        ExamFolderPlan plan;
        plan.TitleImages = false;
        return plan;
    }
    ExamineeTextTitlesTest() : ExamineePageTest(WithoutTitleImages()) {}
};

TEST_F(ExamineeTextTitlesTest, ExamDataAsTextWithoutImages) {
    const QString systemIni = u"system/system.ini"_s;
    exam_.SetIni(systemIni, u"基本情報"_s, u"パターン表示"_s, u"0"_s);
    const auto page = ShowPage();

    // Expected texts are read from the same ini file, so the test doesn't depend on the fixture's
    // wording.
    EXPECT_EQ(Find<QLabel>(*page, u"IinkaiNameLbl"_s)->text(),
              exam_.Ini(systemIni, u"基本情報"_s, u"委員会名"_s));
    EXPECT_EQ(Find<QLabel>(*page, u"ShikenNameLbl"_s)->text(),
              exam_.Ini(systemIni, u"基本情報"_s, u"試験名"_s));
    EXPECT_FALSE(Find<QLabel>(*page, u"ShikenImg"_s)->isVisibleTo(page.get()));
    EXPECT_FALSE(Find<QLabel>(*page, u"KyuImg"_s)->isVisibleTo(page.get()));
    EXPECT_EQ(Find<QLabel>(*page, u"KyuVersionNameLbl"_s)->text(),
              exam_.Ini(systemIni, u"基本情報"_s, u"級名"_s) + u" （2019）"_s);

    // Takes effect on a newly built page, so a second one is shown beside the first.
    exam_.SetIni(systemIni, u"基本情報"_s, u"バージョン表示"_s, u"0"_s);
    const auto bare = ShowPage();
    EXPECT_EQ(Find<QLabel>(*bare, u"KyuVersionNameLbl"_s)->text(),
              exam_.Ini(systemIni, u"基本情報"_s, u"級名"_s) + u' ')
        << "the space stays without a version";
}

}  // namespace
}  // namespace kd
