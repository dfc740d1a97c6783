/*
 * Creates the widgets of the practical test window and hands them back as one struct of plain
 * pointers. BuildPracticalWindow first makes the panels, parents before children, then three
 * helpers fill the header band, the question pane and the sample pane's title bar. Qt's parent
 * links own the widgets, so the struct may be copied freely but is valid only as long as the
 * window. The band and the question content have Qt layouts; the panels and the parts of the pane
 * title bars get no position here and wait for the arrangement. Sizes are designed for 96 dpi and
 * scaled while building.
 */
#include "practical/practical_window_controls.h"

#include "clock/test_header.h"
#include "common/rounding.h"
#include "controls/dialog_buttons.h"
#include "controls/tpl_button.h"
#include "controls/tpl_label.h"
#include "controls/transparent_panel.h"
#include "controls/widget_helpers.h"
#include "practical/panel_splitter.h"
#include "practical/viewer/icon_button.h"
#include "practical/viewer/viewer_pane.h"
#include "wbui/page_browser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Designed at 96 pixels per inch.
constexpr int kTitlePixels = 12;
constexpr int kClockPixels = 17;
constexpr int kEndButtonPixels = 15;
constexpr int kPaneTitlePixels = 15;
constexpr int kButtonPixels = 14;
constexpr QSize kEndButtonSize(90, 28);
constexpr QSize kNavigationButtonSize(30, 22);
constexpr int kToolbarHeight = 30;
constexpr int kBandMargin = 6;
constexpr int kBandSpacing = 6;
// Far enough above the band's top edge that the button, 28 pixels high by design, is clipped away
// entirely.
constexpr int kNoVisibledTop = -500;

// Written as 0xRRGGBB. QColor ignores the missing alpha byte when built from such a number and
// makes the colour opaque.
constexpr quint32 kFormGrey = 0x454545;
constexpr quint32 kPaneBlue = 0x9DC3E6;
constexpr quint32 kEndOrange = 0xFF6600;
constexpr quint32 kSilver = 0xC0C0C0;

// Asked only for the plain panels that the default case of BuildPracticalWindow creates. The
// header, the splitters and the viewer never come here, and a panel added to the tree turns grey
// unless it is listed.
QColor PanelColor(Panel panel) {
    switch (panel) {
        case Panel::MondaiPnl:
        case Panel::MondaiNaiyoPnl:
        case Panel::ShiagariPnl:
            return Qt::white;
        case Panel::MondaiTitlePnl:
        case Panel::ShiagariTitlePnl:
            return QColor(kPaneBlue);
        default:
            return QColor(kFormGrey);
    }
}

// The name is the key by which FindPaneIcon, and so SetIcon, finds the button again; it must match
// the icon specs. Without a hint the name also serves as accessible name until SetIcon brings a
// hint.
IconButton* NewIcon(QWidget* parent, const QString& name, const QString& hint = QString()) {
    auto* icon = new IconButton(parent, name, hint);
    if (hint.isEmpty())
        icon->setAccessibleName(name);
    return icon;
}

// The font set here decides the size hint that MeasureCaptions passes to the arrangement. At 192
// dpi the designed 15 pixels become 30.
TplLabel* NewPaneTitle(QWidget* parent, const QString& name, const QString& text, int dpi) {
    auto* label = new TplLabel(parent);
    label->setObjectName(name);
    SetFontPixels(label, ScaleForDpi(kPaneTitlePixels, dpi));
    SetTextColor(label, Qt::white);
    label->setText(text);
    label->setAccessibleName(text);
    return label;
}

// Takes pixels and size already scaled: the caller does the scaling, and doing it here too would
// enlarge the button twice.
TplButton* NewButton(QWidget* parent, const QString& name, const QString& caption,
                     const QString& hint, quint32 rgb, int pixels, QSize size) {
    auto* button = new TplButton(parent);
    StylePageButton(button, name, caption, hint, rgb, pixels);
    // The hint is preferred because a caption may be a mere sign: the button showing "<" is
    // announced as 前へ.
    button->setAccessibleName(hint.isEmpty() ? caption : hint);
    button->setFixedSize(size);
    return button;
}

