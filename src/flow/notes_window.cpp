/*
 * Shows the notes in a full-screen window with header and footer, and a separate page window in
 * front of it. ShowNotesWindow makes the outer window and blocks in ShowModal until its Closed
 * signal. The first show queues FormActivate, which makes the page window, and the close button
 * there closes the outer window, which ends the wait.
 */
#include "flow/notes_window.h"

#include "common/operation_log.h"
#include "common/rounding.h"
#include "controls/dialog_buttons.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"
#include "flow/footer_band.h"
#include "flow/main_header.h"
#include "flow/notes_pages.h"
#include "flow/page_placement.h"
#include "flow/program_start.h"
#include "platform/display_screen.h"
#include "wbui/wb_container.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Designed at 96 pixels per inch: centred under the browser, level with the page buttons.
constexpr QSize kCloseBtnSize(129, 34);
// The button's middle lies at 508 + 34 / 2 = 525, the same as the page buttons' 505 + 40 / 2.
constexpr int kCloseBtnTop = 508;
constexpr int kCloseBtnFont = 16;
constexpr quint32 kNeutralColor = 0x2F5598;

}  // namespace

TfrmKDTP0040::TfrmKDTP0040(TfrmKDBG0020* owner, std::optional<int> dpi)
    : TfrmKDForm(owner, Qt::Window), controls_(BuildNotesPage(this, dpi.value_or(ScreenDpi()))) {
    setObjectName(u"frmKDTP0040"_s);
    FillBackground(this, Qt::white);
    const int pageDpi = dpi.value_or(ScreenDpi());
    fWBContainer = std::make_unique<TWBContainer>(controls_.WebBrowser);
    fWBContainer->SetShow3DBorder(false);

    auto* closeBtn = new TplButton(this);
    StylePageButton(closeBtn, u"CloseBtn"_s, u"閉じる"_s, QString(), kNeutralColor,
                    ScaleForDpi(kCloseBtnFont, pageDpi));
    const QSize closeSize(ScaleForDpi(kCloseBtnSize.width(), pageDpi),
                          ScaleForDpi(kCloseBtnSize.height(), pageDpi));
    // At 96 dpi the page is 806 wide and the button 129, so (806 - 129) / 2.0 is 338.5, which
    // rounds to the even 338.
    closeBtn->setGeometry(QRect(QPoint(RoundHalfToEven((width() - closeSize.width()) / 2.0),
                                       ScaleForDpi(kCloseBtnTop, pageDpi)),
                                closeSize));

    connect(controls_.BackBtn, &TplButton::OnClick, this, &TfrmKDTP0040::BackBtnClick);
    connect(controls_.NextBtn, &TplButton::OnClick, this, &TfrmKDTP0040::NextBtnClick);
    connect(closeBtn, &TplButton::OnClick, this, &TfrmKDTP0040::CloseBtnClick);
    ApplyBaseFont();
}

// Out of line, where the host is a complete type; it goes before the browser it decorates.
TfrmKDTP0040::~TfrmKDTP0040() = default;

