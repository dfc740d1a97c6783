/*
 * Builds flat, round-cornered TplButtons in fixed colour pairs. MakeDialogButton creates a button
 * that its Qt parent owns, gives it one fixed size and stores the modal result that a click hands
 * to the enclosing dialog. StylePageButton restyles a button the caller already has and leaves its
 * size and modal result as they were.
 */
#include "controls/dialog_buttons.h"

#include "controls/tpl_button.h"

namespace kd {
using namespace Qt::StringLiterals;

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

void StylePageButton(TplButton* button, const QString& name, const QString& caption,
                     const QString& hint, quint32 rgb, int fontPixels) {
    button->setObjectName(name);
    button->SetButtonStyle(TplButtonStyle::bsRoundRect);
    button->SetGradation(false);
    // QColor takes an RGB value as fully opaque.
    button->SetColor(QColor(rgb));
    button->SetFontColor(Qt::white);
    button->setToolTip(hint);
    button->CaptionA().SetCaption(caption);
    // The height is in pixels, so the caption does not scale with the font DPI as a point size
    // would and keeps its proportion to the button.
    QFont font(u"メイリオ"_s);
    font.setPixelSize(fontPixels);
    button->setFont(font);
}

}  // namespace kd
