// TfrmKDTP0020: the page where the candidate checks the exam data and enters venue code, examinee
// number, name, birth date and sex.
#pragma once

#include "flow/examinee_input.h"
#include "flow/stage_page.h"

#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kd {

class TplButton;

class TfrmKDTP0020 : public StagePage {
    Q_OBJECT

public:
    // Without a dpi the page is laid out for the display its owner (or the primary screen) is on.
    TfrmKDTP0020(QWidget* owner, StageActions& actions, const QString& buKbn,
                 std::optional<int> dpi = std::nullopt);

    // Stores what is typed without checking it, when the program is closed at this stage; false
    // after the write-failure message.
    bool PubSetLastInputIni();
    // Shows the exam time of every part again (an extension may have changed it).
    void PubSetShikenTime();

    void NextBtnClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTitleRow();
    // A heading cell and the value cell beside it, named name + "TitleLbl" and name + "Pnl".
    QWidget* AddHeadingRow(QWidget* block, const QString& name, const QString& caption, int top,
                           int height);
    void BuildExamBlock();
    void BuildTimeBlock();
    void BuildInputBlock();
    void BuildNextBtn();

    void FillDateLists();
    void FillDayList();
    void LoadInput();
    void DrawExamInfo();
    void ShowPartTimes();
    void PlaceTitleRow(int gap);
    bool CheckInput();
    bool SaveInput();

    ExamineeInput CurrentInput() const;
    QWidget* FieldWidget(ExamineeField field) const;
    int Scaled(int designed) const;
    QRect ScaledRect(int x, int y, int width, int height) const;

    int dpi_;
    QStringList YearCD;
    QStringList MonthCD;
    QStringList DayCD;

    QLabel* titleLbl_;
    QWidget* titleLinePnl_;
    QLabel* midashiTitle1Lbl_;
    QLabel* midashiTitle2Lbl_;
    QWidget* examBlockPnl_;
    QLabel* iinkaiNameLbl_;
    QLabel* shikenNameLbl_;
    QLabel* shikenImg_;
    QLabel* kyuVersionNameLbl_;
    QLabel* kyuImg_;
    QWidget* timeBlockPnl_;
    QLabel* buNameTimeLbl_;
    QWidget* inputBlockPnl_;
    QLineEdit* kaiCdEdt_;
    QLineEdit* jubanEdt_;
    QLineEdit* seiEdt_;
    QLineEdit* meiEdt_;
    QComboBox* yearCmb_;
    QComboBox* monthCmb_;
    QComboBox* dayCmb_;
    QRadioButton* manRdo_;
    QRadioButton* woManRdo_;
    TplButton* nextBtn_;
};

}  // namespace kd