void TfrmKDTP0040::showEvent(QShowEvent* event) {
    TfrmKDForm::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

// The page cannot be closed on its own, which would leave the outer window standing without it.
// CloseBtnClick closes the outer window instead.
void TfrmKDTP0040::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void TfrmKDTP0040::FormShow() {
    CountPages();
    // With a single page there is nowhere to go, so both page buttons disappear.
    if (MaxIndexNo == 1) {
        controls_.BackBtn->hide();
        controls_.NextBtn->hide();
    }
    ShowNotesPage();
}

// No stage follows the last page here, so a click there is ignored; BackBtnClick treats the first
// page the same way.
void TfrmKDTP0040::NextBtnClick() {
    if (IndexNo >= MaxIndexNo)
        return;
    WriteLog(u"KDTP0030：注意事項の確認：次頁ボタン押下"_s, BuKbn);
    ++IndexNo;
    ShowNotesPage();
}

void TfrmKDTP0040::BackBtnClick() {
    if (IndexNo < 2)
        return;
    WriteLog(u"KDTP0030：注意事項の確認：前頁ボタン押下"_s, BuKbn);
    --IndexNo;
    ShowNotesPage();
}

void TfrmKDTP0040::CloseBtnClick() {
    if (ParentForm)
        ParentForm->close();
}

void TfrmKDTP0040::CountPages() {
    MaxIndexNo = CountNotesPages(BuKbn);
}

void TfrmKDTP0040::ShowNotesPage() {
    ShowNotesIndex(this, *fWBContainer, BuKbn, IndexNo);
}

TfrmKDBG0020::TfrmKDBG0020(QWidget* owner) : TfrmKDForm(owner, Qt::Window) {
    setObjectName(u"frmKDBG0020"_s);
    FillBackground(this, Qt::white);
    const StartOptions options =
        ParseStartArguments(QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                            QCoreApplication::arguments().mid(1));
    // Taken from the program's own name and arguments as a starting value; ShowNotesWindow
    // replaces it with the caller's code before the window is shown.
    BuKbn = options.BuKbn;
    DebugFlg = options.DebugFlg;
    setGeometry(CurrentDisplayScreen().ScreenGeometry());
    header_ = new MainHeader(this);
    footer_ = new FooterBand(this, header_->Dpi());
    ApplyBaseFont();
}

void TfrmKDBG0020::ShowModal() {
    QEventLoop loop;
    connect(this, &TfrmKDBG0020::Closed, &loop, &QEventLoop::quit);
    show();
    // If the window was already closed during show(), Closed has been emitted and quit() had no
    // running loop to end; entering the loop then would wait forever.
    if (isVisible())
        loop.exec();
}

void TfrmKDBG0020::showEvent(QShowEvent* event) {
    TfrmKDForm::showEvent(event);
    if (!FirstFlg)
        return;
    FormShow();
}

void TfrmKDBG0020::closeEvent(QCloseEvent* event) {
    event->accept();
    Q_EMIT Closed();
}

void TfrmKDBG0020::FormShow() {
    header_->resize(width(), header_->BandHeight());
    header_->DrawHeaderImages();
    header_->SetCloseButtonVisible(false);
    footer_->PlaceAtBottom();
    // The first activation follows the show, once the window is on the screen.
    QMetaObject::invokeMethod(this, &TfrmKDBG0020::FormActivate, Qt::QueuedConnection);
}

// FirstFlg is cleared before the page is made, so a second queued call cannot make another one.
void TfrmKDBG0020::FormActivate() {
    if (!FirstFlg)
        return;
    FirstFlg = false;
    PriFrmKDTP0040 = new TfrmKDTP0040(this);
    // The code and the parent must be set before show(), because the page's first show counts and
    // loads the notes by BuKbn.
    PriFrmKDTP0040->BuKbn = BuKbn;
    PriFrmKDTP0040->ParentForm = this;
    MainWindowBands bands;
    bands.MainSize = size();
    bands.HeaderBandHeight = header_->BandHeight();
    bands.FooterHeight = footer_->height();
    const QRect place = PlacePage(bands, PriFrmKDTP0040->size());
    // PlacePage works within the outer window, but the page is a top-level window, so its
    // rectangle is moved by the outer window's screen position.
    PriFrmKDTP0040->setGeometry(place.translated(geometry().topLeft()));
    // The page in front carries the modality: window managers keep a modal window above the
    // window it belongs to, but may also lift it above that window's own pages.
    PriFrmKDTP0040->setWindowModality(Qt::ApplicationModal);
    PriFrmKDTP0040->show();
}

// openForm, when given, lets the caller reach the window while this call blocks. It is set before
// ShowModal and cleared before the window is deleted.
void ShowNotesWindow(QWidget* owner, const QString& buKbn, QPointer<TfrmKDBG0020>* openForm) {
    // Owned by owner; the guard keeps a window that went with its owner from being freed twice.
    QPointer<TfrmKDBG0020> form = new TfrmKDBG0020(owner);
    form->BuKbn = buKbn;
    if (openForm)
        *openForm = form;
    form->ShowModal();
    if (openForm)
        *openForm = nullptr;
    delete form;
}

}  // namespace kd
