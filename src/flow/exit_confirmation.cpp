#include "flow/exit_confirmation.h"

#include "controls/modal_result.h"
#include "controls/tpl_button.h"

#include <QLabel>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TplButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                      const QColor& color, const QColor& fontColor, int modalResult) {
    auto* button = new TplButton(parent);
    button->setObjectName(name);
    button->SetButtonStyle(TplButtonStyle::bsRoundRect);
    button->SetGradation(false);
    button->SetColor(color);
    button->SetFontColor(fontColor);
    button->CaptionA().SetCaption(caption);
    button->SetModalResult(modalResult);
    return button;
}

}  // namespace

TfrmKDED0010::TfrmKDED0010(QWidget* owner) : TfrmKDDialogForm(owner, QSize(439, 116)) {
    setObjectName(u"frmKDED0010"_s);
    const QString title = u"受験プログラムの終了"_s;
    setWindowTitle(title);
    setAccessibleName(title);
    SetTitle(title);
    TitleLabel()->setObjectName(u"Label1"_s);

    QWidget* body = ClientArea();
    const QString question = u"受験プログラムを終了しますか？"_s;
    auto* message = new QLabel(question, body);
    message->setObjectName(u"Label2"_s);
    message->setAccessibleName(question);
    message->setGeometry(16, 6, 405, 26);

    MakeButton(body, u"EndBtn"_s, u"はい"_s, QColor(0x2F, 0x55, 0x98), Qt::white, kModalResultOk)
        ->setGeometry(211, 38, 100, 30);
    MakeButton(body, u"CancelBtn"_s, u"いいえ"_s, Qt::white, Qt::black, kModalResultCancel)
        ->setGeometry(321, 38, 100, 30);
}

}  // namespace kd
