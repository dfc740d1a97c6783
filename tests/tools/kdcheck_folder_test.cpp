/*
 * Builds complete exam folders on disk, damages them in a known way and compares the findings of
 * CheckExam with what that damage must cause. An ExamFolderPlan describes a folder and
 * TestExamFolder turns it into files; a Break then edits, replaces or removes some of them before
 * the check runs. Undamaged plans must give an empty list, while a damaged folder must give at
 * least the finding its row describes. Every row gets a new folder, so faults never add up and
 * rows do not depend on their order.
 */
#include "fixtures/exam_folder_fixture.h"
#include "kdcheck_command.h"

#include "common/text_codec.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kSystemIni = u"system/system.ini"_s;
const QString kBasic = u"基本情報"_s;

// The copies only need to be real executable files.
QString ProgramStandIn() {
    // Static, so that the folder outlives this call: QTemporaryDir deletes its folder when
    // destroyed, and a local one would leave the returned path pointing at nothing.
    static QTemporaryDir folder;
    const QString path = folder.path() + u"/kdexam"_s;
    if (!QFileInfo::exists(path)) {
        PutFile(path, "#!/bin/sh\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
}

// The starting point of the damage rows has to be free of findings itself, which the first row of
// DemoExamsHaveNoFindings proves. Without the version text, an exam with a practical part is an
// error.
ExamFolderPlan CheckedPlan() {
    ExamFolderPlan plan;
    plan.ProgramFile = ProgramStandIn();
    plan.OfficeVersion = u"7.4"_s;
    return plan;
}

QList<Finding> FolderFindings(const TestExamFolder& folder) {
    return CheckExam(folder.Path(), std::nullopt);
}

QString Listed(const QList<Finding>& findings) {
    return FindingsText(findings);
}

// A failed ASSERT returns from this function only, and the calling fault goes on. The test is
// still marked as failed, so a mistyped path cannot pass for a planted fault.
void Remove(const TestExamFolder& folder, const QString& relativePath) {
    ASSERT_TRUE(QFile::remove(folder.FilePath(relativePath))) << relativePath.toStdString();
}

TEST(KdcheckFolderTest, DemoExamsHaveNoFindings) {
    ExamFolderPlan sample = CheckedPlan();
    sample.Sample = true;
    sample.Linkage = true;
    sample.TimeControl = true;
    ExamFolderPlan knowledgeOnly = CheckedPlan();
    knowledgeOnly.Parts = {KnowledgePart(), KnowledgePart()};
    knowledgeOnly.Parts[1].Name = u"知識試験2"_s;
    // With no practical part the office settings may be absent: no finding is expected here,
    // whereas a missing version text in the two-part exam is an error.
    knowledgeOnly.OfficeVersion.clear();
    const struct {
        const char* name;
        ExamFolderPlan plan;
    } rows[] = {{"knowledge and practical", CheckedPlan()},
                {"sample edition with linkage and time control", sample},
                {"two knowledge parts without office settings", knowledgeOnly}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TestExamFolder folder(row.plan);
        const QList<Finding> findings = FolderFindings(folder);
        EXPECT_TRUE(findings.isEmpty()) << Listed(findings).toStdString();
    }
}

// A copy of the demo exam with one fault, and a finding that must come of it.
using Break = std::function<void(const TestExamFolder&)>;
// Level, file and key must match exactly, while the message only has to contain the fragment. A
// null key stands for a finding about the file as a whole, such as a missing copy; QString
// compares null and empty as equal.
struct BrokenFolder {
    const char* name;
    Break fault;
    Severity level;
    QString file;
    QString key;
    QString fragment;  // of the message
};

// The lambda captures by value, so the returned fault keeps its own copies of the strings and does
// not depend on the arguments. Rows about a missing setting pass a null QString as the value.
Break SetIni(const QString& file, const QString& section, const QString& key,
             const QString& value) {
    return [=](const TestExamFolder& folder) { folder.SetIni(file, section, key, value); };
}

Break PutBytes(const QString& file, const QByteArray& bytes) {
    return [=](const TestExamFolder& folder) { PutFile(folder.FilePath(file), bytes); };
}

Break RemoveFile(const QString& file) {
    return [=](const TestExamFolder& folder) { Remove(folder, file); };
}

void ExpectFindings(const QList<BrokenFolder>& rows) {
    for (const BrokenFolder& row : rows) {
        SCOPED_TRACE(row.name);
        const TestExamFolder folder(CheckedPlan());
        row.fault(folder);
        const QList<Finding> findings = FolderFindings(folder);
        // Other findings are allowed beside the expected one, since one fault can have several
        // consequences: the garbage setup.ini appears in three rows, each looking for a different
        // finding. Surplus findings are caught only for the undamaged exams.
        const bool found = std::any_of(findings.begin(), findings.end(), [&row](const Finding& f) {
            return f.Level == row.level && f.File == row.file && f.Key == row.key &&
                   f.Message.contains(row.fragment);
        });
        EXPECT_TRUE(found) << Listed(findings).toStdString();
    }
}

// The length is explicit because the second byte is NUL: built from the pointer alone, QByteArray
// would stop there and keep 1 byte of the 15.
const QByteArray kGarbageSystemIni("\x81\x00\xFF\xFE garbage \x80\x9F", 15);
// The NUL is the eighth of ten bytes, so without the length only seven would be kept.
const QByteArray kGarbageSetupIni("\x01\x02\xFD[\x8A\x81]\x00\xFC\xFC", 10);

TEST(KdcheckFolderTest, BrokenExamSettingsAndCopies) {
    // Taken from today's date, so that the row stays a year ahead whenever the test runs; a fixed
    // year would one day stop being in the future.
    const QString nextYear = QString::number(QDate::currentDate().year() + 1);
    // Rows that share a fault look at different effects of it. The garbage system.ini gives one
    // finding without a key, because the file is no text, and another for 基本情報/部数, because the
    // part count cannot be read from it.
    ExpectFindings({
        {"system.ini of garbage bytes: no text", PutBytes(kSystemIni, kGarbageSystemIni),
         Severity::Error, kSystemIni, QString(), u"not CP932 text: line 1"_s},
        {"system.ini of garbage bytes: no parts", PutBytes(kSystemIni, kGarbageSystemIni),
         Severity::Error, kSystemIni, u"基本情報/部数"_s,
         u"every copy runs as the answer-file creation copy"_s},
        {"setup.ini of garbage bytes: no text", PutBytes(u"system/2/setup.ini"_s, kGarbageSetupIni),
         Severity::Error, u"system/2/setup.ini"_s, QString(), u"not CP932 text"_s},
        {"setup.ini of garbage bytes: no display mode",
         PutBytes(u"system/2/setup.ini"_s, kGarbageSetupIni), Severity::Error,
         u"system/2/setup.ini"_s, u"基本情報/全体"_s, u"E11試験ファイルが存在しません。"_s},
        {"setup.ini of garbage bytes: no kind", PutBytes(u"system/2/setup.ini"_s, kGarbageSetupIni),
         Severity::Error, u"system/2/setup.ini"_s, u"基本情報/試験区分"_s, u"missing"_s},
        {"system.ini in UTF-8 with a byte-order mark",
         [](const TestExamFolder& folder) {
             // The settings stay the same and only the encoding changes, so the warning must come
             // from the byte-order mark and not from a lost value.
             const QString text = DecodeCp932(folder.Bytes(kSystemIni));
             PutFile(folder.FilePath(kSystemIni), "\xEF\xBB\xBF" + text.toUtf8());
         },
         Severity::Warning, kSystemIni, QString(), u"UTF-8 text with a byte-order mark"_s},
        {"nine parts", SetIni(kSystemIni, kBasic, u"部数"_s, u"9"_s), Severity::Error, kSystemIni,
         u"基本情報/部数"_s, u"9 parts: an exam has 1 to 8"_s},
        {"part count in words", SetIni(kSystemIni, kBasic, u"部数"_s, u"二"_s), Severity::Error,
         kSystemIni, u"基本情報/部数"_s, u"is not a number"_s},
        {"copy of part 1 missing", RemoveFile(u"[1]知識試験"_s), Severity::Error, u"[1]知識試験"_s,
         QString(), u"missing: the copy of part 1"_s},
        {"copy of part 2 a symbolic link",
         [](const TestExamFolder& folder) {
             // The old copy has to go first, because QFile::link does not replace an existing
             // file. The link leads to the executable copy of part 1, so being a link is the only
             // thing wrong.
             Remove(folder, u"[2]実技試験"_s);
             QFile::link(folder.FilePath(u"[1]知識試験"_s), folder.FilePath(u"[2]実技試験"_s));
         },
         Severity::Error, u"[2]実技試験"_s, QString(), u"a symbolic link"_s},
        {"copy of part 2 not executable",
         [](const TestExamFolder& folder) {
             QFile::setPermissions(folder.FilePath(u"[2]実技試験"_s),
                                   QFile::ReadOwner | QFile::WriteOwner);
         },
         Severity::Error, u"[2]実技試験"_s, QString(), u"not executable"_s},
        {"answer-file creation copy missing", RemoveFile(u"[3]答案ファイル作成"_s), Severity::Error,
         u"[3]答案ファイル作成"_s, QString(), u"no answer-file creation copy"_s},
        {"part renamed, its copy not",
         SetIni(u"system/1/setup.ini"_s, kBasic, u"部種名称"_s, u"筆記試験"_s), Severity::Warning,
         u"[1]知識試験"_s, QString(), u"under another name than its 部種名称"_s},
        {"first birth year not a number", SetIni(kSystemIni, u"生年月日"_s, u"開始"_s, u"昭和"_s),
         Severity::Error, kSystemIni, u"生年月日/開始"_s, u"the examinee page fails"_s},
        {"first birth year next year", SetIni(kSystemIni, u"生年月日"_s, u"開始"_s, nextYear),
         Severity::Error, kSystemIni, u"生年月日/開始"_s, u"the birth-year list is empty"_s},
    });
}

TEST(KdcheckFolderTest, BrokenPartsAndPictures) {
    // The file of a finding need not be the one that was changed: the added page 9-1 is reported
    // against 選択数 in setup.ini, and the text file removed from the answer folder against the
    // update_check.ini that still names it. A missing page gives its own message when the part
    // starts on it, which is 全問 for part 1 and 設問別 for part 2.
    ExpectFindings({
        {"time limit missing", SetIni(u"system/1/setup.ini"_s, u"試験時間"_s, u"all"_s, QString()),
         Severity::Error, u"system/1/setup.ini"_s, u"試験時間/all"_s, u"1 minute"_s},
        {"extension not a number",
         SetIni(u"system/2/setup.ini"_s, u"試験時間"_s, u"add"_s, u"十"_s), Severity::Error,
         u"system/2/setup.ini"_s, u"試験時間/add"_s, u"is not a number"_s},
        {"no display mode",
         [](const TestExamFolder& folder) {
             // All three have to be off: the finding says that none of the modes is on, and it is
             // filed under 全体, the first of them.
             for (const QString& key : {u"全体"_s, u"問題別"_s, u"設問別"_s})
                 folder.SetIni(u"system/1/setup.ini"_s, u"基本情報"_s, key, u"0"_s);
         },
         Severity::Error, u"system/1/setup.ini"_s, u"基本情報/全体"_s, u"none of 全体"_s},
        {"knowledge part starts in its first mode",
         RemoveFile(u"system/1/html/q/mondai/1/index.html"_s), Severity::Error,
         u"system/1/html/q/mondai/1/index.html"_s, QString(), u"starts in 全問 on this page"_s},
        {"practical part starts in its last mode",
         RemoveFile(u"system/2/html/q/setsumon/1-1/index.html"_s), Severity::Error,
         u"system/2/html/q/setsumon/1-1/index.html"_s, QString(), u"starts in 設問別"_s},
        {"question page missing later", RemoveFile(u"system/1/html/q/mondai/2/index.html"_s),
         Severity::Error, u"system/1/html/q/mondai/2/index.html"_s, QString(),
         u"the browser's error page"_s},
        {"seven options", SetIni(u"system/1/setup.ini"_s, u"選択数"_s, u"1-2"_s, u"7"_s),
         Severity::Error, u"system/1/setup.ini"_s, u"選択数"_s, u"（1-2=7）"_s},
        {"sub-question of no question",
         PutBytes(u"system/1/html/q/setsumon/9-1/index.html"_s, "<html></html>"), Severity::Error,
         u"system/1/setup.ini"_s, u"選択数"_s, u"問題のない設問があります（9-1）"_s},
        {"ungrouped layout of three questions",
         SetIni(kSystemIni, kBasic, u"設問個別表示"_s, u"1"_s), Severity::Warning, kSystemIni,
         u"基本情報/設問個別表示"_s, u"questions 2 to 3 of part 1"_s},
        {"figure missing", RemoveFile(u"system/2/html/z/zu2.png"_s), Severity::Error,
         u"system/2/html/z/zu2.png"_s, QString(), u"missing: the viewer shows no picture for 図"_s},
        {"finished sample that does not decode",
         PutBytes(u"system/2/html/s/mihon1.png"_s, "no picture"), Severity::Error,
         u"system/2/html/s/mihon1.png"_s, QString(), u"not a picture that decodes"_s},
        {"exclusion of a file the answer folder lacks", RemoveFile(u"実技用/資料/店舗一覧.txt"_s),
         Severity::Warning, u"system/2/update_check.ini"_s, u"更新チェック"_s,
         u"names 実技用/資料/店舗一覧.txt"_s},
        {"office application unknown", SetIni(kSystemIni, kBasic, u"APP"_s, u"Calc"_s),
         Severity::Error, kSystemIni, u"基本情報/APP"_s, u"\"Calc\" is none of"_s},
        {"office version text missing",
         SetIni(kSystemIni, kBasic, u"APPVERチェック文字"_s, QString()), Severity::Error,
         kSystemIni, u"基本情報/APPVERチェック文字"_s, u"missing"_s},
        {"close button picture missing", RemoveFile(u"system/Image/CloseBtn.png"_s),
         Severity::Error, u"system/Image/CloseBtn.png"_s, QString(),
         u"the main window's close button"_s},
        {"practical window icon missing", RemoveFile(u"system/Image/UeBtn.png"_s), Severity::Error,
         u"system/Image/UeBtn.png"_s, QString(),
         u"the ShiagariOutBtn icon of the practical test window"_s},
        {"exam title picture that does not decode",
         PutBytes(u"system/Image/ShikenImage.png"_s, "GIF89a"), Severity::Error,
         u"system/Image/ShikenImage.png"_s, QString(), u"an empty picture"_s},
        {"grade title picture missing", RemoveFile(u"system/Image/KyuTopImage.png"_s),
         Severity::Warning, u"system/Image/KyuTopImage.png"_s, QString(), u"the text instead"_s},
        {"linkage pending without its tool",
         [](const TestExamFolder& folder) {
             // The fault needs both steps, the pending flag and the missing tool. Remove asserts
             // that the file was there, so the folder must contain the tool even though this plan
             // leaves Linkage unset.
             folder.SetIni(kSystemIni, u"基本情報"_s, u"連携未実行"_s, u"1"_s);
             Remove(folder, u"system/CorrectExample/seitoureisakusei"_s);
         },
         Severity::Error, u"system/CorrectExample/seitoureisakusei"_s, QString(),
         u"waits for the correct-example tool forever"_s},
        {"setup.ini read-only",
         [](const TestExamFolder& folder) {
             QFile::setPermissions(folder.FilePath(u"system/2/setup.ini"_s),
                                   QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         },
         Severity::Error, u"system/2/setup.ini"_s, QString(), u"read-only"_s},
        {"unique key missing", SetIni(kSystemIni, kBasic, u"固有キー"_s, QString()),
         Severity::Error, kSystemIni, u"基本情報/固有キー"_s, u"missing"_s},
        {"backup name with a folder", SetIni(kSystemIni, kBasic, u"ファイル名称"_s, u"../x"_s),
         Severity::Error, kSystemIni, u"基本情報/ファイル名称"_s, u"cannot be written"_s},
        {"part already ended", SetIni(u"system/1/setup.ini"_s, kBasic, u"正常終了"_s, u"E"_s),
         Severity::Warning, u"system/1/setup.ini"_s, u"基本情報/正常終了"_s,
         u"I11試験は終了しています。"_s},
        {"examinee data left", SetIni(u"system/shiken.ini"_s, u"受験者情報"_s, u"姓"_s, u"山田"_s),
         Severity::Warning, u"system/shiken.ini"_s, u"受験者情報"_s, u"an earlier sitting"_s},
    });
}

}  // namespace
}  // namespace kd
