// One-line edit that takes only a number: right-aligned, thousands grouped, edited at the end.
#pragma once

#include "controls/num_edit_model.h"

#include <QLineEdit>

namespace kd {

class TNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // A count of ten-thousandths (kNumEditScale); setting it reformats the text unless the text
    // already reads as this value.
    qint64 Value() const { return model_.Value(); }
    void SetValue(qint64 value);
    // The text is changed only by the control itself.
    QString Text() const { return text(); }

    int MaxDegits() const { return model_.MaxDegits(); }
    // Only 1 … 17 is taken.
    void SetMaxDegits(int maxDegits) { model_.SetMaxDegits(maxDegits); }
    int FixDecimal() const { return model_.FixDecimal(); }
    // Only 0 … 3 is taken.
    void SetFixDecimal(int fixDecimal) { model_.SetFixDecimal(fixDecimal); }
    bool PutAComma() const { return model_.PutAComma(); }
    void SetPutAComma(bool putAComma) { model_.SetPutAComma(putAComma); }
    bool CanNegative() const { return model_.CanNegative(); }
    void SetCanNegative(bool canNegative) { model_.SetCanNegative(canNegative); }
    bool ZeroDisplay() const { return model_.ZeroDisplay(); }
    void SetZeroDisplay(bool zeroDisplay) { model_.SetZeroDisplay(zeroDisplay); }
    // Kept for the settings; the behaviour does not depend on it.
    QChar LeadingChar() const { return leadingChar_; }
    void SetLeadingChar(QChar leadingChar) { leadingChar_ = leadingChar; }
    // Gaining the focus other than by the mouse selects the whole text.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }

Q_SIGNALS:
    void OnChange();

protected:
    // The simple system beep; a refused key sounds it.
    virtual void Beep();

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    using QLineEdit::setText;

    void Apply(NumEditModel::Outcome outcome);
    void CaretToEnd();

    NumEditModel model_;
    QChar leadingChar_ = u' ';
    bool autoSelect_ = true;
};

}  // namespace kd
