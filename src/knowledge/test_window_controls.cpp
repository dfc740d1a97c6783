/*
 * Builds the widget tree of the knowledge test window in one pass and returns the pointers in a
 * struct; it connects no signals. A header sits above a grey body, whose splitter holds the
 * question list, the question page and the answer sheet, in that order. The helpers make the
 * repeated pieces, and the size constants go through ScaleForDpi before use. Widgets are created
 * under a parent, so Qt releases them with the window and the returned pointers own nothing.
 */
#include "knowledge/test_window_controls.h"

#include "clock/test_header.h"
#include "common/rounding.h"
#include "controls/dialog_buttons.h"
#include "controls/tpl_button.h"
#include "controls/transparent_panel.h"
#include "controls/widget_helpers.h"
#include "knowledge/answer_sheet_rows.h"
#include "knowledge/test_window_rules.h"
#include "wbui/page_browser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Designed at 96 pixels per inch.
constexpr int kPaneTopHeight = 20;
constexpr int kToolRowHeight = 26;
constexpr int kBodyBorder = 5;
constexpr int kSplitterWidth = 5;
// The 22 must stay within the 26 of the tool row, whose height is fixed: at 96 DPI 4 pixels are
// left over.
constexpr QSize kNavigationButtonSize(36, 22);
constexpr int kPaneFont = 13;
constexpr int kButtonFont = 14;

// Written as 0xRRGGBB. QColor ignores the alpha byte of such a number, so the colours are opaque
// although that byte is zero.
constexpr quint32 kPaneBlue = 0x9DC3E6;
constexpr quint32 kBodyGrey = 0x454545;
constexpr quint32 kSilver = 0xC0C0C0;

// A blue pane title: "問題", "解答欄" or the question list's.
QLabel* PaneTop(QWidget* pane, QVBoxLayout* layout, const QString& panelName,
                const QString& labelName, const QString& text, int dpi) {
    QWidget* top = NewPanel(pane, panelName, QColor(kPaneBlue));
    top->setFixedHeight(ScaleForDpi(kPaneTopHeight, dpi));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(ScaleForDpi(4, dpi), 0, 0, 0);
    QLabel* label = NewLabel(top, labelName, text);
    SetFontPixels(label, ScaleForDpi(kPaneFont, dpi));
    SetTextColor(label, Qt::white);
    topLayout->addWidget(label);
    // The title lands on top only because it is added first, so call PaneTop before adding the
    // rest of the pane.
    layout->addWidget(top);
    // Only the question list keeps this label, because its title starts empty and is filled later;
    // the other two panes pass a fixed text and drop the result.
    return label;
}

TplButton* NewNavigationButton(QWidget* parent, const QString& name, const QString& caption,
                               const QString& hint, int dpi) {
    auto* button = new TplButton(parent);
    StylePageButton(button, name, caption, hint, kSilver, ScaleForDpi(kButtonFont, dpi));
    button->SetFontColor(Qt::black);
    // The caption is just an arrow character, so the hint serves as the readable name.
    button->setAccessibleName(hint);
    button->setFixedSize(ScaleForDpi(kNavigationButtonSize.width(), dpi),
                         ScaleForDpi(kNavigationButtonSize.height(), dpi));
    return button;
}

// A plain QLabel has no click signal and this one starts without a picture: the window has to draw
// the image and catch the mouse itself.
QLabel* NewZoomImage(QWidget* parent, QHBoxLayout* row, const QString& name, const QString& hint) {
    QLabel* image = NewLabel(parent, name);
    image->setToolTip(hint);
    image->setAccessibleName(hint);
    image->setCursor(Qt::PointingHandCursor);
    row->addWidget(image);
    return image;
}

// A child row gives its parent's row and its own, a top row gives its own and -1: the third child
// of the second entry is {1, 2}, the second entry itself {1, -1}. This holds for two levels only;
// a deeper row would lose its outermost parent.
ListEntry EntryOf(const QModelIndex& index) {
    if (index.parent().isValid())
        return {index.parent().row(), index.row()};
    return {index.row(), -1};
}

// Entries are red until answered; the selection keeps the button-shadow colour, with or without
// the focus.
class QuestionEntryDelegate : public QStyledItemDelegate {
public:
    QuestionEntryDelegate(QObject* parent, std::function<bool(ListEntry)> answered)
        : QStyledItemDelegate(parent), answered_(std::move(answered)) {}

