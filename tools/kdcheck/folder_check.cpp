/*
 * Checks an exam folder by reading its settings, program copies, parts, pictures and write
 * permissions and adding findings to one list. CheckExamFolder first sets the shared program
 * folder, which the paths and settings readers used here resolve against, so the other functions
 * rely on that call. It then takes the part count from system.ini and passes it to the later
 * checks that go part by part. The kinds of the parts decide which settings and screen pictures
 * are looked at. A problem does not stop the run, except that a missing system folder ends it.
 */
#include "folder_check.h"

#include "common/exam_files.h"
#include "common/ini_file.h"
#include "common/integer_text.h"
#include "common/program_folder.h"
#include "common/time_source.h"
#include "flow/examinee_info.h"
#include "flow/part_status.h"
#include "ini_text.h"
#include "package/answer_folder_scan.h"
#include "package/answer_package.h"
#include "package/answer_package_names.h"
#include "part_check.h"
#include "picture_check.h"
#include "platform/office_binding.h"
#include "platform/program_launcher.h"
#include "platform/write_access.h"
#include "screen_images.h"

#include <QDir>
#include <QFileInfo>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// More than 8 parts would leave no digit for the answer-file creation copy: its number must be
// above the part count, and a copy's number is the one digit between its brackets. With 8 parts
// that copy is number 9.
constexpr int kMaxPartCount = 8;

QString SystemKey(QStringView key) {
    return IniKey(kBasicInfoSection, key);
}

// A program copy, or a file the program starts: a real executable file.
void CheckExecutable(const QString& relativePath, const QString& role, FindingList& findings) {
    // The link test comes first because QFileInfo follows links in the other tests: a link to a
    // good executable would pass them, and a dangling one would be reported as missing.
    const QFileInfo info(ProgramPath(relativePath));
    if (info.isSymLink()) {
        findings.Error(relativePath, QString(),
                       u"a symbolic link: %1 must be a real file"_s.arg(role));
    } else if (!info.exists()) {
        findings.Error(relativePath, QString(), u"missing: %1"_s.arg(role));
    } else if (!info.isFile()) {
        findings.Error(relativePath, QString(), u"not a file: %1"_s.arg(role));
    } else if (!info.isExecutable()) {
        findings.Error(relativePath, QString(), u"not executable: %1"_s.arg(role));
    }
}

// 部数: the copies take their part from one digit of their name.
int CheckPartCount(FindingList& findings) {
    const QString text = ReadSystemInfo(kPartCountKey);
    const std::optional<qint32> count = TextToInt32(text);
    // Empty text is tested before the failed conversion so that a missing setting and a wrong one
    // get their own messages.
    if (text.isEmpty()) {
        findings.Error(SystemIniPath(), SystemKey(kPartCountKey),
                       u"missing: every copy runs as the answer-file creation copy, without a "
                       u"test"_s);
    } else if (!count) {
        findings.Error(SystemIniPath(), SystemKey(kPartCountKey),
                       u"\"%1\" is not a number: every copy runs as the answer-file creation "
                       u"copy, without a test"_s.arg(text));
    } else if (*count < 1 || *count > kMaxPartCount) {
        findings.Error(SystemIniPath(), SystemKey(kPartCountKey),
                       u"%1 parts: an exam has 1 to %2"_s.arg(*count).arg(kMaxPartCount));
    }
    // An unusable count becomes 0, so the callers' loops from part 1 up to the count do not run.
    // "3" gives 3, while "0" and "9" are out of range and give 0.
    return count && *count >= 1 && *count <= kMaxPartCount ? *count : 0;
}

