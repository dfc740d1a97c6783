// TfrmKDTP0060: the start screen, where the exam title, the part and its exam time are shown and
// the proctor's instruction starts the test.
#pragma once

#include "flow/stage_page.h"

#include <optional>

class QFrame;
class QLabel;
class QLineEdit;

namespace kd {

class TplButton;

class TfrmKDTP0060 : public StagePage {
    Q_OBJECT

public:
    // Without a dpi the page is laid out for the display its owner (or the primary screen) is on.
    TfrmKDTP0060(QWidget* owner, StageActions& actions, const QString& buKbn,
                 std::optional<int> dpi = std::nullopt);

    // Shows the part's exam time again (after an extension).
    void DrawShikenTime();

    void BackBtnClick();
    void StartBtnClick();

protected:
    void FormShow() override;

private:
    void BuildControls();
    void ShowExamInfo();
    void DrawTitles();
    // Draws the title image into `control`; false when there is none to draw, so the text shows.
    bool DrawTitleImage(QLabel* control, const QString& path);
    void FocusOnlyEdtEnter();
    QLabel* NewPageLabel(const QString& name, int designedFont, const QString& text = QString());
    QLabel* NewImage(const QString& name);
    void SetPageWideText(QLabel* label, const QString& text);

    int dpi_;
    QLabel* makerLbl_;
    QLabel* makerImg_;
    QLabel* shikenNameLbl_;
    QFrame* shikenNamePnl_;
    QLabel* shikenImg_;
    QLabel* kyuLblLbl_;
    QLabel* kyuImg_;
    QLabel* verLbl_;
    QLabel* buNameLbl_;
    QLabel* shikenTimeLbl_;
    QLabel* honbunLbl_;
    QLineEdit* focusOnlyEdt_;
    TplButton* startBtn_;
    TplButton* backBtn_;
};

}  // namespace kd
