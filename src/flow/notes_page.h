// TfrmKDTP0030: the notes page before the test, where the candidate reads the part's notes page
// by page.
#pragma once

#include "flow/notes_page_parts.h"
#include "flow/stage_page.h"

#include <memory>
#include <optional>

namespace kd {

class TfrmKDTP0030 : public StagePage {
    Q_OBJECT

public:
    // Without a dpi the page is laid out for the display its owner (or the primary screen) is on.
    TfrmKDTP0030(QWidget* owner, StageActions& actions, const QString& buKbn,
                 std::optional<int> dpi = std::nullopt);
    ~TfrmKDTP0030() override;

    // Kept while the page is hidden, so coming back from the start screen shows the last page read.
    int IndexNo = 1;
    int MaxIndexNo = 1;

    // The next page, or the start screen after the last one.
    void NextBtnClick();
    // The previous page, or the examinee page from the first one.
    void BackBtnClick();

protected:
    void FormShow() override;

private:
    void CountPages();
    void ShowNotesPage();

    NotesPageControls controls_;
    std::unique_ptr<TWBContainer> fWBContainer;
};

}  // namespace kd