    // Draws the entry without calling the base class, so icons, check boxes and the focus frame do
    // not appear.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, selected ? option.palette.color(QPalette::Dark)
                                                : option.palette.color(QPalette::Base));
        painter->setFont(option.font);
        // The answer state is asked for at each paint and not stored, so after an answer changes
        // the tree must be repainted before the colour follows.
        painter->setPen(answered_(EntryOf(index)) ? QColor(Qt::black) : QColor(0xFF, 0, 0));
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(Qt::DisplayRole).toString());
    }

private:
    // Must not be empty, since paint calls it unchecked, and what it captures must live as long as
    // the tree that owns this delegate.
    std::function<bool(ListEntry)> answered_;
};

// Without margins and spacing the title, tool row and content of a pane touch each other. Call it
// once per pane, as a widget accepts only one layout.
QVBoxLayout* ColumnLayout(QWidget* pane) {
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QTreeWidget* NewQuestionTree(QWidget* parent, int dpi, std::function<bool(ListEntry)> answered) {
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(u"QuestionTree"_s);
    tree->setAccessibleName(u"QuestionTree"_s);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    // Stops the user from expanding or collapsing entries; code still can, and must do so for
    // child entries to show, as items start collapsed.
    tree->setItemsExpandable(false);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree is also the delegate's parent, because setItemDelegate does not take ownership.
    tree->setItemDelegate(new QuestionEntryDelegate(tree, std::move(answered)));
    // The branch area of a selected entry takes the selection colour too.
    QPalette palette = tree->palette();
    // Setting both groups keeps the colour when the window loses the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Highlight, palette.color(QPalette::Dark));
    tree->setPalette(palette);
    SetFontPixels(tree, ScaleForDpi(kPaneFont, dpi));
    return tree;
}

}  // namespace

