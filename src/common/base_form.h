// The borderless base window of every screen: error handler, base font and centring.
#pragma once

#include "common/font_config.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace kd {

// The pick (PickBaseFontFamily) among the families installed on this system.
QString BaseFontFamily();

// Whether the base font applies to this control: labels (TplLabel too), memos, check boxes, radio
// buttons, one-line edits, combo boxes, rounded buttons, panels and list boxes.
bool TakesBaseFont(const QWidget* widget);

// Top-left coordinate that centres size within outer, halves to even.
int CenteredPosition(int outer, int size);

class TfrmKDForm : public QWidget {
    Q_OBJECT

public:
    // Qt::Widget as flags places the form inside another window (a page of the main window). A
    // window stacks as every window of the program does (common/window_stacking.h).
    explicit TfrmKDForm(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);

    // Sets the base font's name (sizes, styles and colours stay) on every control that takes it;
    // subclasses call it once their controls are built.
    void ApplyBaseFont();

    // Centres the window on the primary screen.
    void CenterOnScreen();
};

}  // namespace kd
