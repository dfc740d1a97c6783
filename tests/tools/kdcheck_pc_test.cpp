/*
 * Tests the checks of an exam PC without looking at a real one: facts about session, screen,
 * fonts, office suite and disk space are filled in by hand. GoodPc gives facts that suit the demo
 * exam; each row changes a copy of them and passes it with the exam's PcNeeds to CheckPc, which
 * must then report one finding or none. The other tests cover the pieces around it with plain
 * values: session detection, the search for unreadable lines, the text and exit code of a report,
 * and the command line.
 */
#include "ini_text.h"
#include "kdcheck_command.h"
#include "pc_check.h"

#include "common/text_codec.h"

#include <gtest/gtest.h>

#include <functional>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// 64 bits wide, because the products overflow an int: the 4000 MB in GoodPc are 4,194,304,000
// bytes.
constexpr qint64 kMegabyte = 1024 * 1024;

// A PC on which the demo exam runs: X11, a full-HD screen, the fonts, the suite of the exam.
PcFacts GoodPc() {
    // Fields not set here, such as PasswordProblem and PasswordSettingShared, keep their defaults,
    // and those must count as no problem, since the first row expects no finding from these facts.
    PcFacts facts;
    facts.Session = SessionKind::X11;
    facts.Screen = QRect(0, 0, 1920, 1080);
    facts.Dpi = 96;
    facts.BaseFont = u"メイリオ"_s;
    // The drawn font differs from the requested one, and that alone is no fault; what counts is
    // whether the drawn font can show Japanese.
    facts.DrawnFont = u"Noto Sans CJK JP"_s;
    facts.DrawsJapanese = true;
    facts.OfficeVersion = u"7.4"_s;
    facts.OfficeListens = true;
    facts.OfficeWindowClasses = {u"libreoffice-calc"_s, u"libreoffice-writer"_s};
    facts.ExamFolderBytes = 100 * kMegabyte;
    facts.Spaces = {{u"/exams/"_s, 4000 * kMegabyte}};
    facts.PasswordSetting = u"/home/exam/.config/kdexam/archive-password"_s;
    return facts;
}

const PcNeeds kPracticalExam{true, u"7.4"_s, u"libreoffice-calc"_s};
const PcNeeds kKnowledgeExam{false, QString(), QString()};