void CheckSystemFlags(FindingList& findings) {
    for (QStringView key :
         {kSampleEditionKey, kUngroupedKey, kTimeControlKey, kVersionShownKey, kPatternShownKey}) {
        // An empty value passes without a finding. Anything else must be exactly 1 or 0, so "true"
        // draws the warning.
        const QString value = ReadSystemInfo(key);
        if (!value.isEmpty() && value != u"0"_s && value != u"1"_s) {
            findings.Warning(SystemIniPath(), SystemKey(key),
                             u"\"%1\" is neither 1 nor 0 and counts as off"_s.arg(value));
        }
    }
    // This setting has a third valid value, E, so it is tested apart from the flags above.
    const QString linkage = ReadSystemInfo(kLinkagePendingKey);
    if (!linkage.isEmpty() && linkage != u"0"_s && linkage != u"1"_s && linkage != u"E"_s) {
        findings.Warning(SystemIniPath(), SystemKey(kLinkagePendingKey),
                         u"\"%1\" is none of 1, E and 0: the linkage does not run"_s.arg(linkage));
    }
    // The name is needed just when its flag is exactly "1"; with the flag off, an empty name is no
    // finding.
    const auto shownNeedsText = [&findings](QStringView shown, QStringView name) {
        if (ReadSystemInfo(shown) == u"1"_s && ReadSystemInfo(name).isEmpty()) {
            findings.Warning(SystemIniPath(), SystemKey(name),
                             u"empty although %1 is 1: nothing is shown"_s.arg(shown));
        }
    };
    shownNeedsText(kVersionShownKey, kVersionNameKey);
    shownNeedsText(kPatternShownKey, kPatternNameKey);
}

// The texts the screens show; an empty one shows as nothing.
void CheckSystemTexts(FindingList& findings) {
    for (QStringView key : {kExamNameKey, kGradeNameKey, kCommitteeNameKey, kBookletNameKey}) {
        if (ReadSystemInfo(key).isEmpty())
            findings.Warning(SystemIniPath(), SystemKey(key), u"empty: the screens show nothing"_s);
    }
    // An empty exam code is passed over here, since CheckPackageCodes reports it as an error.
    const QString examCode = ReadSystemInfo(kExamCodeKey);
    if (!examCode.isEmpty() && examCode != u"EL"_s && examCode != u"WD"_s && examCode != u"PP"_s &&
        examCode != u"AD"_s) {
        findings.Warning(SystemIniPath(), SystemKey(kExamCodeKey),
                         u"\"%1\" is none of EL, WD, PP, AD: the test windows' titles show 試験名 "
                         u"instead of the application"_s.arg(examCode));
    }
}

// The codes that name the answer package and the backup.
void CheckPackageCodes(FindingList& findings) {
    for (QStringView key : {kExamCodeKey, kGradeCodeKey, kVersionKey, kOsKey, kPatternKey,
                            kUniqueKeyKey, kBackupNameKey}) {
        const QString value = ReadSystemInfo(key);
        // Emptiness is tested on the bare value, before the underscore is put in front of it;
        // afterwards an empty code would look like the name "_".
        if (value.isEmpty()) {
            findings.Error(SystemIniPath(), SystemKey(key),
                           u"missing: a field of the answer package's or the backup's name stays "
                           u"empty"_s);
        } else if (!IsPlainFileName(u"_"_s + value)) {
            // A code stands between other text of the names, where only a folder separator or a
            // control character keeps a name from being a plain file name.
            findings.Error(SystemIniPath(), SystemKey(key),
                           u"holds a folder separator or a control character: the answer "
                           u"package or the backup cannot be written"_s);
        }
    }
}

void CheckBirthYear(FindingList& findings) {
    const QString key = IniKey(kBirthDateSection, kFirstBirthYearKey);
    // FirstBirthYear throws when the setting is no year, so the catch reads the raw text again for
    // its message. A readable year can still fail: with 2031 set in the year 2030, the range from
    // the first to the current year holds nothing.
    try {
        const int first = FirstBirthYear();
        const int current = Now().date().year();
        if (YearChoices(first, current).Values.isEmpty()) {
            findings.Error(SystemIniPath(), key,
                           u"%1 lies after this year: the birth-year list is empty and no "
                           u"candidate can go on"_s.arg(first));
        }
    } catch (const Error&) {
        findings.Error(SystemIniPath(), key,
                       u"\"%1\" is not a year: the examinee page fails with an error"_s.arg(
                           ReadIniString(SystemIniPath(), kBirthDateSection, kFirstBirthYearKey)));
    }
}

