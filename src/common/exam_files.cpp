/*
 * Maps the exam's settings and files to paths and typed values, so that callers need neither
 * section names nor folder layout. Path functions build on SystemPath, and those for one part go
 * through PartPath with buKbn as the folder name. The readers fetch text from the INI files on
 * every call and keep no copy, so a value written by one dialog is seen by the next read. Numbers
 * pass through IniInteger with a fallback, and flags are compared with kFlagOn.
 */
#include "common/exam_files.h"

#include "common/ini_file.h"
#include "common/integer_text.h"
#include "common/program_folder.h"
#include "platform/program_launcher.h"

#include <QFileInfo>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// A flag is on only when its text is exactly this; a missing, empty or different value counts as
// off.
constexpr QStringView kFlagOn = u"1";

int ReadExamTime(const QString& buKbn, QStringView key, int fallback) {
    return IniInteger(ReadIniString(SetupIniPath(buKbn), kExamTimeSection, key), fallback);
}

}  // namespace

// The result has not gone through ProgramPath; TitleImagePath and HasNotesPages add that step
// themselves.
QString SystemPath(QStringView path) {
    return kSystemFolder.toString() + u'/' + path.toString();
}

QString PartPath(const QString& buKbn, QStringView path) {
    // With buKbn "1" the file lies in the subfolder 1 of the system folder.
    return SystemPath(buKbn + u'/' + path.toString());
}

QString SystemIniPath() {
    return SystemPath(kSystemIniFile);
}

QString ShikenIniPath() {
    return SystemPath(kShikenIniFile);
}

QString SetupIniPath(const QString& buKbn) {
    return PartPath(buKbn, kSetupIniFile);
}

QString UpdateCheckIniPath(const QString& buKbn) {
    return PartPath(buKbn, kUpdateCheckIniFile);
}

QString LayoutIniPath(const QString& buKbn) {
    return PartPath(buKbn, kLayoutIniFile);
}

QString AnswerSheetPath(const QString& buKbn) {
    return PartPath(buKbn, kAnswerSheetFile);
}

QString AnswerKeyIniPath(const QString& buKbn) {
    // Unlike the part's other files, this one lies directly in the system folder and carries buKbn
    // in its name: "1" gives seito[1].ini.
    return SystemPath(u"seito["_s + buKbn + u"].ini"_s);
}

QString ImagePath(QStringView fileName) {
    return SystemPath(u"Image/"_s + fileName.toString());
}

QString CorrectExampleToolPath() {
    // The suffix is supplied by the platform layer, so the name here must stay without an
    // extension.
    return SystemPath(u"CorrectExample/seitoureisakusei"_s + ExecutableSuffix());
}

QString CorrectExampleIniPath() {
    return SystemPath(u"CorrectExample/"_s + kSystemIniFile.toString());
}

QString TemporaryPackagePath() {
    return SystemPath(u"temp.zip");
}

QString TemporaryBackupPath() {
    return SystemPath(u"bk_temp.zip");
}

QString NotesPagePartPath(int indexNo) {
    // Relative to the part's folder, so it has to go through PartPath; indexNo 1 gives
    // html/c/index1.html.
    return u"html/c/index%1.html"_s.arg(indexNo);
}

QString TitleImagePath(TitleImageKind kind) {
    QString baseName;
    QStringView extensionKey;
    switch (kind) {
        case TitleImageKind::Exam:
            baseName = u"ShikenImage"_s;
            extensionKey = kExamImageExtensionKey;
            break;
        case TitleImageKind::Maker:
            baseName = u"MakerImage"_s;
            extensionKey = kMakerImageExtensionKey;
            break;
        case TitleImageKind::Grade:
            baseName = u"KyuTopImage"_s;
            extensionKey = kGradeTopImageExtensionKey;
            break;
        case TitleImageKind::GradeInfo:
            baseName = u"KyuInfoImage"_s;
            extensionKey = kGradeInfoImageExtensionKey;
            break;
    }
    const QString extension = ReadSystemInfo(extensionKey);
    // An empty result tells the caller that no image is configured. Whether a configured file
    // exists is not checked here.
    if (extension.isEmpty())
        return QString();
    return ProgramPath(ImagePath(baseName + extension));
}

