/*
 * Checks one part of the exam folder and reports what it finds as errors and warnings in a
 * FindingList. CheckPart tests the part's system folder first and goes no further without it;
 * otherwise it runs the checks both kinds share, then loads either the knowledge or the practical
 * setup. Both branches fill the same PartPages, so the page checks that follow need not know the
 * kind. Apart from that struct and the FindingList the checks share nothing, and a finding of one
 * does not stop the next.
 */
#include "part_check.h"

#include "common/exam_files.h"
#include "common/ini_file.h"
#include "common/integer_text.h"
#include "common/program_folder.h"
#include "ini_text.h"
#include "knowledge/question_pages.h"
#include "knowledge/question_set.h"
#include "knowledge/sample_scoring.h"
#include "knowledge/test_window_setup.h"
#include "package/answer_folder_scan.h"
#include "picture_check.h"
#include "practical/practical_setup.h"
#include "practical/viewer/viewer_settings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Quoted inside two findings of CheckPages, so that the operator reads there the very text the
// examinee would see.
const QString kNoExamFilesMessage = u"E11試験ファイルが存在しません。"_s;

// What the windows do with the display-mode keys and the page of a part.
struct PartPages {
    QString Code;
    QString Setup;  // system/<part>/setup.ini
    QList<DisplayMode> Modes;
    DisplayMode FirstMode = DisplayMode::All;  // the mode the test window starts in
    // Entry n - 1 is the number of sub-questions of question n, and the size is the number of
    // questions: {3, 0, 2} is three questions, the second without sub-questions.
    QList<int> SetumonSuList;
    int HeadingPageCount = 0;
};

// The path as a finding names it. Existence is tested through PartPagePath instead, see
// PartFileExists.
QString PartFile(const QString& code, const QString& relativePath) {
    return PartPath(code, relativePath);
}

// True for a folder of that name as well, since QFileInfo::exists does not tell files from
// folders.
bool PartFileExists(const QString& code, const QString& relativePath) {
    return QFileInfo::exists(PartPagePath(code, relativePath));
}

// An absent or empty value passes without a finding. The comparison is by exact text, so "01" or
// "true" is reported although a reader might take it for on.
void CheckFlag(const QString& setup, QStringView section, QStringView key, FindingList& findings) {
    const QString value = ReadIniString(setup, section, key);
    if (!value.isEmpty() && value != u"0"_s && value != u"1"_s) {
        findings.Warning(setup, IniKey(section, key),
                         u"\"%1\" is neither 1 nor 0 and counts as off"_s.arg(value));
    }
}

// 試験時間: all must give the part a limit; add and now are kept numbers that may be absent.
void CheckTimes(const QString& setup, FindingList& findings) {
    const QString key = IniKey(kExamTimeSection, kBaseTimeKey);
    const QString all = ReadIniString(setup, kExamTimeSection, kBaseTimeKey);
    // Parsed once, judged below in a fixed order: empty text first, so a missing key gets its own
    // message, then text that is no number, and only then the value, which must exist by that
    // point to be dereferenced.
    const std::optional<qint32> minutes = TextToInt32(all);
    if (all.isEmpty()) {
        findings.Error(setup, key,
                       u"missing: the test window gives the part 1 minute and the examinee page "
                       u"shows 0分"_s);
    } else if (!minutes) {
        findings.Error(setup, key,
                       u"\"%1\" is not a number of minutes: the test window gives the part 1 "
                       u"minute"_s.arg(all));
    } else if (*minutes <= 0) {
        findings.Error(setup, key, u"%1 minutes: the part has no time"_s.arg(*minutes));
    }
    // Both keys go through the same tests, and only a positive value gets a message of its own for
    // each. An add of "10" warns of a granted extension, a now of "10" warns of time already
    // passed, "-5" or "abc" is an error for either, and 0 or an absent key gives nothing.
    for (QStringView kept : {kExtensionTimeKey, kElapsedTimeKey}) {
        const QString text = ReadIniString(setup, kExamTimeSection, kept);
        const std::optional<qint32> value = TextToInt32(text);
        // Empty text falls through this branch with value possibly unset, which is why each later
        // branch tests value before it dereferences it.
        if (!text.isEmpty() && !value) {
            findings.Error(setup, IniKey(kExamTimeSection, kept),
                           u"\"%1\" is not a number of minutes and counts as 0"_s.arg(text));
        } else if (value && *value < 0) {
            findings.Error(setup, IniKey(kExamTimeSection, kept),
                           u"%1 minutes: a negative time"_s.arg(*value));
        } else if (value && *value > 0 && kept == kExtensionTimeKey) {
            findings.Warning(setup, IniKey(kExamTimeSection, kept),
                             u"an extension of %1 minutes is already granted: the answer "
                             u"package's name is marked as extended"_s.arg(*value));
        } else if (value && *value > 0) {
            findings.Warning(setup, IniKey(kExamTimeSection, kept),
                             u"%1 minutes of this part's test have already passed"_s.arg(*value));
        }
    }
}

