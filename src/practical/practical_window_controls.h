// The controls of the practical test window: its panels by the names of the panel tree, the header
// with the clock and the arrangement icons, the question pane and the embedded viewer. The window
// connects them; the arrangement places them.
#pragma once

#include "practical/arrangement/panel_tree.h"

#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QWidget;

namespace kd {

class IconButton;
class PageBrowser;
class PanelSplitter;
class TNkTransparent;
class TestHeader;
class TplButton;
class TplLabel;
class ViewerPane;

struct PracticalWindowControls {
    // Every panel of the tree by its Panel value: TitlePnl is the header, MidashiTopPnl its title
    // bar and MidashiPnl its white band; ShiagariNaiyoPnl is the embedded viewer.
    std::array<QWidget*, kPanelCount> Panels{};
    QWidget* operator[](Panel panel) const { return Panels[static_cast<std::size_t>(panel)]; }

    PanelSplitter* MSSlr = nullptr;
    PanelSplitter* SubSlr = nullptr;

    TestHeader* Header = nullptr;
    TplLabel* TitleLbl = nullptr;
    IconButton* PrintImg = nullptr;
    QLabel* TimeProgressLbl = nullptr;
    IconButton* LeftIconImg = nullptr;
    IconButton* BottomIconImg = nullptr;
    IconButton* WindowImg = nullptr;
    IconButton* FolderImg = nullptr;
    IconButton* SaveImg = nullptr;
    IconButton* LoadImg = nullptr;
    TplButton* EndBtn = nullptr;
    TplButton* NoVisibledBtn = nullptr;

    TplLabel* MondaiTitleLbl = nullptr;
    IconButton* ToiMimMaxImg = nullptr;
    QWidget* MondaiBtnTitlePnl = nullptr;
    IconButton* MondaiMinusImg = nullptr;
    IconButton* Mondai100Img = nullptr;
    IconButton* MondaiPlusImg = nullptr;
    QComboBox* PrintCmb = nullptr;
    TplButton* BackBtn = nullptr;
    TplButton* NextBtn = nullptr;
    QWidget* QuestionArea = nullptr;  // holds the browser and the overlay on it
    PageBrowser* QuestionBrowser = nullptr;
    TNkTransparent* NkTransparent = nullptr;

    TplLabel* ShiagariTitleLbl = nullptr;
    IconButton* ShiagariMimMaxImg = nullptr;
    IconButton* YokoImg = nullptr;
    IconButton* TateImg = nullptr;
    IconButton* ShiagariOutBtn = nullptr;
    ViewerPane* Viewer = nullptr;
};

// Builds the controls on `window` for `dpi`; the viewer shows the state of part buKbn.
PracticalWindowControls BuildPracticalWindow(QWidget* window, const QString& buKbn, int dpi);

// The icon button of that name in the window's own panels (the separate sample window has
// buttons of the same names); nullptr when there is none.
IconButton* FindPaneIcon(const PracticalWindowControls& controls, const QString& name);

}  // namespace kd