TEST(KdcheckPcTest, FactsOfThePc) {
    using Change = std::function<void(PcFacts&)>;
    struct Row {
        const char* name;
        Change change;
        PcNeeds needs;
        // The one finding expected; a null message expects none.
        std::optional<Severity> level;
        QString file;
        QString key;
        QString fragment;
    };
    const Row rows[] = {
        {"a good PC", [](PcFacts&) {}, kPracticalExam, std::nullopt, {}, {}, {}},
        {"no session",
         [](PcFacts& f) { f.Session = SessionKind::None; },
         kKnowledgeExam,
         Severity::Error,
         u"display"_s,
         {},
         u"no desktop session"_s},
        {"Wayland for a practical part",
         [](PcFacts& f) { f.Session = SessionKind::Wayland; },
         kPracticalExam,
         Severity::Error,
         u"display"_s,
         {},
         u"cannot place the office window"_s},
        {"Wayland for knowledge parts only",
         [](PcFacts& f) { f.Session = SessionKind::Wayland; },
         kKnowledgeExam,
         Severity::Warning,
         u"display"_s,
         {},
         u"a Wayland session"_s},
        // 915 × (145 + 565 + 23) at 96 DPI.
        {"915 × 733 is just enough",
         [](PcFacts& f) { f.Screen = QRect(0, 0, 915, 733); },
         kKnowledgeExam,
         std::nullopt,
         {},
         {},
         {}},
        {"one line too low",
         [](PcFacts& f) { f.Screen = QRect(0, 0, 915, 732); },
         kKnowledgeExam,
         Severity::Error,
         u"display"_s,
         {},
         u"the pages need 915 × 733"_s},
        // At 120 DPI: 1143.75 → 1144 wide, 181 + 706 + 29 = 916 high.
        {"1280 × 900 at 120 DPI",
         [](PcFacts& f) {
             // The width fits and the height is 16 lines short, although this screen would do at
             // 96 DPI. The three heights are rounded one by one after scaling by 1.25: 145 gives
             // 181.25 and so 181, 565 gives 706.25 and so 706, and 23 gives 28.75 and so 29.
             f.Screen = QRect(0, 0, 1280, 900);
             f.Dpi = 120;
         },
         kKnowledgeExam,
         Severity::Error,
         u"display"_s,
         {},
         u"1280 × 900 at 120 DPI: the pages need 1144 × 916"_s},
        {"no Japanese font",
         [](PcFacts& f) {
             f.DrawnFont = u"DejaVu Sans"_s;
             f.DrawsJapanese = false;
         },
         kKnowledgeExam,
         Severity::Error,
         u"fonts"_s,
         {},
         u"\"メイリオ\" is drawn with DejaVu Sans"_s},
        {"no office suite for a practical part",
         [](PcFacts& f) { f.OfficeVersion.clear(); },
         kPracticalExam,
         Severity::Error,
         u"office suite"_s,
         {},
         u"not installed"_s},
        {"no office suite needed for knowledge parts",
         [](PcFacts& f) {
             f.OfficeVersion.clear();
             f.OfficeListens = false;
         },
         kKnowledgeExam,
         std::nullopt,
         {},
         {},
         {}},
        {"another office version", [](PcFacts& f) { f.OfficeVersion = u"7.5"_s; }, kPracticalExam,
         Severity::Error, u"system/system.ini"_s, u"基本情報/APPVERチェック文字"_s,
         u"\"7.4\", but the installed office suite is 7.5"_s},
        {"venue configuration missing",
         [](PcFacts& f) { f.OfficeListens = false; },
         kPracticalExam,
         Severity::Error,
         u"office suite"_s,
         {},
         u"install-office-config.sh"_s},
        {"a window class of another system", [](PcFacts&) {}, PcNeeds{true, u"7.4"_s, u"XLMAIN"_s},
         Severity::Error, u"system/system.ini"_s, u"基本情報/APP検索名"_s,
         u"\"XLMAIN\" is no window class"_s},
        // 100 MB twice, and a quarter more: 250 MB.
        {"exactly the space needed",
         [](PcFacts& f) {
             f.Spaces = {{u"/exams/"_s, 250 * kMegabyte}};
         },
         kKnowledgeExam,
         std::nullopt,
         {},
         {},
         {}},
        {"a byte short",
         [](PcFacts& f) {
             // One byte below 262,144,000 is an error although both amounts print as 250 MB, so
             // the comparison uses bytes and rounding is for the message only.
             f.Spaces = {{u"/exams/"_s, 250 * kMegabyte - 1}};
         },
         kKnowledgeExam,
         Severity::Error,
         u"/exams/"_s,
         {},
         u"250 MB free, but the answer package and the backup of a 100 MB exam folder need "
         u"250 MB"_s},
        {"the exam folder's own file system full",
         [](PcFacts& f) {
             f.Spaces.append({u"/media/usb/exam"_s, 10 * kMegabyte});
         },
         kKnowledgeExam,
         Severity::Error,
         u"/media/usb/exam"_s,
         {},
         u"10 MB free"_s},
        {"password setting unusable",
         [](PcFacts& f) {
             // The problem text is carried into the message and followed by its consequence, which
             // is why the fragment spans the end of one and the start of the other.
             f.PasswordProblem = u"the first line must hold the password in printable ASCII"_s;
         },
         kKnowledgeExam,
         Severity::Error,
         u"/home/exam/.config/kdexam/archive-password"_s,
         {},
         u"printable ASCII: the answer package and the backup cannot be written"_s},
        {"password setting readable by others",
         [](PcFacts& f) { f.PasswordSettingShared = true; },
         kKnowledgeExam,
         Severity::Warning,
         u"/home/exam/.config/kdexam/archive-password"_s,
         {},
         u"chmod 600"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PcFacts facts = GoodPc();
        row.change(facts);
        const QList<Finding> findings = CheckPc(facts, row.needs);
        if (!row.level) {
            EXPECT_TRUE(findings.isEmpty()) << FindingsText(findings).toStdString();
            continue;
        }
        // Exactly one, stricter than the folder tests: a change must not set off an unrelated
        // check. ASSERT also keeps findings[0] from being read from an empty list, at the price of
        // ending the test before the remaining rows.
        ASSERT_EQ(findings.size(), 1) << FindingsText(findings).toStdString();
        EXPECT_EQ(findings[0].Level, *row.level);
        EXPECT_EQ(findings[0].File, row.file);
        EXPECT_EQ(findings[0].Key, row.key);
        EXPECT_TRUE(findings[0].Message.contains(row.fragment))
            << findings[0].Message.toStdString();
    }
}

TEST(KdcheckPcTest, SessionKinds) {
    // Wayland sessions commonly offer an X display too, so a set display proves X11 only when
    // nothing points to Wayland. The type can be missing, and then the displays decide.
    const struct {
        const char* name;
        QString type, wayland, display;
        SessionKind kind;
    } rows[] = {
        {"X11", u"x11"_s, {}, u":0"_s, SessionKind::X11},
        {"X server without a session type", {}, {}, u":1"_s, SessionKind::X11},
        {"Wayland with its X server beside", u"wayland"_s, u"wayland-0"_s, u":0"_s,
         SessionKind::Wayland},
        {"a Wayland display alone", {}, u"wayland-0"_s, {}, SessionKind::Wayland},
        {"a text console", u"tty"_s, {}, {}, SessionKind::None},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SessionKindOf(row.type, row.wayland, row.display), row.kind);
    }
}