// Needs the header to exist, since the clock label, the track and the end button are the header's
// own parts and are only put into the layout here. The icons are new.
void BuildBand(PracticalWindowControls& c, int dpi) {
    const auto scaled = [dpi](int designed) { return ScaleForDpi(designed, dpi); };
    QWidget* band = c.Header->Band();
    auto* rows = new QVBoxLayout(band);
    rows->setContentsMargins(scaled(kBandMargin), scaled(kBandMargin / 2), scaled(kBandMargin),
                             scaled(kBandMargin / 2));
    rows->setSpacing(scaled(kBandSpacing / 2));

    auto* clockRow = new QHBoxLayout;
    clockRow->setSpacing(scaled(kBandSpacing));
    c.TimeProgressLbl = c.Header->ClockLabel();
    clockRow->addWidget(c.TimeProgressLbl);
    // The track keeps its designed size; the clock's fill grows inside it.
    c.Header->ClockTrack()->setFixedSize(c.Header->ClockTrack()->size());
    clockRow->addWidget(c.Header->ClockTrack());
    // The stretch takes the spare width and so pushes the end button to the right edge.
    clockRow->addStretch(1);
    c.EndBtn = c.Header->EndButton();
    // Keeps the end button out of the Tab order, so that the keyboard does not land on it in
    // passing.
    c.EndBtn->SetTabStop(false);
    c.EndBtn->SetFontColor(Qt::white);
    c.EndBtn->setFixedSize(scaled(kEndButtonSize.width()), scaled(kEndButtonSize.height()));
    clockRow->addWidget(c.EndBtn, 0, Qt::AlignTop);
    rows->addLayout(clockRow);

    auto* iconRow = new QHBoxLayout;
    iconRow->setSpacing(scaled(kBandSpacing));
    c.LeftIconImg = NewIcon(band, u"LeftIconImg"_s, u"ウィンドウの推奨配置（左）"_s);
    c.BottomIconImg = NewIcon(band, u"BottomIconImg"_s, u"ウィンドウの推奨配置（下）"_s);
    c.WindowImg = NewIcon(band, u"WindowImg"_s);
    c.FolderImg = NewIcon(band, u"FolderImg"_s, u"実技用フォルダーを表示"_s);
    c.SaveImg = NewIcon(band, u"SaveImg"_s, u"ウィンドウ配置の保存"_s);
    c.LoadImg = NewIcon(band, u"LoadImg"_s, u"ウィンドウ配置の読込"_s);
    // An explicit hide outlasts the showing of the window, so both stay out of sight until
    // something shows them. Hidden they take no room in the row; shown later, they appear after
    // FolderImg.
    c.SaveImg->hide();
    c.LoadImg->hide();
    for (IconButton* icon :
         {c.LeftIconImg, c.BottomIconImg, c.WindowImg, c.FolderImg, c.SaveImg, c.LoadImg})
        iconRow->addWidget(icon);
    iconRow->addStretch(1);
    rows->addLayout(iconRow);
    // Spare height gathers below the two rows, which keeps them at the top when the arrangement
    // makes the band taller.
    rows->addStretch(1);

    // Only takes the keyboard focus away from the other controls.
    c.NoVisibledBtn = NewButton(band, u"NoVisibledBtn"_s, u"試験終了"_s, u"試験の終了"_s,
                                kEndOrange, scaled(kEndButtonPixels), c.EndBtn->size());
    // Moved out of view instead of hidden, because a hidden widget cannot take the focus. It is
    // left out of the layout on purpose: a layout would put it back into the band.
    c.NoVisibledBtn->move(0, kNoVisibledTop);
}