// 部種名称, 試験区分 and what an earlier sitting left in the part.
void CheckBasicInfo(const QString& code, const QString& setup, FindingList& findings) {
    if (ReadPartName(code).isEmpty()) {
        findings.Error(setup, IniKey(kBasicInfoSection, kPartNameKey),
                       u"missing: the part's copy and titles have no name"_s);
    }
    const QString kind = ReadExamKind(code);
    // Anything but "1" makes the part practical, so a typing error changes the kind without a
    // message in the program. An empty value is an error here, another unknown one such as "3" a
    // warning.
    if (kind.isEmpty()) {
        findings.Error(setup, IniKey(kBasicInfoSection, kExamKindKey),
                       u"missing: the part is sat as a practical test"_s);
    } else if (kind != u"1"_s && kind != u"2"_s) {
        findings.Warning(
            setup, IniKey(kBasicInfoSection, kExamKindKey),
            u"\"%1\" is neither 1 (knowledge) nor 2 (practical): the part is sat as "
            u"a practical test, but never marks a package without answers"_s.arg(kind));
    }
    const QString end = ReadPartInfo(code, kNormalEndKey);
    if (!end.isEmpty()) {
        // The arg(end) belongs to the second text alone, because a member call binds tighter than
        // the conditional; the text for "T" has no placeholder to fill.
        findings.Warning(setup, IniKey(kBasicInfoSection, kNormalEndKey),
                         end == u"T"_s ? u"\"T\": the part is recorded as ended at its time "
                                         u"limit; its copy shows the time-over notice"_s
                                       : u"\"%1\": the part is recorded as ended; its copy shows "
                                         u"\"I11試験は終了しています。\" and ends"_s.arg(end));
    }
}