TEST(KdcheckPcTest, LinesThatAreNoText) {
    // Lines count from 1, and 0 means that no bad line was found. NUL makes a line bad in CP932
    // text but is ordinary in UTF-16, so the encoding has to be settled first. In the last row
    // 0xC3 opens a two-byte UTF-8 sequence that 0x28 cannot continue.
    const struct {
        const char* name;
        QByteArray bytes;
        int line;
    } rows[] = {
        {"CP932 text", EncodeCp932(u"[基本情報]\r\n部数=2\r\n試験名=検定\r\n"), 0},
        {"an undefined byte on line 2", "[a]\r\nkey=\x80\r\n", 2},
        {"a lead byte without its trail at the end", "[a]\r\nb=1\r\nc=\x81", 3},
        {"a NUL byte", QByteArray("[a]\r\n\r\nk=v\0w", 12), 3},
        {"UTF-16 text", QByteArray("\xFF\xFE[\0a\0]\0\r\0\n\0", 12), 0},
        {"UTF-8 with an invalid sequence", "\xEF\xBB\xBF[a]\nk=\xC3\x28\n", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FirstBadTextLine(row.bytes), row.line);
    }
}

TEST(KdcheckPcTest, OneLinePerFindingAndTheCount) {
    // The line break inside the file name must come out escaped, otherwise the second finding
    // would take two lines. It has no key, and then the blank before the key is dropped too.
    const QList<Finding> findings = {
        {Severity::Error, u"system/system.ini"_s, u"基本情報/部数"_s, u"missing"_s},
        {Severity::Warning, u"[9]a\nb"_s, QString(), u"odd"_s},
    };
    EXPECT_EQ(FindingsText(findings),
              u"ERROR system/system.ini 基本情報/部数: missing\n"
              u"WARN [9]a\\x0ab: odd\n"
              u"1 error, 1 warning\n"_s);
    EXPECT_EQ(FindingsText({}), u"0 errors, 0 warnings\n"_s);
    EXPECT_EQ(ExitCode(findings), 1);
    // A warning alone leaves the exit code at 0; an error makes it 1.
    EXPECT_EQ(ExitCode({findings[1]}), 0);
}

TEST(KdcheckPcTest, CommandLine) {
    const struct {
        const char* name;
        QStringList arguments;
        bool error;
        bool json;
        bool folderOnly;
    } rows[] = {
        {"folder", {u"exam"_s}, false, false, false},
        {"both options", {u"--folder-only"_s, u"--json"_s, u"exam"_s}, false, true, true},
        {"no folder", {u"--json"_s}, true, false, false},
        {"two folders", {u"a"_s, u"b"_s}, true, false, false},
        {"unknown option", {u"--fix"_s, u"exam"_s}, true, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const KdcheckCommand command =
            ParseKdcheckCommand(QStringList{u"kdcheck"_s} + row.arguments);
        EXPECT_EQ(!command.Error.isEmpty(), row.error);
        // After an error the remaining fields are not compared, so their values in such rows mean
        // nothing; the row without a folder lists json as false although --json is given.
        if (row.error)
            continue;
        EXPECT_EQ(command.ExamFolder, u"exam"_s);
        EXPECT_EQ(command.Json, row.json);
        EXPECT_EQ(command.FolderOnly, row.folderOnly);
    }
}

}  // namespace
}  // namespace kd