// Called when some part is sat as a practical test. The window class and the version setting are
// read again by CheckExam and handed to the PC checks, so an empty value reported here reaches
// those as well.
void CheckOfficeSettings(FindingList& findings) {
    const QString app = ReadSystemInfo(kOfficeApplicationKey);
    if (!OfficeKindOfApp(app)) {
        findings.Error(SystemIniPath(), SystemKey(kOfficeApplicationKey),
                       u"\"%1\" is none of Excel.Application, Word.Application, "
                       u"PowerPoint.Application, Access.Application: no office application can "
                       u"be reached"_s.arg(app));
    }
    if (ReadSystemInfo(kOfficeWindowClassKey).isEmpty()) {
        findings.Error(SystemIniPath(), SystemKey(kOfficeWindowClassKey),
                       u"missing: the office window is never found, placed or checked"_s);
    }
    if (ReadSystemInfo(kOfficeVersionCheckKey).isEmpty()) {
        findings.Error(SystemIniPath(), SystemKey(kOfficeVersionCheckKey),
                       u"missing: every office version fails the check and is shut down"_s);
    }
}

void CheckLinkage(FindingList& findings) {
    // Without a pending linkage the tool is not needed, so neither its absence nor an unwritable
    // folder is a finding here.
    if (!LinkagePending())
        return;
    CheckExecutable(CorrectExampleToolPath(),
                    u"the linkage waits for the correct-example tool "
                    u"forever"_s,
                    findings);
    // Each folder is tested for itself, since write access to one says nothing about the other.
    // Unlike RequireWritable, this looks at Writable alone and does not ask whether the folder
    // exists.
    for (const QString& folder : {SystemPath(u"CorrectExample"), kSystemFolder.toString()}) {
        if (!ReadPathAccess(ProgramPath(folder)).Writable) {
            findings.Error(folder, QString(),
                           u"the linkage writes its status here, but this account cannot"_s);
        }
    }
}

