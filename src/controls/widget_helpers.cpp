/*
 * Builds labels and panels that carry an object name and an accessible name from the start, and
 * changes their text or font later. NewSizedLabel goes through NewLabel and SetFontPixels before
 * it measures the label.
 */
#include "controls/widget_helpers.h"

#include "platform/display_screen.h"

#include <QColor>
#include <QLabel>

namespace kd {

int ScreenDpi() {
    return CurrentDisplayScreen().LogicalDpi();
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Set ahead of the text, so a caption such as "<b>1</b>" shows its brackets instead of being
    // detected as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setAccessibleName(text.isEmpty() ? name : text);
    return label;
}

QLabel* NewSizedLabel(QWidget* parent, const QString& name, int pixels, const QString& text,
                      const QString& family) {
    QLabel* label = NewLabel(parent, name, text);
    SetFontPixels(label, pixels, family);
    // Comes last because the size depends on both the text and the font.
    label->adjustSize();
    return label;
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(text.isEmpty() ? label->objectName() : text);
}

QWidget* NewPanel(QWidget* parent, const QString& name, const QColor& color) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAccessibleName(name);
    FillBackground(panel, color);
    return panel;
}

void SetFontPixels(QWidget* widget, int pixels, const QString& family) {
    QFont font = widget->font();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(pixels);
    widget->setFont(font);
}

}  // namespace kd
