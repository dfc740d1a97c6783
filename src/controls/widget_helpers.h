// Helpers every screen builds its controls with: labels, panels, fonts and the DPI the screens are
// laid out for (the colours are common/window_helpers.h).
#pragma once

#include "common/window_helpers.h"

#include <QString>

class QColor;
class QLabel;
class QWidget;

namespace kd {

// Pixels per inch the screens are laid out for: the display's logical DPI across.
int ScreenDpi();

// A label that shows its text as it is: plain text, never markup, so that a text from the exam
// package or from the candidate cannot turn into formatting or links. Its accessible name is the
// text, or the object name while the text is empty.
QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text = QString());
// NewLabel in a font of `pixels` (and of `family` when one is given), sized to its text.
QLabel* NewSizedLabel(QWidget* parent, const QString& name, int pixels,
                      const QString& text = QString(), const QString& family = QString());
// The label's text and, with it, its accessible name (the object name while the text is empty).
void SetLabelText(QLabel* label, const QString& text);

// A panel filled with colour, named for the tests and for accessibility.
QWidget* NewPanel(QWidget* parent, const QString& name, const QColor& color);
// The font's size in pixels, and its family when one is given.
void SetFontPixels(QWidget* widget, int pixels, const QString& family = QString());

}  // namespace kd