// The copy of each part, the answer-file creation copy, and copies under an old part name.
void CheckProgramCopies(int partCount, FindingList& findings) {
    // The file names the copies should have by their part names; the second loop uses the list to
    // tell a current copy from one left under an old name.
    QStringList expected;
    for (int part = 1; part <= partCount; ++part) {
        // A part without a name is reported with its setup.ini.
        if (ReadPartName(QString::number(part)).isEmpty())
            continue;
        const QString path = PartExecutablePath(part);
        if (path.isEmpty()) {
            findings.Error(SetupIniPath(QString::number(part)),
                           IniKey(kBasicInfoSection, kPartNameKey),
                           u"holds a folder separator: the copy of the part cannot be named"_s);
            continue;
        }
        const QString name = QFileInfo(path).fileName();
        expected.append(name);
        CheckExecutable(name,
                        u"the copy of part %1, started by the copy of the part before"_s.arg(part),
                        findings);
    }
    // QDir::System makes dangling symbolic links show up in the list, so that CheckExecutable can
    // report them; subfolders are left out.
    const QStringList entries =
        QDir(ProgramFolder()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    bool answerFileCopy = false;
    for (const QString& copy : entries) {
        // A copy takes its part from the digit of "[<digit>]".
        const std::optional<qint32> number = TextToInt32(copy.mid(1, 1));
        // The bracket must follow one digit directly: "[2]name" goes on with number 2, "[12]name"
        // is skipped because its third character is 2 and not a bracket, and "[a]name" is skipped
        // because a is no number.
        if (!copy.startsWith(u'[') || copy.mid(2, 1) != u"]"_s || !number)
            continue;
        // With 3 parts, "[4]name" is taken as the creation copy and "[2]name" as the copy of a
        // part. Expected copies were tested in the first loop and need nothing more here. With a
        // count of 0, a copy numbered 1 or higher lands in this branch.
        if (*number > partCount) {
            answerFileCopy = true;
            CheckExecutable(copy, u"the answer-file creation copy"_s, findings);
        } else if (!expected.contains(copy)) {
            findings.Warning(copy, QString(),
                             u"a copy of part %1 under another name than its 部種名称: it is "
                             u"never started"_s.arg(*number));
        }
    }
    // A count of 0 means that the number of parts is not known, so the missing copy could not be
    // named and nothing is reported.
    if (!answerFileCopy && partCount > 0) {
        findings.Error(u"[%1]答案ファイル作成"_s.arg(partCount + 1) + ExecutableSuffix(), QString(),
                       u"no answer-file creation copy (a copy whose number is above 部数): a "
                       u"package that failed cannot be written later"_s);
    }
}

void CheckTitleImages(FindingList& findings) {
    const struct {
        TitleImageKind Kind;
        QStringView Key;
    } titles[] = {{TitleImageKind::Exam, kExamImageExtensionKey},
                  {TitleImageKind::Maker, kMakerImageExtensionKey},
                  {TitleImageKind::Grade, kGradeTopImageExtensionKey},
                  {TitleImageKind::GradeInfo, kGradeInfoImageExtensionKey}};
    for (const auto& title : titles) {
        const QString path = TitleImagePath(title.Kind);
        // A title without an image path has no picture to test, which is no finding.
        if (path.isEmpty())
            continue;
        // The program folder ends in a slash, so cutting off its length leaves the path relative
        // to the exam folder, which is how findings name files. With "/exam/" as the folder,
        // "/exam/system/a.png" becomes "system/a.png".
        const QString file = path.mid(ProgramFolder().size());
        const QString problem = PictureProblem(path);
        // This compares with the exact text PictureProblem returns, so a change of that wording
        // would turn the warning into the error below. A missing title picture is milder because
        // the screens have a text to show instead.
        if (problem == u"missing"_s) {
            findings.Warning(
                file, QString(),
                u"missing although %1 is set: the screens show the text instead"_s.arg(title.Key));
        } else if (!problem.isEmpty()) {
            findings.Error(file, QString(), problem + u": the screens show an empty picture"_s);
        }
    }
}

void CheckScreenImages(bool knowledge, bool practical, FindingList& findings) {
    // Unlike the title images, these have no text to take their place, so a missing picture is an
    // error just like an unreadable one.
    for (const ScreenImage& image : ScreenImages(knowledge, practical)) {
        const QString file = ImagePath(image.File);
        if (const QString problem = PictureProblem(ProgramPath(file)); !problem.isEmpty())
            findings.Error(file, QString(), problem + u": "_s + image.UsedBy + u" shows nothing"_s);
    }
}

void RequireWritable(const QString& relativePath, const QString& what, FindingList& findings) {
    const PathAccess access = ReadPathAccess(ProgramPath(relativePath));
    // A path that does not exist passes, as a log may not have been created yet. An empty
    // relativePath means the exam folder itself, which the finding calls ".".
    if (access.Exists && !access.Writable) {
        findings.Error(relativePath.isEmpty() ? u"."_s : relativePath, QString(),
                       u"this account cannot write here: %1"_s.arg(what));
    }
}

// INI files are replaced through their folder and only while not marked read-only; logs are
// appended to in place.
void CheckWritable(int partCount, FindingList& findings) {
    RequireWritable(kSystemFolder.toString(),
                    u"the examinee data, the logs and the archives' temporaries go here"_s,
                    findings);
    for (const QString& log : {SystemPath(kOperationLogFile), SystemPath(kErrorLogFile)})
        RequireWritable(log, u"the program appends to this log"_s, findings);
    // Looks at the read-only mark and not at Writable: a file that is replaced through its folder
    // needs write access to the folder, which RequireWritable tests.
    const auto requireIniMode = [&findings](const QString& ini) {
        const PathAccess access = ReadPathAccess(ProgramPath(ini));
        if (access.Exists && access.ReadOnly)
            findings.Error(ini, QString(), u"read-only: the program's writes to it fail"_s);
    };
    requireIniMode(ShikenIniPath());
    // While no linkage is pending, a read-only mark on system.ini is accepted.
    if (LinkagePending())
        requireIniMode(SystemIniPath());
    for (int part = 1; part <= partCount; ++part) {
        const QString code = QString::number(part);
        RequireWritable(SystemPath(code), u"the part's state, log and answers are written here"_s,
                        findings);
        RequireWritable(PartPath(code, kOperationLogFile), u"the program appends to this log"_s,
                        findings);
        requireIniMode(SetupIniPath(code));
    }
    const QString answers = kAnswerFolder.toString();
    if (QFileInfo::exists(ProgramPath(answers))) {
        RequireWritable(answers, u"the candidate saves the answer files here"_s, findings);
    } else {
        RequireWritable(QString(), u"the practical test creates the answer folder here"_s,
                        findings);
    }
    const QString parent = ParentFolderPath();
    // This folder lies above the program folder, so its path is used as it is, without
    // ProgramPath.
    if (!ReadPathAccess(parent).Writable) {
        findings.Error(parent, QString(),
                       u"this account cannot write the folder above the exam folder: the answer "
                       u"package and the backup cannot be written"_s);
    }
}

// What an earlier sitting leaves behind.
void CheckLeftovers(int partCount, FindingList& findings) {
    // One of the two fields is enough to count as a candidate's data. The findings of this
    // function are warnings, so leftovers alone keep the exit code at 0.
    if (!ReadExamineeInfo(kVenueCodeKey).isEmpty() || !ReadExamineeInfo(kSurnameKey).isEmpty()) {
        findings.Warning(ShikenIniPath(), kExamineeSection.toString(),
                         u"holds a candidate's data from an earlier sitting"_s);
    }
    if (!ReadExamDate().isEmpty()) {
        findings.Warning(ShikenIniPath(), IniKey(kExamInfoSection, kExamDateKey),
                         u"an exam date is recorded: the package is named after that day, and "
                         u"files not saved since are no answers"_s);
    }
    for (int part = 1; part <= partCount; ++part) {
        const QString sheet = AnswerSheetPath(QString::number(part));
        if (QFileInfo::exists(ProgramPath(sheet)))
            findings.Warning(sheet, QString(), u"answers of an earlier sitting"_s);
    }
}

}  // namespace

