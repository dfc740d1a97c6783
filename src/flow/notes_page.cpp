/*
 * Steps through a part's notes by index and leaves the stage at either end. FormShow counts the
 * pages and shows the current one; the buttons move IndexNo between 1 and MaxIndexNo, and a click
 * beyond either limit is passed to the main window through Actions.
 */
#include "flow/notes_page.h"

#include "common/operation_log.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "flow/notes_pages.h"
#include "wbui/wb_container.h"

namespace kd {
using namespace Qt::StringLiterals;

TfrmKDTP0030::TfrmKDTP0030(QWidget* owner, StageActions& actions, const QString& buKbn,
                           std::optional<int> dpi)
    : StagePage(owner, actions, buKbn), controls_(BuildNotesPage(this, dpi.value_or(ScreenDpi()))) {
    setObjectName(u"frmKDTP0030"_s);
    // The host wraps the browser that BuildNotesPage made, so controls_ must be initialised first.
    fWBContainer = std::make_unique<TWBContainer>(controls_.WebBrowser);
    fWBContainer->SetShow3DBorder(false);
    connect(controls_.BackBtn, &TplButton::OnClick, this, &TfrmKDTP0030::BackBtnClick);
    connect(controls_.NextBtn, &TplButton::OnClick, this, &TfrmKDTP0030::NextBtnClick);
    ApplyBaseFont();
}

// Out of line, where the host is a complete type; it goes before the browser it decorates.
TfrmKDTP0030::~TfrmKDTP0030() = default;

void TfrmKDTP0030::FormShow() {
    WriteLog(u"KDTP0030：注意事項の確認：表示"_s, BuKbn);
    CountPages();
    ShowNotesPage();
    controls_.NextBtn->setFocus();
}

// With MaxIndexNo 3, clicks on pages 1 and 2 show pages 2 and 3, and the click on page 3 leaves
// the notes.
void TfrmKDTP0030::NextBtnClick() {
    if (IndexNo < MaxIndexNo) {
        WriteLog(u"KDTP0030：注意事項の確認：次頁ボタン押下"_s, BuKbn);
        ++IndexNo;
        ShowNotesPage();
        return;
    }
    WriteLog(u"KDTP0030：注意事項の確認：次へボタン押下"_s, BuKbn);
    Actions.NextBtnClick();
}

void TfrmKDTP0030::BackBtnClick() {
    if (IndexNo < 2) {
        WriteLog(u"KDTP0030：注意事項の確認：前へボタン押下"_s, BuKbn);
        Actions.BackBtnClick();
        return;
    }
    WriteLog(u"KDTP0030：注意事項の確認：前頁ボタン押下"_s, BuKbn);
    --IndexNo;
    ShowNotesPage();
}

void TfrmKDTP0030::CountPages() {
    MaxIndexNo = CountNotesPages(BuKbn);
}

void TfrmKDTP0030::ShowNotesPage() {
    ShowNotesIndex(this, *fWBContainer, BuKbn, IndexNo);
}

}  // namespace kd
