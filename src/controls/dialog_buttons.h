// The rounded buttons of the dialogs in their three looks.
#pragma once

#include <QString>

class QWidget;

namespace kd {

class TplButton;

// Affirmative #FF6600 and neutral #2F5598 with white captions, negative white with a black one.
enum class DialogButtonLook { Affirmative, Neutral, Negative };

inline constexpr int kDialogButtonWidth = 100;
inline constexpr int kDialogButtonHeight = 30;

TplButton* MakeDialogButton(QWidget* parent, const QString& objectName, const QString& caption,
                            DialogButtonLook look, int modalResult);

}  // namespace kd
