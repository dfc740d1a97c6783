// The parts both notes pages share: their controls and layout, and the showing of one page.
#pragma once

#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace kd {

class PageBrowser;
class TWBContainer;
class TplButton;

struct NotesPageControls {
    QLabel* TitleLbl = nullptr;
    QLabel* MidashiTitle1Lbl = nullptr;
    QLabel* MidashiTitle2Lbl = nullptr;
    PageBrowser* WebBrowser = nullptr;
    TplButton* BackBtn = nullptr;
    TplButton* NextBtn = nullptr;
};

// Sizes `page` and builds its title row, browser and page buttons for `dpi`.
NotesPageControls BuildNotesPage(QWidget* page, int dpi);

// The notes caption on `window`, and page `indexNo` in the browser when that page exists;
// otherwise the browser keeps what it showed.
void ShowNotesIndex(QWidget* window, TWBContainer& host, const QString& buKbn, int indexNo);

}  // namespace kd
