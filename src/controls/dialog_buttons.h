// The rounded buttons of the dialogs in their three looks, and the solid ones of the pages.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace kd {

class TplButton;

// Affirmative #FF6600 and neutral #2F5598 with white captions, negative white with a black one.
enum class DialogButtonLook { Affirmative, Neutral, Negative };

inline constexpr int kDialogButtonWidth = 100;
inline constexpr int kDialogButtonHeight = 30;

TplButton* MakeDialogButton(QWidget* parent, const QString& objectName, const QString& caption,
                            DialogButtonLook look, int modalResult);

// A rounded button of the pages: solid colour 0xRRGGBB, white caption of `fontPixels`.
void StylePageButton(TplButton* button, const QString& name, const QString& caption,
                     const QString& hint, quint32 rgb, int fontPixels);

}  // namespace kd
