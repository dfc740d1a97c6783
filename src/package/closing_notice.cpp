/*
 * Shows the dialog at the end of the exam, with the folder and the file name of the answer package
 * in two framed rows. The constructor lays out what does not depend on the path; the caller then
 * sets FileName, and showEvent splits it with FolderPart and FileNamePart and fills the labels.
 * FileName must therefore be set before the dialog is shown, as a later change is picked up only
 * at the next show event.
 */
#include "package/closing_notice.h"

#include "common/base_form.h"
#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "controls/widget_helpers.h"

#include <QFrame>
#include <QLabel>
#include <QTextLayout>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kMargin = 30;
constexpr int kHeadingWidth = 180;
constexpr int kCellFrame = 2;
constexpr int kPathWrapWidth = 655;
constexpr int kPathRowTop = 70;
constexpr int kPathRowHeight = 100;
constexpr int kNameRowHeight = 56;
// Consecutive rows share their frame line.
constexpr int kNameRowTop = kPathRowTop + kPathRowHeight - kCellFrame;

const QString kHeadingStyle = u"background-color:#B4C7E7; border:2px solid #DAE3F3;"_s;

QFont PixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QRect& geometry) {
    QLabel* label = NewLabel(parent, objectName);
    label->setGeometry(geometry);
    return label;
}

QLabel* MakeHeading(QWidget* parent, const QString& objectName, const QString& text,
                    const QRect& geometry) {
    QLabel* heading = MakeLabel(parent, objectName, geometry);
    heading->setFont(PixelFont(BaseFontFamily(), 20));
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(kHeadingStyle);
    SetLabelText(heading, text);
    return heading;
}

QFrame* MakeValueCell(QWidget* parent, const QString& objectName, const QRect& geometry) {
    auto* cell = new QFrame(parent);
    cell->setObjectName(objectName);
    cell->setGeometry(geometry);
    // The selector limits the style to this cell; without it the label inside, itself a QFrame,
    // would take on the border too.
    cell->setStyleSheet(
        u"#%1 { background-color:white; border:2px solid #DAE3F3; }"_s.arg(objectName));
    return cell;
}

}  // namespace

// Lets QTextLayout find the break points and cuts the text there. font must be the one the label
// draws with, or the lines may come out wider than width.
QStringList WrappedLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    // A path may have no spaces, so a break inside a word must be allowed; plain word wrap would
    // let a long folder name run past width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line holds its text only once its width is set, so this must come before textStart()
        // and textLength() are read.
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

QString FolderPart(const QString& filePath) {
    // "/a/b.kdz" gives "/a", and "/b.kdz" gives "/", where left(0) would lose the root.
    const qsizetype slash = filePath.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    return slash == 0 ? u"/"_s : filePath.left(slash);
}

QString FileNamePart(const QString& filePath) {
    // Without a '/' lastIndexOf gives -1, so mid(0) returns the whole text.
    return filePath.mid(filePath.lastIndexOf(u'/') + 1);
}

TfrmKDTF0020::TfrmKDTF0020(QWidget* owner) : TfrmKDDialogForm(owner, QSize(899, 320)) {
    setObjectName(u"frmKDTF0020"_s);
    setWindowTitle(u"試験の終了"_s);
    SetTitle(u"試験の終了"_s);

    QWidget* body = ClientArea();
    // The value column starts at 30 + 180 - 2 = 208, on the right frame line of the headings, and
    // ends kMargin before the right edge of the body.
    const int valueLeft = kMargin + kHeadingWidth - kCellFrame;
    const int valueWidth = body->width() - kMargin - valueLeft;

    QLabel* message = MakeLabel(body, u"MessageMemo"_s, QRect(kMargin, 10, valueWidth, 52));
    SetLabelText(message,
                 u"すべての試験が終了しました。\n"
                 u"試験監督者の指示に従い、作成された答案ファイルを提出してください。"_s);

    MakeHeading(body, u"PlaceHeadingLbl"_s, u"作成場所"_s,
                QRect(kMargin, kPathRowTop, kHeadingWidth, kPathRowHeight));
    MakeHeading(body, u"NameHeadingLbl"_s, u"答案ファイル名"_s,
                QRect(kMargin, kNameRowTop, kHeadingWidth, kNameRowHeight));

    pathPanel_ = MakeValueCell(body, u"TouanFilePathPnl"_s,
                               QRect(valueLeft, kPathRowTop, valueWidth, kPathRowHeight));
    // The height depends on the number of wrapped lines and is set in showEvent.
    pathLabel_ = MakeLabel(pathPanel_, u"TouanFilePathLbl"_s,
                           QRect(2 * kCellFrame, kCellFrame, kPathWrapWidth, 0));
    pathLabel_->setFont(PixelFont(u"メイリオ"_s, kDialogFontPixelSize));

    QFrame* namePanel = MakeValueCell(body, u"TouanFileNamePnl"_s,
                                      QRect(valueLeft, kNameRowTop, valueWidth, kNameRowHeight));
    nameLabel_ = MakeLabel(namePanel, u"TouanFileNameLbl"_s,
                           QRect(2 * kCellFrame, kCellFrame, valueWidth - 4 * kCellFrame,
                                 kNameRowHeight - 2 * kCellFrame));
    nameLabel_->setFont(pathLabel_->font());
    nameLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameLabel_->setWordWrap(true);

    TplButton* ok = MakeDialogButton(body, u"OkBtn"_s, u"終了する"_s, DialogButtonLook::Neutral,
                                     kModalResultOk);
    ok->resize(120, 32);
    ok->move(body->width() - kMargin - ok->width(), kNameRowTop + kNameRowHeight + 10);
}

void TfrmKDTF0020::showEvent(QShowEvent* event) {
    // A Qt label breaks lines at "\n" alone.
    SetLabelText(
        pathLabel_,
        WrappedLines(FolderPart(FileName), pathLabel_->font(), kPathWrapWidth).join(u'\n'));
    // Must follow the setting of the text, as the size hint is worked out from it.
    const int height = pathLabel_->sizeHint().height();
    pathLabel_->setGeometry(pathLabel_->x(), CenteredPosition(pathPanel_->height(), height),
                            kPathWrapWidth, height);
    SetLabelText(nameLabel_, FileNamePart(FileName));
    TfrmKDDialogForm::showEvent(event);
}

}  // namespace kd
