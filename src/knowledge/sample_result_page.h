// TfrmKDMT0020: the sample-test result page, which scores the knowledge answers against the
// answer key and shows every sub-question's correct and given option with its verdict.
#pragma once

#include "flow/stage_page.h"

#include <optional>

class QLabel;
class QScrollArea;

namespace kd {

class ResultGrid;
class TplButton;

class TfrmKDMT0020 : public StagePage {
    Q_OBJECT

public:
    // Without a dpi the page is laid out for the display its owner (or the primary screen) is on.
    TfrmKDMT0020(QWidget* owner, StageActions& actions, const QString& buKbn,
                 std::optional<int> dpi = std::nullopt);

    void NextBtnClick();

protected:
    void FormShow() override;

private:
    int Scaled(int designed) const;
    QLabel* NewPageLabel(QWidget* parent, const QString& name, int designedFont,
                         const QString& text = QString());
    QLabel* NewBox(QWidget* parent, const QString& name, const QRect& designed, const QColor& fill,
                   const QString& text = QString());
    void BuildControls();
    void DrawHeading();
    void DrawTable();

    int dpi_;
    QScrollArea* scrollBox_;
    QWidget* content_;
    QLabel* iinkaiNameLbl_;
    QLabel* shikenNameLbl_;
    QLabel* shikenImg_;
    QLabel* buVersionNameLbl_;
    QLabel* seitoSuLbl_;
    ResultGrid* meisai_;
    TplButton* nextBtn_;
};

// The page of stage 50 for part buKbn, for InstallPartWindows.
StagePage* NewSampleResultPage(QWidget* owner, StageActions& actions, const QString& buKbn);

}  // namespace kd
