// TfrmKDMainT: the full-screen window in which the candidate sits a knowledge test: the question
// list, the question page and the answer sheet, under a header with the clock and the end button.
#pragma once

#include "common/base_form.h"
#include "flow/part_windows.h"
#include "knowledge/answer_sheet.h"
#include "knowledge/question_navigation.h"
#include "knowledge/question_pane.h"
#include "knowledge/test_window_controls.h"

#include <QPointer>

#include <memory>
#include <optional>

class QTreeWidgetItem;

namespace kd {

class ExamClock;
class QuestionOverlay;
class TWBContainer;
class TfrmKDBG0020;
class TfrmKDMT0010;

class TfrmKDMainT : public TfrmKDForm {
    Q_OBJECT

public:
    // dpi replaces the display's for tests.
    TfrmKDMainT(QWidget* owner, const QString& buKbn, std::optional<int> dpi = std::nullopt);
    ~TfrmKDMainT() override;

    QString BuKbn;
    bool DebugFlg = false;
    bool FirstFlg = true;
    bool ShowFlg = false;
    // Display mode, headings (MidashiFlg, MidashiPrintFlg, MidashiPrintNo, MaxMidashiPrintNo) and
    // the page shown (SelectToiNo, SelectSetuNo).
    NavigationState Navigation;
    // SetumonSuList, AnsPanelKbnList, AnsChoiceList and the rows.
    AnswerSheet Sheet;
    int ZoomRitu = 100;
    int DPI = 96;
    int MondaiMimSize = 100;
    int SelectPnlMimWidth = 0;
    int KaitoPnlMimWidth = 0;
    QPointer<TfrmKDMT0010> priKDMT0010Form;
    QPointer<TfrmKDBG0020> priKDBG0020Form;

    ExamClock& Clock() const { return *clock_; }
    bool ShikenTimeOutFlg() const;

    // Shows the window modally and returns when it has closed: false when the exam package could
    // not be sat and the program must end.
    bool ShowModal();
    bool EndProgramRequested() const { return endProgram_; }

    // The candidate's actions.
    void PrintCmbChange();
    void BackBtnClick();
    void NextBtnClick();
    void ZoomClick(ZoomButton button);
    void TyuiBtnClick();
    void TimeProgressLblClick();
    void OptionClick(int row, int option);

Q_SIGNALS:
    void Closed();
    // Page loaded has set the zoom and the folder name and placed the overlay.
    void PageLoaded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NavigationButtonClick(NavigationButton button);
    void BuildControls();
    void FormShow();
    bool ShowTimeSetup();
    void EndProgram(const QString& message, const QString& detail = QString());
    void FirstActivation();
    void BuildQuestionList();
    void DrawZoomImages();
    void ApplyRowVisibility();
    void QuestionTreeChange();
    void ShowSelectedPage();
    void SheetScroll();
    void Select(ListEntry entry, bool handleAnew);
    ListEntry SelectedEntry() const;
    QTreeWidgetItem* Item(ListEntry entry) const;
    void SetNavigationButtons(bool enabled);
    void Navigate(const QString& relativePath, const QString& fragment);
    void DocumentComplete();
    void ApplyZoom();
    void UpdateOverlay();
    void ScrollSheetToTop();
    bool EndFlow();

    QuestionList list_;
    QuestionNaming questionNaming_;
    std::unique_ptr<ExamClock> clock_;
    std::unique_ptr<TWBContainer> fWBContainer;
    std::unique_ptr<QuestionOverlay> overlay_;
    bool endProgram_ = false;
    bool closed_ = false;
    bool inEndFlow_ = false;

    KnowledgeWindowControls controls_;
};

// Creates the knowledge test window of part buKbn over owner, runs it modally and releases it.
// Refused when the exam package could not be sat and the program must end instead of going on.
TestOutcome RunKnowledgeTestWindow(QWidget* owner, const QString& buKbn);

}  // namespace kd