// The display modes, the page the test window starts on and every page a mode can show.
void CheckPages(const PartPages& part, FindingList& findings) {
    // The flags are checked before the list of modes, so a flag such as "yes" is named first and
    // explains the error that may follow about no mode being on.
    for (QStringView key : {kAllModeKey, kByQuestionModeKey, kBySubQuestionModeKey})
        CheckFlag(part.Setup, kBasicInfoSection, key, findings);
    if (part.Modes.isEmpty()) {
        findings.Error(part.Setup, IniKey(kBasicInfoSection, kAllModeKey),
                       u"none of 全体, 問題別, 設問別 is 1: the test window shows \"%1\" and the "
                       u"program ends"_s.arg(kNoExamFilesMessage));
        // Without a mode no page can be derived, and FirstMode is then no more than a default.
        return;
    }
    // The first page is tested apart from the others because its absence ends the program, while
    // any other missing page only spoils the question pane.
    const QString firstPage = FirstPagePath(part.FirstMode);
    if (!PartFileExists(part.Code, firstPage)) {
        findings.Error(PartFile(part.Code, firstPage), QString(),
                       u"missing: the test window starts in %1 on this page, shows \"%2\" and the "
                       u"program ends"_s.arg(DisplayModeText(part.FirstMode), kNoExamFilesMessage));
    }
    QStringList pages;
    // Leaves out the first page, which has been judged above, and pages already collected, since
    // several modes or questions may lead to the same address. Each missing page is thus reported
    // once.
    const auto add = [&pages, &firstPage](const QString& page) {
        if (page != firstPage && !pages.contains(page))
            pages.append(page);
    };
    // Describes a part that is showing its headings. With no heading pages both flags are false
    // and the loop below asks for no heading address.
    HeadingState heading;
    heading.MidashiFlg = heading.MidashiPrintFlg = part.HeadingPageCount > 0;
    heading.MaxMidashiPrintNo = part.HeadingPageCount;
    // Asks for the page of each position a mode can reach. With counts {2, 0}, a mode other than
    // BySubQuestion asks for question 1 as a whole (-1), its sub-questions 1 and 2, and question 2
    // as a whole; BySubQuestion asks for the two sub-questions only.
    for (DisplayMode mode : part.Modes) {
        if (heading.MidashiFlg && mode != DisplayMode::BySubQuestion)
            add(QuestionPageAddress(mode, heading, 1, -1).Page);
        // Question pages are asked for with a default state, so that the heading values filled in
        // above do not steer their addresses.
        const HeadingState none;
        for (int n = 1; n <= part.SetumonSuList.size(); ++n) {
            if (mode != DisplayMode::BySubQuestion)
                add(QuestionPageAddress(mode, none, n, -1).Page);
            // Questions are counted from 1 and the list from 0, hence n - 1. A question with count
            // 0 adds no sub-question page.
            for (int m = 1; m <= part.SetumonSuList[n - 1]; ++m)
                add(QuestionPageAddress(mode, none, n, m).Page);
        }
    }
    for (const QString& page : pages) {
        if (!PartFileExists(part.Code, page)) {
            findings.Error(PartFile(part.Code, page), QString(),
                           u"missing: the question pane shows the browser's error page here"_s);
        }
    }
}

// Heading pages are counted from 1 up to the first gap; those after it are never shown.
void CheckHeadingGaps(const PartPages& part, FindingList& findings) {
    const QString folder = u"html/q/midashi/"_s;
    // A part without this folder gives an empty list and so no findings.
    const QStringList entries =
        QDir(PartPagePath(part.Code, folder)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const std::optional<qint32> number = TextToInt32(entry);
        // HeadingPageCount + 1 is the gap itself, so only higher numbers are out of reach. With a
        // count of 2 and pages in folders 1, 2, 4 and 5, folders 4 and 5 are each reported, both
        // naming page 3 as missing. Folders whose name is no number are ignored.
        if (number && *number > part.HeadingPageCount + 1 &&
            PartFileExists(part.Code, folder + entry + u"/index.html"_s)) {
            findings.Warning(
                PartFile(part.Code, folder + entry + u"/index.html"_s), QString(),
                u"heading page %1 is never shown: heading page %2 is missing"_s.arg(*number).arg(
                    part.HeadingPageCount + 1));
        }
    }
}

