// The main window's stage table: which stage and page follow each stage event.
#pragma once

#include <QList>

namespace kd {

// PrintKbn values.
enum Stage : int {
    kStageNone = 0,
    kStageLinkage = 10,
    kStageExaminee = 20,
    kStageNotes = 25,
    kStageStart = 30,
    kStageTest = 40,
    kStageSampleResult = 50,
    kStageAnswerFile = 60,
};

enum class StagePageId { None, Linkage, Examinee, Notes, Start, SampleResult };

struct StageConditions {
    bool AnswerFileMode = false;  // BuKbn "99"
    bool LinkagePending = false;  // 連携未実行 = "1"
    bool NextFlg = false;         // started by the previous part's copy
    bool TyuiFlg = false;         // the part has notes pages
};

// Opacities the pages are created with at the first activation, and the stage it ends on.
struct FirstStages {
    int PrintKbn = kStageNone;
    int ExamineeOpacity = 0;
    int NotesOpacity = 0;  // only when the part has notes
    int StartOpacity = 0;  // not in answer-file creation mode
    StagePageId Front = StagePageId::None;
};

FirstStages FirstStage(const StageConditions& conditions);

// A stage page of the first activation, made in the order of the list at its opacity. The pages
// behind the one in front are hidden; they are made once the first frame is on the screen.
struct FirstPage {
    StagePageId Page = StagePageId::None;
    int Opacity = 0;
    bool AfterFirstFrame = false;
};

QList<FirstPage> FirstPages(const StageConditions& conditions);

enum class StageAction {
    None,
    SwitchPage,                   // hide one page, show another
    CrossFadeFromLinkage,         // the linkage page fades out, the next page in
    GoToNextPart,                 // after the sample-test result
    AnswerFileConfirmation,       // stage 60: the confirmation of the answer file
    ShowAnswerFileExamineeAgain,  // back from that confirmation
};

struct StageStep {
    StageAction Action = StageAction::None;
    int PrintKbn = kStageNone;
    StagePageId Hide = StagePageId::None;
    StagePageId Show = StagePageId::None;
    // The examinee page shows the exam time again (an extension may have changed it).
    bool RefreshExamineeTime = false;
};

StageStep NextStep(int printKbn, const StageConditions& conditions);
StageStep BackStep(int printKbn, const StageConditions& conditions);

}  // namespace kd