KnowledgeWindowControls BuildKnowledgeWindow(QWidget* window, int dpi,
                                             std::function<bool(ListEntry)> answered) {
    const auto scaled = [dpi](int designed) { return ScaleForDpi(designed, dpi); };
    KnowledgeWindowControls c;
    auto* root = new QVBoxLayout(window);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    TestHeaderLook look;
    look.StripName = u"MidashiPnl"_s;
    look.BandName = u"MidashiClientPnl"_s;
    c.MidashiPnl = new TestHeader(window, look, dpi);
    root->addWidget(c.MidashiPnl);

    QWidget* body = NewPanel(window, u"Panel2"_s, QColor(kBodyGrey));
    auto* bodyLayout = new QHBoxLayout(body);
    const int border = scaled(kBodyBorder);
    bodyLayout->setContentsMargins(border, border, border, border);
    c.Splitter = new QSplitter(Qt::Horizontal, body);
    c.Splitter->setObjectName(u"Splitter"_s);
    c.Splitter->setHandleWidth(scaled(kSplitterWidth));
    // Dragging a handle stops at a pane's minimum width instead of folding the pane away, which is
    // what gives the minimum widths set below their effect.
    c.Splitter->setChildrenCollapsible(false);
    // The same grey as kBodyGrey, so border and handles look like one frame; change both together.
    c.Splitter->setStyleSheet(u"QSplitter::handle{background:#454545;}"_s);
    bodyLayout->addWidget(c.Splitter);
    root->addWidget(body, 1);

    // A QSplitter takes in its child widgets in the order they are created. The stretch factors
    // and handle numbers below rely on SelectPnl being pane 0, MainPnl 1 and KaitoPnl 2.
    c.SelectPnl = NewPanel(c.Splitter, u"SelectPnl"_s, Qt::white);
    QVBoxLayout* select = ColumnLayout(c.SelectPnl);
    c.QuestionLbl =
        PaneTop(c.SelectPnl, select, u"SelectTopPnl"_s, u"QuestionLbl"_s, QString(), dpi);
    c.QuestionTree = NewQuestionTree(c.SelectPnl, dpi, std::move(answered));
    select->addWidget(c.QuestionTree, 1);

    c.MainPnl = NewPanel(c.Splitter, u"MainPnl"_s, Qt::white);
    QVBoxLayout* main = ColumnLayout(c.MainPnl);
    PaneTop(c.MainPnl, main, u"MainTopPnl"_s, u"MainTopLbl"_s, u"問題"_s, dpi);
    QWidget* tools = NewPanel(c.MainPnl, u"MainMidashiPnl"_s, Qt::white);
    tools->setFixedHeight(scaled(kToolRowHeight));
    auto* toolRow = new QHBoxLayout(tools);
    toolRow->setContentsMargins(scaled(4), 0, scaled(4), 0);
    toolRow->setSpacing(scaled(4));
    c.MondaiMinusImg = NewZoomImage(tools, toolRow, u"MondaiMinusImg"_s, u"縮小"_s);
    c.Mondai100Img = NewZoomImage(tools, toolRow, u"Mondai100Img"_s, u"100%表示"_s);
    c.MondaiPlusImg = NewZoomImage(tools, toolRow, u"MondaiPlusImg"_s, u"拡大"_s);
    c.PrintCmb = new QComboBox(tools);
    c.PrintCmb->setObjectName(u"PrintCmb"_s);
    c.PrintCmb->setToolTip(u"問題表示の切り替え"_s);
    c.PrintCmb->setAccessibleName(u"問題表示の切り替え"_s);
    toolRow->addWidget(c.PrintCmb);
    c.BackBtn = NewNavigationButton(tools, u"BackBtn"_s, u"<"_s, u"前へ"_s, dpi);
    c.NextBtn = NewNavigationButton(tools, u"NextBtn"_s, u">"_s, u"次へ"_s, dpi);
    toolRow->addWidget(c.BackBtn);
    toolRow->addWidget(c.NextBtn);
    // Takes up the spare width, so the tools stay together on the left.
    toolRow->addStretch(1);
    main->addWidget(tools);
    // Has no layout, because the browser and the overlay share the same space and a layout would
    // put them side by side. Their geometry is not set here.
    c.QuestionArea = new QWidget(c.MainPnl);
    c.QuestionArea->setObjectName(u"QuestionArea"_s);
    c.QuestionBrowser = new PageBrowser(c.QuestionArea);
    c.QuestionBrowser->setObjectName(u"QuestionBrowser"_s);
    c.QuestionBrowser->setAccessibleName(u"問題"_s);
    c.NkTransparent = new TNkTransparent(c.QuestionArea);
    c.NkTransparent->setObjectName(u"NkTransparent"_s);
    c.NkTransparent->setAccessibleName(u"NkTransparent"_s);
    // Keeps the overlay above its sibling; underneath, the page would cover it.
    c.NkTransparent->raise();
    main->addWidget(c.QuestionArea, 1);

    c.KaitoPnl = NewPanel(c.Splitter, u"KaitoPnl"_s, Qt::white);
    QVBoxLayout* kaito = ColumnLayout(c.KaitoPnl);
    PaneTop(c.KaitoPnl, kaito, u"KaitoTopPnl"_s, u"KaitoTopLbl"_s, u"解答欄"_s, dpi);
    c.KaitoScrollBox = new QScrollArea(c.KaitoPnl);
    c.KaitoScrollBox->setObjectName(u"KaitoScrollBox"_s);
    c.KaitoScrollBox->setAccessibleName(u"解答欄"_s);
    c.KaitoScrollBox->setFrameShape(QFrame::NoFrame);
    c.KaitoScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c.KaitoScrollBox->verticalScrollBar()->setSingleStep(32);
    c.Rows = new AnswerSheetRows(c.KaitoScrollBox, dpi);
    // The scroll area takes ownership. As widgetResizable stays off, the rows keep their own size
    // when the pane is dragged wider or narrower.
    c.KaitoScrollBox->setWidget(c.Rows);
    kaito->addWidget(c.KaitoScrollBox, 1);

    // Extra width goes to the question page alone when the window grows; the side panes keep
    // theirs.
    c.Splitter->setStretchFactor(0, 0);
    c.Splitter->setStretchFactor(1, 1);
    c.Splitter->setStretchFactor(2, 0);
    // Handle 0 lies before the first pane and is always hidden, so 1 is between list and page, and
    // 2 between page and sheet.
    c.Splitter->handle(1)->setObjectName(u"MMSpr"_s);
    c.Splitter->handle(2)->setObjectName(u"MKSpr"_s);
    c.MainPnl->setMinimumWidth(MondaiMimSize(dpi));
    // An explicit minimum overrides the one the contents ask for, so the side panes can be dragged
    // almost shut.
    c.SelectPnl->setMinimumWidth(1);
    c.KaitoPnl->setMinimumWidth(1);
    return c;
}

}  // namespace kd
