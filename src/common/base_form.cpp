#include "common/base_form.h"

#include "common/rounding.h"
#include "common/window_helpers.h"
#include "common/window_stacking.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>

namespace kd {
using namespace Qt::StringLiterals;

// Families actually installed: a font-configuration alias does not make a name installed.
QString BaseFontFamily() {
    // The first use of fonts in every window.
    WaitForFontConfiguration();
    return PickBaseFontFamily(QFontDatabase::families());
}

bool TakesBaseFont(const QWidget* widget) {
    // The controls library builds on this one, so its classes are known by name only.
    return qobject_cast<const QLabel*>(widget) || widget->inherits("kd::TplLabel") ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           widget->inherits("kd::TplButton") || widget->metaObject() == &QFrame::staticMetaObject ||
           qobject_cast<const QListView*>(widget);
}

int CenteredPosition(int outer, int size) {
    return RoundHalfToEven((outer - size) / 2.0);
}

TfrmKDForm::TfrmKDForm(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, ProgramWindowFlags(flags | Qt::FramelessWindowHint, parent)) {}

void TfrmKDForm::ApplyBaseFont() {
    const QString family = BaseFontFamily();
    for (QWidget* child : findChildren<QWidget*>()) {
        if (!TakesBaseFont(child))
            continue;
        QFont font = child->font();
        font.setFamily(family);
        child->setFont(font);
    }
}

void TfrmKDForm::CenterOnScreen() {
    CenterWindowOnScreen(this);
}

}  // namespace kd
