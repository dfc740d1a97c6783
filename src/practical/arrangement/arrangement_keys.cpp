/*
 * Turns the enums by which the arrangement code addresses its settings into the section and key
 * texts of the ini files. The arrangement names serve two files: the settings code looks them up
 * in the setup.ini section and, for the seven state keys, again in the conditions section of
 * layout.ini, so a change to one of those names affects both. Nothing is kept here; each call
 * builds its text anew from a constant or a literal.
 */
#include "practical/arrangement/arrangement_keys.h"

#include "common/exam_files.h"

namespace kd {
using namespace Qt::StringLiterals;

QString ArrangementSection() {
    return kScreenInfoSection.toString();
}

// Reading and writing both go through this lookup, so a value is found again under the name it was
// stored by. After a change to one of the constants, values already stored under the old name are
// no longer found.
QString ArrangementKeyName(ArrangementKey key) {
    switch (key) {
        case ArrangementKey::Position:
            return kDockPositionKey.toString();
        case ArrangementKey::MondaiState:
            return kQuestionPaneStateKey.toString();
        case ArrangementKey::ShiagariState:
            return kSamplePaneStateKey.toString();
        case ArrangementKey::ShiagariPlacement:
            return kSamplePlacementKey.toString();
        case ArrangementKey::FixedFlg:
            return kFixedOpenKey.toString();
        case ArrangementKey::PreviewFlg:
            return kPreviewKey.toString();
        case ArrangementKey::WindowMode:
            return kSideBySideKey.toString();
        case ArrangementKey::MovMainWidth:
            return kMovedMainWidthKey.toString();
        case ArrangementKey::MovMainHeight:
            return kMovedMainHeightKey.toString();
        case ArrangementKey::MovSubWidth:
            return kMovedSubWidthKey.toString();
        case ArrangementKey::MovSubHeight:
            return kMovedSubHeightKey.toString();
        case ArrangementKey::PreFormWidth:
            return kUnfoldedFormWidthKey.toString();
        case ArrangementKey::PreFormHeight:
            return kUnfoldedFormHeightKey.toString();
        case ArrangementKey::PreMainWidth:
            return kUnfoldedMainWidthKey.toString();
        case ArrangementKey::PreMainHeight:
            return kUnfoldedMainHeightKey.toString();
        case ArrangementKey::PreSubWidth:
            return kUnfoldedSubWidthKey.toString();
        case ArrangementKey::PreSubHeight:
            return kUnfoldedSubHeightKey.toString();
        case ArrangementKey::SepSubLeft:
            return kDetachedSubLeftKey.toString();
        case ArrangementKey::SepSubTop:
            return kDetachedSubTopKey.toString();
        case ArrangementKey::SepSubWidth:
            return kDetachedSubWidthKey.toString();
        case ArrangementKey::SepSubHeight:
            return kDetachedSubHeightKey.toString();
    }
    // The switch has no default, so a compiler that checks enum switches can point out a key added
    // without a name. Only a value outside the enum gets here, and it yields an empty name.
    return {};
}

QString LayoutSizeSection() {
    return kLayoutSizeSection.toString();
}

QString LayoutConditionSection() {
    return kLayoutConditionSection.toString();
}

// Of these eighteen names LayoutSizesFromTexts asks for twelve; the four Title keys, MainLeft and
// MainTop are not among them. The literals are the stored names themselves: renaming an enumerator
// leaves saved layouts readable, while changing a literal makes that size in an existing file read
// as 0.
QString LayoutKeyName(LayoutKey key) {
    switch (key) {
        case LayoutKey::SelfLeft:
            return u"SelfLeft"_s;
        case LayoutKey::SelfTop:
            return u"SelfTop"_s;
        case LayoutKey::SelfWidth:
            return u"SelfWidth"_s;
        case LayoutKey::SelfHeight:
            return u"SelfHeight"_s;
        case LayoutKey::TitleLeft:
            return u"TitleLeft"_s;
        case LayoutKey::TitleTop:
            return u"TitleTop"_s;
        case LayoutKey::TitleWidth:
            return u"TitleWidth"_s;
        case LayoutKey::TitleHeight:
            return u"TitleHeight"_s;
        case LayoutKey::MainLeft:
            return u"MainLeft"_s;
        case LayoutKey::MainTop:
            return u"MainTop"_s;
        case LayoutKey::MainWidth:
            return u"MainWidth"_s;
        case LayoutKey::MainHeight:
            return u"MainHeight"_s;
        case LayoutKey::SubLeft:
            return u"SubLeft"_s;
        case LayoutKey::SubTop:
            return u"SubTop"_s;
        case LayoutKey::SubWidth:
            return u"SubWidth"_s;
        case LayoutKey::SubHeight:
            return u"SubHeight"_s;
        case LayoutKey::ZSWidth:
            return u"ZSWidth"_s;
        case LayoutKey::ZSHeight:
            return u"ZSHeight"_s;
    }
    return {};
}

}  // namespace kd