ExamNeeds CheckExamFolder(const QString& examFolder, FindingList& findings) {
    // Has to come first, because the paths and settings below resolve against this folder. The
    // setting outlives the call, and CheckExam reads system.ini through it afterwards.
    // absolutePath() drops a trailing slash, so "/srv/exam" and "/srv/exam/" both end up as
    // "/srv/exam/".
    SetProgramFolder(QDir(examFolder).absolutePath() + u'/');
    ExamNeeds needs;
    // Going on without a system folder would bury this one cause under follow-up errors. Practical
    // is still false in the returned value, so the PC checks are then told of no practical test.
    if (!QFileInfo(ProgramPath(kSystemFolder.toString())).isDir()) {
        findings.Error(kSystemFolder.toString(), QString(), u"missing: this is no exam folder"_s);
        return needs;
    }
    const QString systemIni = SystemIniPath();
    // A missing system.ini is reported here because CheckIniText passes over a file it cannot
    // open. The run goes on, and the checks below can add their own findings.
    if (!QFileInfo::exists(ProgramPath(systemIni))) {
        findings.Error(systemIni, QString(), u"missing: the exam has no parts and no settings"_s);
    }
    CheckIniText(systemIni, findings);
    // These two files may be absent without a finding.
    for (const QString& ini : {ShikenIniPath(), CorrectExampleIniPath()})
        CheckIniText(ini, findings);
    const int partCount = CheckPartCount(findings);
    CheckSystemFlags(findings);
    CheckSystemTexts(findings);
    CheckPackageCodes(findings);
    CheckBirthYear(findings);
    CheckProgramCopies(partCount, findings);

    bool knowledge = false;
    for (int part = 1; part <= partCount; ++part) {
        // Any kind other than Knowledge counts as practical. Different parts can set both flags,
        // and a part count of 0 leaves both false.
        if (CheckPart(part, findings) == PartKind::Knowledge)
            knowledge = true;
        else
            needs.Practical = true;
        if (IsSampleEdition())
            CheckIniText(AnswerKeyIniPath(QString::number(part)), findings);
    }
    // Has to follow the part loop, which sets needs.Practical.
    if (needs.Practical)
        CheckOfficeSettings(findings);
    CheckLinkage(findings);
    CheckTitleImages(findings);
    CheckScreenImages(knowledge, needs.Practical, findings);
    CheckWritable(partCount, findings);
    CheckLeftovers(partCount, findings);
    return needs;
}

}  // namespace kd
