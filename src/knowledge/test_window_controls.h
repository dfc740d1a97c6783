// The controls of the knowledge test window, built and laid out for a display; the window
// connects them and fills them.
#pragma once

#include "knowledge/question_navigation.h"

#include <functional>

class QComboBox;
class QLabel;
class QScrollArea;
class QSplitter;
class QTreeWidget;
class QWidget;

namespace kd {

class AnswerSheetRows;
class PageBrowser;
class TNkTransparent;
class TestHeader;
class TplButton;

struct KnowledgeWindowControls {
    TestHeader* MidashiPnl = nullptr;  // title bar, clock, notes button and end button
    QSplitter* Splitter = nullptr;     // its handles are MMSpr and MKSpr
    QWidget* SelectPnl = nullptr;
    QLabel* QuestionLbl = nullptr;
    QTreeWidget* QuestionTree = nullptr;
    QWidget* MainPnl = nullptr;
    QLabel* MondaiMinusImg = nullptr;
    QLabel* Mondai100Img = nullptr;
    QLabel* MondaiPlusImg = nullptr;
    QComboBox* PrintCmb = nullptr;
    TplButton* BackBtn = nullptr;
    TplButton* NextBtn = nullptr;
    QWidget* QuestionArea = nullptr;  // holds the browser and the overlay on it
    PageBrowser* QuestionBrowser = nullptr;
    TNkTransparent* NkTransparent = nullptr;
    QWidget* KaitoPnl = nullptr;
    QScrollArea* KaitoScrollBox = nullptr;
    AnswerSheetRows* Rows = nullptr;
};

// Builds the controls on `window` for `dpi`. An entry of the question list is drawn red until
// `answered` says otherwise.
KnowledgeWindowControls BuildKnowledgeWindow(QWidget* window, int dpi,
                                             std::function<bool(ListEntry)> answered);

}  // namespace kd
