/*
 * Decides the stage flow as plain functions of the conditions and the current stage, without
 * touching a window. FirstStage picks the opening stage, and FirstPages turns its opacities into a
 * list of pages to create. From then on NextStep and BackStep only describe a move, which the
 * caller has to carry out; the PrintKbn they return is the stage after it.
 */
#include "flow/stage_sequence.h"

namespace kd {

FirstStages FirstStage(const StageConditions& c) {
    FirstStages first;
    if (c.AnswerFileMode) {
        first.ExamineeOpacity = c.LinkagePending ? 0 : 255;
        first.PrintKbn = kStageAnswerFile;
        first.Front = StagePageId::Examinee;
    } else {
        // NextFlg rules out the examinee page, and TyuiFlg then chooses between the notes and the
        // start page, so at most one of the three opacities is 255.
        first.ExamineeOpacity = (c.LinkagePending || c.NextFlg) ? 0 : 255;
        first.NotesOpacity = (c.TyuiFlg && c.NextFlg) ? 255 : 0;
        first.StartOpacity = (c.NextFlg && !c.TyuiFlg) ? 255 : 0;
        if (!c.NextFlg) {
            first.PrintKbn = kStageExaminee;
            first.Front = StagePageId::Examinee;
        } else if (c.TyuiFlg) {
            first.PrintKbn = kStageNotes;
            first.Front = StagePageId::Notes;
        } else {
            first.PrintKbn = kStageStart;
            first.Front = StagePageId::Start;
        }
    }
    // Replaces only the stage and the front page. The examinee page already has opacity 0 here,
    // which lets the later cross-fade bring it in.
    if (c.LinkagePending) {
        first.PrintKbn = kStageLinkage;
        first.Front = StagePageId::Linkage;
    }
    return first;
}

QList<FirstPage> FirstPages(const StageConditions& c) {
    const FirstStages first = FirstStage(c);
    QList<FirstPage> pages{{StagePageId::Examinee, first.ExamineeOpacity}};
    if (!c.AnswerFileMode) {
        if (c.TyuiFlg)
            pages.append({StagePageId::Notes, first.NotesOpacity});
        pages.append({StagePageId::Start, first.StartOpacity});
    }
    // With the linkage pending its page comes last, in front of all of them.
    bool behindFront = false;
    for (FirstPage& page : pages) {
        // Set before behindFront is updated, so the front page itself is not deferred. With
        // NextFlg and TyuiFlg set and no linkage, the list reads Examinee false, Notes false,
        // Start true. With the linkage pending no entry matches Front, so none is deferred.
        page.AfterFirstFrame = behindFront;
        behindFront = behindFront || page.Page == first.Front;
    }
    return pages;
}

StageStep NextStep(int printKbn, const StageConditions& c) {
    switch (printKbn) {
        case kStageLinkage:
            return {StageAction::CrossFadeFromLinkage,
                    c.AnswerFileMode ? kStageAnswerFile : kStageExaminee, StagePageId::Linkage,
                    StagePageId::Examinee};
        case kStageExaminee:
            return c.TyuiFlg ? StageStep{StageAction::SwitchPage, kStageNotes,
                                         StagePageId::Examinee, StagePageId::Notes}
                             : StageStep{StageAction::SwitchPage, kStageStart,
                                         StagePageId::Examinee, StagePageId::Start};
        case kStageNotes:
            return {StageAction::SwitchPage, kStageStart, StagePageId::Notes, StagePageId::Start};
        case kStageSampleResult:
            return {StageAction::GoToNextPart, kStageSampleResult};
        case kStageAnswerFile:
            return {StageAction::AnswerFileConfirmation, kStageAnswerFile};
        default:
            // A stage without a forward step keeps its number, so the click has no effect.
            return {StageAction::None, printKbn};
    }
}

StageStep BackStep(int printKbn, const StageConditions& c) {
    switch (printKbn) {
        case kStageStart:
            return c.TyuiFlg ? StageStep{StageAction::SwitchPage, kStageNotes, StagePageId::Start,
                                         StagePageId::Notes}
                             : StageStep{StageAction::SwitchPage, kStageExaminee,
                                         StagePageId::Start, StagePageId::Examinee, true};
        case kStageNotes:
            return {StageAction::SwitchPage, kStageExaminee, StagePageId::Notes,
                    StagePageId::Examinee, true};
        case kStageAnswerFile:
            return {StageAction::ShowAnswerFileExamineeAgain, kStageAnswerFile};
        default:
            return {StageAction::None, printKbn};
    }
}

}  // namespace kd
