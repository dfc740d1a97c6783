// TfrmKDBG0020 with TfrmKDTP0040: the notes window a candidate opens again during a knowledge
// test, a full-screen background carrying the notes page.
#pragma once

#include "common/base_form.h"
#include "flow/notes_page_parts.h"

#include <QPointer>
#include <memory>
#include <optional>

namespace kd {

class FooterBand;
class MainHeader;
class TfrmKDBG0020;

class TfrmKDTP0040 : public TfrmKDForm {
    Q_OBJECT

public:
    TfrmKDTP0040(TfrmKDBG0020* owner, std::optional<int> dpi = std::nullopt);
    ~TfrmKDTP0040() override;

    QString BuKbn;
    TfrmKDBG0020* ParentForm = nullptr;
    int IndexNo = 1;
    int MaxIndexNo = 1;

    void NextBtnClick();
    void BackBtnClick();
    // Closes ParentForm, which ends its modal display.
    void CloseBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Only the close button ends the notes; a close request of the system would leave the
    // background covering the test.
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void CountPages();
    void ShowNotesPage();

    NotesPageControls controls_;
    std::unique_ptr<TWBContainer> fWBContainer;
    bool shown_ = false;
};

class TfrmKDBG0020 : public TfrmKDForm {
    Q_OBJECT

public:
    explicit TfrmKDBG0020(QWidget* owner);

    QString BuKbn;
    bool DebugFlg = false;
    bool FirstFlg = true;
    // Created at the first activation.
    TfrmKDTP0040* PriFrmKDTP0040 = nullptr;

    // Shows the window with its page, which blocks every other window of the program, and
    // returns when it has been closed.
    void ShowModal();

Q_SIGNALS:
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FormActivate();

    MainHeader* header_;
    FooterBand* footer_;
};

// The notes button of the knowledge test: shows the notes window over owner, from page 1, and
// returns when the candidate closes it. While it is open, *openForm (when given) points to it.
void ShowNotesWindow(QWidget* owner, const QString& buKbn,
                     QPointer<TfrmKDBG0020>* openForm = nullptr);

}  // namespace kd
