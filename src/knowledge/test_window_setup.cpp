/*
 * Reads the package data for the window in one call, so the caller can judge modes and first page
 * together, and words the question list's caption.
 */
#include "knowledge/test_window_setup.h"

#include "common/exam_files.h"

#include <QFileInfo>

namespace kd {
using namespace Qt::StringLiterals;

TestWindowSetup LoadTestWindowSetup(const QString& buKbn) {
    TestWindowSetup setup;
    setup.Questions = LoadQuestionSet(buKbn);
    setup.PartName = ReadPartName(buKbn);
    setup.Title = ReadTitleSettings(setup.PartName);
    // Only the exact text "1" enables a mode.
    const auto enabled = [&buKbn](QStringView key) { return ReadPartInfo(buKbn, key) == u"1"; };
    setup.Modes = EnabledDisplayModes(enabled(kAllModeKey), enabled(kByQuestionModeKey),
                                      enabled(kBySubQuestionModeKey));
    // The empty check must come first, as first() needs an element.
    setup.FirstPageExists =
        !setup.Modes.isEmpty() &&
        QFileInfo::exists(PartPagePath(buKbn, FirstPagePath(setup.Modes.first())));
    setup.HeadingPageCount = CountHeadingPages(buKbn);
    setup.HasNotes = HasNotesPages(buKbn);
    return setup;
}

QString QuestionListCaption(const QString& subQuestionPrefix, bool grouped) {
    // Without a prefix, grouped gives 問題選択; the prefix 小問 gives 小問選択.
    const QString prefix =
        subQuestionPrefix.isEmpty() ? (grouped ? u"問題"_s : u"設問"_s) : subQuestionPrefix;
    return prefix + u"選択"_s;
}

}  // namespace kd