int IniInteger(const QString& text, int fallback) {
    // The fallback replaces only text that does not convert to a 32-bit integer; a stored 0 stays
    // 0.
    return TextToInt32(text).value_or(fallback);
}

QString ReadSystemInfo(QStringView key) {
    return ReadIniString(SystemIniPath(), kBasicInfoSection, key);
}

QString ReadPartInfo(const QString& buKbn, QStringView key) {
    return ReadIniString(SetupIniPath(buKbn), kBasicInfoSection, key);
}

void WritePartInfo(const QString& buKbn, QStringView key, bool raising, const QString& value) {
    WriteIniString(SetupIniPath(buKbn), kBasicInfoSection, key, raising, value);
}

QString ReadExamineeInfo(QStringView key) {
    return ReadIniString(ShikenIniPath(), kExamineeSection, key);
}

int ReadPartCount() {
    // A missing or unreadable count becomes 0, so a loop over the parts simply does not run.
    return IniInteger(ReadSystemInfo(kPartCountKey), 0);
}

QString ReadPartName(const QString& buKbn) {
    return ReadPartInfo(buKbn, kPartNameKey);
}

QString ReadExamKind(const QString& buKbn) {
    return ReadPartInfo(buKbn, kExamKindKey);
}

bool IsKnowledgePart(const QString& buKbn) {
    return ReadExamKind(buKbn) == kFlagOn;
}

bool IsSampleEdition() {
    return ReadSystemInfo(kSampleEditionKey) == kFlagOn;
}

bool TimeControlOn() {
    return ReadSystemInfo(kTimeControlKey) == kFlagOn;
}

bool LinkagePending() {
    return ReadSystemInfo(kLinkagePendingKey) == kFlagOn;
}

bool HasNotesPages(const QString& buKbn) {
    // The first page stands for the whole set; the others are not looked for.
    return QFileInfo::exists(ProgramPath(PartPath(buKbn, NotesPagePartPath(1))));
}

int ReadBaseTime(const QString& buKbn, int fallback) {
    // The caller chooses what a missing base time means; TfrmKDTP0200 passes 0, which allows no
    // extension.
    return ReadExamTime(buKbn, kBaseTimeKey, fallback);
}

int ReadExtensionTime(const QString& buKbn) {
    // A missing entry reads as 0, the same value that stands for no extension in
    // ExtensionDoneText.
    return ReadExamTime(buKbn, kExtensionTimeKey, 0);
}

int ReadElapsedTime(const QString& buKbn) {
    return ReadExamTime(buKbn, kElapsedTimeKey, 0);
}

void WriteElapsedTime(const QString& buKbn, int minutes) {
    // Passes raising as false, where WriteExtensionTime passes true, so callers must not count on
    // an exception when the minutes could not be stored.
    WriteIniString(SetupIniPath(buKbn), kExamTimeSection, kElapsedTimeKey, false,
                   QString::number(minutes));
}

void WriteExtensionTime(const QString& buKbn, int minutes) {
    // Raising is on because TfrmKDTP0200::Set relies on catching IniWriteError to keep its dialog
    // open. Turning it off would let the dialog close as if the extension had been stored.
    WriteIniString(SetupIniPath(buKbn), kExamTimeSection, kExtensionTimeKey, true,
                   QString::number(minutes));
}

QString ReadExamDate() {
    return ReadIniString(ShikenIniPath(), kExamInfoSection, kExamDateKey);
}

QString ReadExamStartTime() {
    return ReadIniString(ShikenIniPath(), kExamInfoSection, kExamStartTimeKey);
}

void RecordExamDate(const QDateTime& now) {
    // The first recorded date wins: later calls leave both the date and the start time alone, so
    // restarting the program does not move the start of the exam.
    if (!ReadExamDate().isEmpty())
        return;
    // Both entries come from the same now, so they cannot disagree around midnight.
    WriteIniString(ShikenIniPath(), kExamInfoSection, kExamDateKey, false,
                   now.toString(u"yyyyMMdd"_s));
    WriteIniString(ShikenIniPath(), kExamInfoSection, kExamStartTimeKey, false,
                   now.toString(u"yyyy/MM/dd HH:mm:ss"_s));
}

}  // namespace kd