// The sheet limits, option letters and layout are checked for every edition; the answer key only
// for the sample edition, at the end.
void CheckKnowledge(const QString& code, const QuestionSet& set, FindingList& findings) {
    const QString setup = SetupIniPath(code);
    if (const QString reason = CheckSheetLimits(set); !reason.isEmpty()) {
        findings.Error(setup, kOptionCountSection.toString(),
                       u"the answer sheet cannot hold the question set: %1"_s.arg(reason));
    }
    // The highest option count of any sub-question, since one row of letters must serve them all.
    // It stays 0 when there are no options, and then no letter can be lacking.
    int largest = 0;
    for (const QList<int>& counts : set.OptionCounts) {
        for (int count : counts)
            largest = qMax(largest, count);
    }
    const QString letters = ReadPartInfo(code, kOptionLettersKey);
    // Four letters with a sub-question of five options give "4 letters for up to 5 options". An
    // empty setting is not compared.
    if (!letters.isEmpty() && letters.size() < largest) {
        findings.Warning(setup, IniKey(kBasicInfoSection, kOptionLettersKey),
                         u"%1 letters for up to %2 options: the options after the last letter "
                         u"have no letter"_s.arg(letters.size())
                             .arg(largest));
    }
    // The setting stands in the system-wide ini file, so the finding names that file, but whether
    // it does harm depends on the part. Several parts may therefore each report it.
    if (set.Naming.Ungrouped && set.SetumonSuList.size() > 1) {
        findings.Warning(
            SystemIniPath(), IniKey(kBasicInfoSection, kUngroupedKey),
            u"the ungrouped layout lists the sub-questions of question 1 only: "
            u"questions 2 to %1 of part %2 cannot be chosen"_s.arg(set.SetumonSuList.size())
                .arg(code));
    }
    if (!IsSampleEdition())
        return;
    const QString keyFile = AnswerKeyIniPath(code);
    const QList<AnswerKeySection> key = LoadAnswerKey(code);
    // The key is compared by number of answers only, not by content: counts {3, 2} need 5 answers,
    // and a key of 4 is reported.
    int subQuestions = 0;
    for (int count : set.SetumonSuList)
        subQuestions += count;
    if (key.isEmpty()) {
        findings.Error(
            keyFile, QString(),
            u"missing or empty: the sample edition scores part %1 against nothing"_s.arg(code));
    } else if (key.size() != subQuestions) {
        findings.Warning(keyFile, QString(),
                         u"%1 answers for %2 sub-questions: the sample result pairs them "
                         u"wrongly"_s.arg(key.size())
                             .arg(subQuestions));
    }
}

void CheckItemLabel(const QString& setup, QStringView key, const QString& label,
                    FindingList& findings) {
    // An empty label passes. "図#数#" passes too, while plain "図" is reported.
    if (!label.isEmpty() && !label.contains(u"#数#"_s)) {
        findings.Warning(setup, IniKey(kBasicInfoSection, key),
                         u"has no #数#: every picture of the kind gets the same label"_s);
    }
}

// One kind of picture of the viewer: each file must be there and decode.
void CheckPictures(const QString& code, const QString& kind, const ViewerNames& names,
                   const QString& listedBy, FindingList& findings) {
    // The parameter listedBy serves only as the place named when the list is empty; problems of
    // single pictures name the picture's own file.
    const PictureList list = ReadPictureList(code, kind, names);
    if (list.FileNames.isEmpty()) {
        findings.Warning(SetupIniPath(code), listedBy,
                         u"the kind %1 is offered, but has no pictures"_s.arg(kind));
    }
    for (const QString& name : list.FileNames) {
        // The finding shows this path, and ProgramPath turns it into the one that is opened.
        const QString file = list.Folder + name;
        if (const QString problem = PictureProblem(ProgramPath(file)); !problem.isEmpty()) {
            findings.Error(file, QString(),
                           u"%1: the viewer shows no picture for %2"_s.arg(problem, kind));
        }
    }
}