// The title panel's label and icon get no layout, as the arrangement places them. The content
// below is a column of a toolbar of fixed height and the question area.
void BuildQuestionPane(PracticalWindowControls& c, int dpi) {
    const auto scaled = [dpi](int designed) { return ScaleForDpi(designed, dpi); };
    c.MondaiTitleLbl = NewPaneTitle(c[Panel::MondaiTitlePnl], u"MondaiTitleLbl"_s, u"問題"_s, dpi);
    c.ToiMimMaxImg = NewIcon(c[Panel::MondaiTitlePnl], u"ToiMimMaxImg"_s);

    QWidget* content = c[Panel::MondaiNaiyoPnl];
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // This toolbar is not a panel of the tree, so the arrangement does not place it; the column
    // layout does.
    c.MondaiBtnTitlePnl = NewPanel(content, u"MondaiBtnTitlePnl"_s, Qt::white);
    c.MondaiBtnTitlePnl->setFixedHeight(scaled(kToolbarHeight));
    auto* tools = new QHBoxLayout(c.MondaiBtnTitlePnl);
    tools->setContentsMargins(scaled(4), 0, scaled(4), 0);
    tools->setSpacing(scaled(4));
    c.MondaiMinusImg = NewIcon(c.MondaiBtnTitlePnl, u"MondaiMinusImg"_s, u"縮小"_s);
    c.Mondai100Img = NewIcon(c.MondaiBtnTitlePnl, u"Mondai100Img"_s, u"100%表示"_s);
    c.MondaiPlusImg = NewIcon(c.MondaiBtnTitlePnl, u"MondaiPlusImg"_s, u"拡大"_s);
    c.PrintCmb = new QComboBox(c.MondaiBtnTitlePnl);
    c.PrintCmb->setObjectName(u"PrintCmb"_s);
    c.PrintCmb->setToolTip(u"問題表示の切り替え"_s);
    c.PrintCmb->setAccessibleName(u"問題表示の切り替え"_s);
    const QSize navigation(scaled(kNavigationButtonSize.width()),
                           scaled(kNavigationButtonSize.height()));
    c.BackBtn = NewButton(c.MondaiBtnTitlePnl, u"BackBtn"_s, u"<"_s, u"前へ"_s, kSilver,
                          scaled(kButtonPixels), navigation);
    c.NextBtn = NewButton(c.MondaiBtnTitlePnl, u"NextBtn"_s, u">"_s, u"次へ"_s, kSilver,
                          scaled(kButtonPixels), navigation);
    for (TplButton* button : {c.BackBtn, c.NextBtn})
        button->SetFontColor(Qt::black);
    // The element type is spelled out because the pointers are of different classes, from which
    // the loop could not deduce one. The order is the order on screen, left to right.
    for (QWidget* tool : std::initializer_list<QWidget*>{
             c.MondaiMinusImg, c.Mondai100Img, c.MondaiPlusImg, c.PrintCmb, c.BackBtn, c.NextBtn})
        tools->addWidget(tool);
    tools->addStretch(1);
    column->addWidget(c.MondaiBtnTitlePnl);

    // The browser and the overlay lie in this area as siblings without a layout, so each must be
    // given its geometry whenever the area's size changes.
    c.QuestionArea = new QWidget(content);
    c.QuestionArea->setObjectName(u"QuestionArea"_s);
    c.QuestionBrowser = new PageBrowser(c.QuestionArea);
    c.QuestionBrowser->setObjectName(u"QuestionBrowser"_s);
    c.QuestionBrowser->setAccessibleName(u"問題"_s);
    c.NkTransparent = new TNkTransparent(c.QuestionArea);
    c.NkTransparent->setObjectName(u"NkTransparent"_s);
    c.NkTransparent->setAccessibleName(u"NkTransparent"_s);
    // The overlay has to stay above the browser, or the page would cover it.
    c.NkTransparent->raise();
    column->addWidget(c.QuestionArea, 1);
}

// Fills only the title bar; the viewer below it was created with the panels. The title starts
// empty and the icons have no hints yet.
void BuildSamplePane(PracticalWindowControls& c, int dpi) {
    QWidget* title = c[Panel::ShiagariTitlePnl];
    c.ShiagariTitleLbl = NewPaneTitle(title, u"ShiagariTitleLbl"_s, QString(), dpi);
    c.ShiagariMimMaxImg = NewIcon(title, u"ShiagariMimMaxImg"_s);
    c.YokoImg = NewIcon(title, u"YokoImg"_s);
    c.TateImg = NewIcon(title, u"TateImg"_s);
    c.ShiagariOutBtn = NewIcon(title, u"ShiagariOutBtn"_s);
}

}  // namespace

