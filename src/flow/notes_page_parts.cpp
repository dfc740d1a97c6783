/*
 * Builds the controls that the notes stage and the separate notes window have in common, and shows
 * a single page in them. BuildNotesPage sizes the page first and then places every control from
 * the design constants, scaled for the given dpi. ShowNotesIndex is called later for each page
 * change and works on the browser through its host.
 */
#include "flow/notes_page_parts.h"

#include "common/rounding.h"
#include "controls/dialog_buttons.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "flow/notes_pages.h"
#include "flow/page_placement.h"
#include "wbui/page_browser.h"
#include "wbui/wb_container.h"

#include <QFileInfo>
#include <QLabel>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Designed at 96 pixels per inch, on a page of kExamineePageSize. The browser spans the page's
// full width, so that its scroll bar stays on the page.
constexpr QPoint kTitlePos(20, 8);
constexpr int kInstructionGap = 17;
constexpr int kInstruction1Top = 6;
constexpr int kInstruction2Top = 28;
// Ends at 60 + 433 = 493, which leaves 12 pixels above the page buttons at 505.
constexpr QRect kBrowserRect(0, 60, 806, 433);
constexpr QRect kBackBtnRect(20, 505, 80, 40);
// Ends at 706 + 80 = 786, 20 pixels short of the page width of 806, which mirrors the left margin
// of the back button.
constexpr QRect kNextBtnRect(706, 505, 80, 40);

constexpr int kTitleFont = 29;
constexpr int kInstructionFont = 16;
constexpr int kPageBtnFont = 20;
constexpr quint32 kNeutralColor = 0x2F5598;

// Position and size are scaled separately. At 192 dpi the back button's 20, 505, 80, 40 becomes
// 40, 1010, 160, 80.
QRect Scaled(const QRect& rect, int dpi) {
    return QRect(ScaleForDpi(rect.x(), dpi), ScaleForDpi(rect.y(), dpi),
                 ScaleForDpi(rect.width(), dpi), ScaleForDpi(rect.height(), dpi));
}

const QString kPageFont = u"メイリオ"_s;

}  // namespace

// The controls are children of the page, which deletes them; the returned struct only points to
// them and must not outlive the page.
NotesPageControls BuildNotesPage(QWidget* page, int dpi) {
    page->resize(ScaleForDpi(kExamineePageSize.width(), dpi),
                 ScaleForDpi(kExamineePageSize.height(), dpi));
    NotesPageControls controls;
    controls.TitleLbl = NewSizedLabel(page, u"TitleLbl"_s, ScaleForDpi(kTitleFont, dpi),
                                      u"注意事項の確認"_s, kPageFont);
    controls.TitleLbl->move(ScaleForDpi(kTitlePos.x(), dpi), ScaleForDpi(kTitlePos.y(), dpi));
    // QRect::right() is the last pixel inside, hence the + 1. At 96 dpi a title 200 wide at x 20
    // has right() 219, so the instructions start at 220 + 17 = 237.
    const int instructionLeft =
        controls.TitleLbl->geometry().right() + 1 + ScaleForDpi(kInstructionGap, dpi);
    controls.MidashiTitle1Lbl =
        NewSizedLabel(page, u"MidashiTitle1Lbl"_s, ScaleForDpi(kInstructionFont, dpi),
                      u"以下の注意事項の内容を確認してください。"_s, kPageFont);
    controls.MidashiTitle1Lbl->move(instructionLeft, ScaleForDpi(kInstruction1Top, dpi));
    controls.MidashiTitle2Lbl =
        NewSizedLabel(page, u"MidashiTitle2Lbl"_s, ScaleForDpi(kInstructionFont, dpi),
                      u"その後、[≫]ボタンをクリックしてください。"_s, kPageFont);
    controls.MidashiTitle2Lbl->move(instructionLeft, ScaleForDpi(kInstruction2Top, dpi));

    controls.WebBrowser = new PageBrowser(page);
    controls.WebBrowser->setObjectName(u"WebBrowser"_s);
    controls.WebBrowser->setAccessibleName(u"注意事項"_s);
    controls.WebBrowser->setGeometry(Scaled(kBrowserRect, dpi));

    controls.BackBtn = new TplButton(page);
    StylePageButton(controls.BackBtn, u"BackBtn"_s, u"≪"_s, u"前へ"_s, kNeutralColor,
                    ScaleForDpi(kPageBtnFont, dpi));
    controls.BackBtn->setGeometry(Scaled(kBackBtnRect, dpi));
    controls.NextBtn = new TplButton(page);
    StylePageButton(controls.NextBtn, u"NextBtn"_s, u"≫"_s, u"次へ"_s, kNeutralColor,
                    ScaleForDpi(kPageBtnFont, dpi));
    controls.NextBtn->setGeometry(Scaled(kNextBtnRect, dpi));
    return controls;
}

void ShowNotesIndex(QWidget* window, TWBContainer& host, const QString& buKbn, int indexNo) {
    // The caption is set before the file check, so it is updated even when the page does not
    // exist.
    window->setWindowTitle(NotesCaption(buKbn));
    const QString path = NotesPagePath(buKbn, indexNo);
    if (QFileInfo::exists(path))
        host.Navigate(path);
}

}  // namespace kd
