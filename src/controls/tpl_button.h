// Push button of every screen: paints itself completely (frame styles, gradient or solid colour,
// two caption lines, picture, pressed look, focus mark, engraved disabled look) and hands its
// modal result to the dialog it sits on.
#pragma once

#include "controls/button_geometry.h"
#include "controls/modal_result.h"
#include "controls/tpl_button_parts.h"

#include <QColor>
#include <QWidget>
#include <vector>

class QShortcut;

namespace kd {

class TplButton : public QWidget {
    Q_OBJECT

public:
    explicit TplButton(QWidget* parent = nullptr);

    TplButtonStyle ButtonStyle() const { return buttonStyle_; }
    // The rounded styles clip the widget to their rounded rectangle.
    void SetButtonStyle(TplButtonStyle buttonStyle);
    // Escape anywhere on the window clicks the button.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel);
    bool Gradation() const { return gradation_; }
    // Switching it on also switches ParentColor off.
    void SetGradation(bool gradation);
    QColor GradBeginColor() const { return gradBeginColor_; }
    void SetGradBeginColor(const QColor& color);
    QColor GradEndColor() const { return gradEndColor_; }
    void SetGradEndColor(const QColor& color);
    // Off: no focus on a mouse press, no focus mark, pressed offset, engraved look, dialog keys or
    // OnEnter/OnExit.
    bool HasFocus() const { return hasFocus_; }
    void SetHasFocus(bool hasFocus);
    // Handed to the dialog on every click (kModalResultNone too, which keeps it open).
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int modalResult) { modalResult_ = modalResult; }

    TplBtnImage& Image() { return image_; }
    const TplBtnImage& Image() const { return image_; }
    void SetImage(const TplBtnImage& image) { image_.Assign(image); }
    TplBtnCaption& CaptionA() { return captionA_; }
    const TplBtnCaption& CaptionA() const { return captionA_; }
    void SetCaptionA(const TplBtnCaption& caption) { captionA_.Assign(caption); }
    TplBtnCaption& CaptionB() { return captionB_; }
    const TplBtnCaption& CaptionB() const { return captionB_; }
    void SetCaptionB(const TplBtnCaption& caption) { captionB_.Assign(caption); }

    int CaptionLineSpace() const { return captionLineSpace_; }
    void SetCaptionLineSpace(int captionLineSpace);
    // Holds the computed y of the first line while CaptionVertCenter is on.
    int CaptionTop() const { return captionTop_; }
    // Turns CaptionVertCenter off.
    void SetCaptionTop(int captionTop);
    bool CaptionVertCenter() const { return captionVertCenter_; }
    void SetCaptionVertCenter(bool captionVertCenter);
    TplBtnFrameType FlatFrameType() const { return flatFrameType_; }
    void SetFlatFrameType(TplBtnFrameType flatFrameType);
    int RoundDiameter() const { return roundDiameter_; }
    void SetRoundDiameter(int roundDiameter);

    // The solid background; with ParentColor the parent's background colour.
    QColor Color() const;
    // Switches ParentColor off.
    void SetColor(const QColor& color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);
    QColor FontColor() const { return fontColor_; }
    void SetFontColor(const QColor& color);
    // Reached by the Tab key.
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool tabStop);

    QSize sizeHint() const override;

    // Ends the pressed look, hands ModalResult to the dialog and raises OnClick.
    virtual void Click();

Q_SIGNALS:
    void OnClick();
    void OnDblClick();
    void OnEnter();
    void OnExit();
    void OnMouseEnter(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, QPoint position);
    void OnMouseLeave(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, QPoint position);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QSize DeviceSize() const;
    // The pixel rows the button covers on the device: all of it, or its rounded rectangle.
    std::vector<QRect> DeviceShape() const;
    void UpdateRegion();
    void UpdateAccessibleName();
    void ApplyDefaultCaption();
    void PressLeft();

    // These draw in device pixels.
    void PaintBackground(QPainter& painter, const std::vector<QRect>& shape) const;
    void PaintFrame(QPainter& painter) const;
    void PaintRoundFocusMark(QPainter& painter) const;
    void InvertFocusRectangle(QImage& surface) const;
    // These draw in logical pixels.
    void PaintPicture(QPainter& painter);
    void PaintCaptions(QPainter& painter);
    void PaintCaptionLine(QPainter& painter, const TplBtnCaption& caption, int top) const;

    TplButtonStyle buttonStyle_ = TplButtonStyle::bsNormal;
    bool cancel_ = false;
    bool gradation_ = true;
    QColor gradBeginColor_ = QColor(0xFF, 0xFF, 0xFF);
    QColor gradEndColor_ = QColor(0xC0, 0xC0, 0xC0);
    bool hasFocus_ = true;
    int modalResult_ = kModalResultNone;
    TplBtnImage image_;
    TplBtnCaption captionA_;
    TplBtnCaption captionB_;
    int captionLineSpace_ = 4;
    int captionTop_ = 0;
    bool captionVertCenter_ = true;
    TplBtnFrameType flatFrameType_ = TplBtnFrameType::bffFlat;
    int roundDiameter_ = 7;
    QColor color_;
    bool parentColor_ = false;
    QColor fontColor_ = QColor(0, 0, 0);
    QShortcut* cancelShortcut_ = nullptr;

    bool pressed_ = false;        // the pressed look
    bool mouseCaptured_ = false;  // the left button is down since a press on the button
    bool clickArmed_ = false;     // releasing it inside clicks
    bool defaultCaptionApplied_ = false;
};

}  // namespace kd
