#include "controls/dialog_buttons.h"

#include "controls/tpl_button.h"

namespace kd {

TplButton* MakeDialogButton(QWidget* parent, const QString& objectName, const QString& caption,
                            DialogButtonLook look, int modalResult) {
    auto* button = new TplButton(parent);
    button->setObjectName(objectName);
    button->SetButtonStyle(TplButtonStyle::bsRoundRect);
    button->SetGradation(false);
    switch (look) {
        case DialogButtonLook::Affirmative:
            button->SetColor(QColor(0xFF, 0x66, 0x00));
            button->SetFontColor(Qt::white);
            break;
        case DialogButtonLook::Neutral:
            button->SetColor(QColor(0x2F, 0x55, 0x98));
            button->SetFontColor(Qt::white);
            break;
        case DialogButtonLook::Negative:
            button->SetColor(Qt::white);
            button->SetFontColor(Qt::black);
            break;
    }
    button->CaptionA().SetCaption(caption);
    button->SetModalResult(modalResult);
    button->resize(kDialogButtonWidth, kDialogButtonHeight);
    return button;
}

}  // namespace kd
