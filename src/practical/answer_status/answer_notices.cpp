/*
 * Builds the modal notices that can stop or question the end of a part, and turns the user's
 * answer into a yes or no. Each constructor stacks its text from the top down: AddText returns
 * where the next block starts, and the last such value places the buttons. EndNoticeLetsGoOn is
 * the way in; it runs the dialog that belongs to the notice and maps its modal result.
 */
#include "practical/answer_status/answer_notices.h"

#include "controls/dialog_buttons.h"
#include "controls/modal_result.h"
#include "controls/tpl_button.h"
#include "practical/answer_status/answer_status_widgets.h"

#include <QLabel>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kMargin = 20;
constexpr int kTextTop = 16;
constexpr int kLineHeight = 26;
constexpr int kButtonGap = 10;

void Entitle(TfrmKDDialogForm* dialog, const QString& name, const QString& title) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->SetTitle(title);
}

// Lines of the notice's read-only text from `top`; returns the top of the next line.
int AddText(QWidget* body, const QString& name, const QStringList& lines, int top,
            const QColor& color = Qt::black) {
    // The height follows the number of entries, not the width of the text, so long sentences are
    // broken by hand into several entries.
    const int height = static_cast<int>(lines.size()) * kLineHeight;
    QLabel* text = NewStatusLabel(body, name, lines.join(u'\n'),
                                  QRect(kMargin, top, body->width() - 2 * kMargin, height), color);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return top + height;
}

// The buttons side by side at the right, the last one at the margin.
void PlaceButtons(QWidget* body, const QList<TplButton*>& buttons, int top) {
    // Works leftwards from the right margin: in a body 600 wide, two buttons of 90 land at 490 and
    // 390.
    int left = body->width() - kMargin;
    for (qsizetype i = buttons.size() - 1; i >= 0; --i) {
        left -= buttons[i]->width();
        buttons[i]->move(left, top);
        left -= kButtonGap;
    }
}

void AddCloseButton(QWidget* body, int top) {
    PlaceButtons(body,
                 {MakeDialogButton(body, u"CloseBtn"_s, u"閉じる"_s, DialogButtonLook::Neutral,
                                   kModalResultOk)},
                 top);
}

template <typename Notice>
int ShowNotice(QWidget* owner) {
    // The dialog lives only for this call: exec() blocks until it closes, and it is destroyed on
    // return, before its owner.
    Notice notice(owner);
    return notice.exec();
}

}  // namespace

TfrmKDZK0010::TfrmKDZK0010(QWidget* owner) : TfrmKDDialogForm(owner, QSize(460, 170)) {
    Entitle(this, u"frmKDZK0010"_s, u"ファイルの保存確認"_s);
    QWidget* body = ClientArea();
    const int bottom = AddText(
        body, u"MessageMem"_s,
        {u"開いているファイルがあります。"_s, u"開いているファイルはすべて閉じてください。"_s},
        kTextTop);
    AddCloseButton(body, bottom + 18);
}

TfrmKDZK0020::TfrmKDZK0020(QWidget* owner) : TfrmKDDialogForm(owner, QSize(600, 250)) {
    Entitle(this, u"frmKDZK0020"_s, u"採点対象のファイルチェック"_s);
    QWidget* body = ClientArea();
    // The blocks end at 68, 102 and 128: two lines from 16, one line from 76 after a gap of 8, and
    // the note directly below. The buttons then go at 146.
    int bottom = AddText(body, u"MessageMem"_s,
                         {u"実技試験で作成したファイルが「実技用」フォルダーに保存されてい"_s,
                          u"ないため、採点対象ファイルがありません。"_s},
                         kTextTop);
    bottom = AddText(body, u"QuestionMem"_s, {u"このまま次へ進みますか？"_s}, bottom + 8);
    bottom =
        AddText(body, u"NoteMem"_s, {u"（実技試験は採点対象ファイルなしとして採点されます。）"_s},
                bottom, Qt::red);
    PlaceButtons(body,
                 {MakeDialogButton(body, u"OkBtn"_s, u"はい"_s, DialogButtonLook::Affirmative,
                                   kModalResultOk),
                  MakeDialogButton(body, u"CancelBtn"_s, u"いいえ"_s, DialogButtonLook::Negative,
                                   kModalResultCancel)},
                 bottom + 18);
}

TfrmKDZK0030::TfrmKDZK0030(QWidget* owner) : TfrmKDDialogForm(owner, QSize(560, 170)) {
    Entitle(this, u"frmKDZK0030"_s, u"未チェックの項目"_s);
    QWidget* body = ClientArea();
    const int bottom = AddText(body, u"MessageMem"_s,
                               {u"未チェックの項目があります。"_s,
                                u"チェックボックスの内容を確認し、全てチェックしてください。"_s},
                               kTextTop);
    AddCloseButton(body, bottom + 18);
}

bool EndNoticeLetsGoOn(QWidget* owner, EndNotice notice) {
    switch (notice) {
        case EndNotice::Unchecked:
            // The result is ignored, since closing this notice is not consent: the user has to put
            // things right and press the end button again.
            ShowNotice<TfrmKDZK0030>(owner);
            return false;
        case EndNotice::OpenFile:
            ShowNotice<TfrmKDZK0010>(owner);
            return false;
        case EndNotice::NoAnswerFile:
            // Any result other than OK counts as going back.
            return ShowNotice<TfrmKDZK0020>(owner) == kModalResultOk;
        case EndNotice::None:
            break;
    }
    return true;
}

}  // namespace kd
