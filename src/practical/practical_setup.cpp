/*
 * Gathers the part's settings and page counts into one value, so that the window reads the exam
 * package in a single call. The display modes are settled first, because the check for the first
 * page depends on the selected one.
 */
#include "practical/practical_setup.h"

#include "common/exam_files.h"
#include "knowledge/question_set.h"

#include <QFileInfo>

namespace kd {
using namespace Qt::StringLiterals;

PracticalSetup LoadPracticalSetup(const QString& buKbn) {
    PracticalSetup setup;
    setup.PartName = ReadPartName(buKbn);
    setup.Title = ReadTitleSettings(u"実技試験"_s);
    // Only the exact text "1" enables a mode.
    const auto enabled = [&buKbn](QStringView key) { return ReadPartInfo(buKbn, key) == u"1"; };
    setup.Modes = PracticalDisplayModes(enabled(kAllModeKey), enabled(kByQuestionModeKey),
                                        enabled(kBySubQuestionModeKey));
    // Without any mode Selected is still All, so the list is tested before a path is built from
    // it.
    setup.FirstPageExists =
        !setup.Modes.Modes.isEmpty() &&
        QFileInfo::exists(PartPagePath(buKbn, FirstPagePath(setup.Modes.Selected)));
    setup.HeadingPageCount = CountHeadingPages(buKbn);
    setup.SetumonSuList = DiscoverSubQuestionCounts(buKbn);
    setup.SampleCaption = SampleCaption(ReadPartInfo(buKbn, kSampleButtonNameKey));
    return setup;
}

QString SampleCaption(const QString& sampleButtonName) {
    return sampleButtonName.isEmpty() ? u"図・仕上り見本"_s : sampleButtonName;
}

}  // namespace kd
