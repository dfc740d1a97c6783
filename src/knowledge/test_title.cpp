/*
 * Builds the title text of a test from the system settings, and the application title of a part.
 * ReadTitleSettings gathers the stored values and turns the two display switches into booleans;
 * TestTitleText joins them without reading any setting itself.
 */
#include "knowledge/test_title.h"

#include "common/exam_files.h"
#include "flow/examinee_info.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr QStringView kShown = u"1";

// The exam codes that name the office application of the test.
QString TestName(const QString& examCode, const QString& examName) {
    if (examCode == u"EL")
        return u"Excel試験"_s;
    if (examCode == u"AD")
        return u"Access試験"_s;
    if (examCode == u"WD")
        return u"Word試験"_s;
    if (examCode == u"PP")
        return u"PowerPoint試験"_s;
    // Codes other than the four above use the configured name.
    return examName;
}

}  // namespace

TitleSettings ReadTitleSettings(const QString& partName) {
    TitleSettings title;
    title.ExamCode = ReadSystemInfo(kExamCodeKey);
    title.ExamName = ReadSystemInfo(kExamNameKey);
    title.VersionName = ReadSystemInfo(kVersionNameKey);
    title.VersionShown = ReadSystemInfo(kVersionShownKey) == kShown;
    title.PatternName = ReadSystemInfo(kPatternNameKey);
    title.PatternShown = ReadSystemInfo(kPatternShownKey) == kShown;
    title.GradeName = ReadSystemInfo(kGradeNameKey);
    title.PartName = partName;
    return title;
}

QString TestTitleText(const TitleSettings& settings) {
    // VersionText takes the switches as setting text, so each boolean goes back to "1" or an empty
    // string.
    const QString shown = kShown.toString();
    const QString version =
        VersionText(settings.VersionShown ? shown : QString(), settings.VersionName,
                    settings.PatternShown ? shown : QString(), settings.PatternName);
    // The version follows the part name directly, while the pieces before it are separated by one
    // blank.
    return TestName(settings.ExamCode, settings.ExamName) + u' ' + settings.GradeName + u' ' +
           settings.PartName + version;
}

QString ApplicationTitleText(const QString& buKbn, const QString& partName) {
    return u'[' + buKbn + u']' + partName;
}

}  // namespace kd