// Goes through the Panel values from 0 to kPanelCount - 1, which sets two rules for the
// enumeration: no gaps, and each parent before its children. A child that came first would find a
// null parent and become a window of its own.
PracticalWindowControls BuildPracticalWindow(QWidget* window, const QString& buKbn, int dpi) {
    PracticalWindowControls c;
    const auto set = [&c](Panel panel, QWidget* widget) {
        c.Panels[static_cast<std::size_t>(panel)] = widget;
    };
    const auto parentOf = [&c, window](Panel panel) {
        // A panel without a parent in the tree stands directly on the window.
        const std::optional<Panel> parent = ParentPanel(panel);
        return parent ? c[*parent] : window;
    };
    // The look carries the sizes as designed, with dpi passed beside them, unlike NewButton, which
    // wants scaled ones.
    TestHeaderLook look;
    look.StripName = PanelName(Panel::TitlePnl);
    look.BandName = PanelName(Panel::MidashiPnl);
    look.TitleBarHeight = 26;
    look.TitlePixels = kTitlePixels;
    look.ClockPixels = kClockPixels;
    look.ButtonPixels = kEndButtonPixels;
    look.FontFamily = u"メイリオ"_s;
    look.NotesButton = false;

    for (int i = 0; i < kPanelCount; ++i) {
        const auto panel = static_cast<Panel>(i);
        switch (panel) {
            case Panel::TitlePnl:
                c.Header = new TestHeader(parentOf(panel), look, dpi);
                // BuildBand gives the band a layout of its own, so the header must not place the
                // same parts as well.
                c.Header->SetPlacesParts(false);
                // The arrangement gives the header its height.
                c.Header->setMinimumHeight(0);
                c.Header->setMaximumHeight(QWIDGETSIZE_MAX);
                set(panel, c.Header);
                break;
            // The title bar and the band come with the header and are only entered under their
            // Panel values. TitlePnl must therefore precede both, or Header would still be null.
            case Panel::MidashiTopPnl:
                set(panel, c.Header->TitleBar());
                break;
            case Panel::MidashiPnl:
                set(panel, c.Header->Band());
                break;
            case Panel::MSSlr:
                c.MSSlr = new PanelSplitter(parentOf(panel), PanelName(panel));
                set(panel, c.MSSlr);
                break;
            case Panel::SubSlr:
                c.SubSlr = new PanelSplitter(parentOf(panel), PanelName(panel));
                set(panel, c.SubSlr);
                break;
            case Panel::ShiagariNaiyoPnl:
                c.Viewer = new ViewerPane(parentOf(panel), ViewerCopy::Embedded, buKbn, dpi);
                set(panel, c.Viewer);
                break;
            default:
                set(panel, NewPanel(parentOf(panel), PanelName(panel), PanelColor(panel)));
                break;
        }
    }
    c.TitleLbl = c.Header->TitleLabel();
    // Created at no particular place; SetIcon moves it to the right end when its spec says
    // PrintImgAtRight.
    c.PrintImg = NewIcon(c[Panel::MidashiTopPnl], u"PrintImg"_s);
    // The helpers look up their parents among the panels, so they can run only after the loop has
    // filled the array.
    BuildBand(c, dpi);
    BuildQuestionPane(c, dpi);
    BuildSamplePane(c, dpi);
    return c;
}

// Searches each column at every depth and returns the first match, MainPnl before SubPnl. The
// controls must come from BuildPracticalWindow: in a default struct the columns are null and the
// search would go through a null pointer.
IconButton* FindPaneIcon(const PracticalWindowControls& controls, const QString& name) {
    for (Panel column : {Panel::MainPnl, Panel::SubPnl}) {
        if (auto* icon = controls[column]->findChild<IconButton*>(name))
            return icon;
    }
    return nullptr;
}

}  // namespace kd