void CheckPractical(const QString& code, FindingList& findings) {
    const QString setup = SetupIniPath(code);
    const ViewerNames names = ReadViewerNames(code);
    if (!names.FigureName.isEmpty()) {
        CheckPictures(code, names.FigureName, names, kFigureFilesSection.toString(), findings);
    } else {
        // Without a figure name the viewer has no kind to offer. An empty section then simply
        // means a part without figures; entries in it are work that nobody will see.
        QStringList keys;
        ReadIniSection(setup, kFigureFilesSection, keys);
        if (!keys.isEmpty()) {
            findings.Warning(setup, IniKey(kBasicInfoSection, kFigureNamesKey),
                             u"empty, but 図ファイル名称 lists figures: the viewer never offers "
                             u"them"_s);
        }
    }
    // When samples and figures share one name, the list was already checked above, and a second
    // pass would report each problem twice.
    if (!names.SampleName.isEmpty() && names.SampleName != names.FigureName)
        CheckPictures(code, names.SampleName, names, IniKey(kBasicInfoSection, kSampleNamesKey),
                      findings);
    CheckItemLabel(setup, kFigureItemNamesKey, names.FigureLabel, findings);
    CheckItemLabel(setup, kSampleItemNamesKey, names.SampleLabel, findings);

    const QString exclusions = UpdateCheckIniPath(code);
    if (!QFileInfo::exists(ProgramPath(exclusions))) {
        findings.Warning(exclusions, QString(),
                         u"missing: no file of the answer folder is excluded from the answers"_s);
        // With no list there are no entries to compare with the answer folder.
        return;
    }
    CheckIniText(exclusions, findings);
    // The trailing slash is counted in the size cut from each path below, so the message shows the
    // path relative to the folder. This relies on the excluded paths beginning with the answer
    // folder's full path.
    const QString answerFolder = AnswerFolderPath() + u'/';
    for (const QString& path : ExcludedAnswerPaths(code)) {
        // Catches an entry that names a folder as well as one that names nothing.
        if (!QFileInfo(path).isFile()) {
            findings.Warning(exclusions, kUpdateCheckSection.toString(),
                             u"names %1%2, which is no file of the answer folder"_s.arg(
                                 kAnswerFolder.toString() + u'/', path.mid(answerFolder.size())));
        }
    }
}

}  // namespace

PartKind CheckPart(int part, FindingList& findings) {
    const QString code = QString::number(part);
    PartPages pages;
    pages.Code = code;
    pages.Setup = SetupIniPath(code);
    // The only condition that ends the check early. The kind is still returned, because the caller
    // needs it for every part.
    if (!QFileInfo(ProgramPath(SystemPath(code))).isDir()) {
        findings.Error(SystemPath(code), QString(),
                       u"the folder of part %1 is missing: its copy cannot record its start, "
                       u"shows \"E11システム情報の書き込みに失敗しました。\" and ends"_s.arg(code));
        return IsKnowledgePart(code) ? PartKind::Knowledge : PartKind::Practical;
    }
    // No return here: the later checks also run without the file and report the values it lacks
    // one by one.
    if (!QFileInfo::exists(ProgramPath(pages.Setup))) {
        findings.Error(pages.Setup, QString(),
                       u"missing: the part has no name, no kind, no display mode and no time"_s);
    }
    CheckIniText(pages.Setup, findings);
    CheckBasicInfo(code, pages.Setup, findings);
    CheckTimes(pages.Setup, findings);

    // Decided once, so that the setup that is loaded and the kind that is returned cannot differ.
    const bool knowledge = IsKnowledgePart(code);
    if (knowledge) {
        const TestWindowSetup setup = LoadTestWindowSetup(code);
        pages.Modes = setup.Modes;
        // QList::first must not be called on an empty list. The substitute is never used for a
        // page, as CheckPages returns when there are no modes.
        pages.FirstMode = setup.Modes.isEmpty() ? DisplayMode::All : setup.Modes.first();
        pages.SetumonSuList = setup.Questions.SetumonSuList;
        pages.HeadingPageCount = setup.HeadingPageCount;
        CheckKnowledge(code, setup.Questions, findings);
    } else {
        const PracticalSetup setup = LoadPracticalSetup(code);
        pages.Modes = setup.Modes.Modes;
        // The practical setup names its starting mode itself, while for a knowledge part it is the
        // first mode of the list.
        pages.FirstMode = setup.Modes.Selected;
        pages.SetumonSuList = setup.SetumonSuList;
        pages.HeadingPageCount = setup.HeadingPageCount;
        CheckPractical(code, findings);
    }
    // Must follow the branches above, which fill in the modes, the question counts and the heading
    // page count.
    CheckPages(pages, findings);
    CheckHeadingGaps(pages, findings);
    return knowledge ? PartKind::Knowledge : PartKind::Practical;
}

}  // namespace kd
