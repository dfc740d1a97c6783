// The look every dialog of the program shares: a 1-pixel grey frame, a blue title bar whose white
// caption drags the window, a white body; centred on the screen when shown, stacked above its
// owner.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPoint>

class QFrame;
class QLabel;

namespace kd {

// Height of the title bar, at the design's 96 pixels per inch (Qt scales logical pixels).
inline constexpr int kDialogTitleHeight = 38;
// Pixel size of the dialogs' texts.
inline constexpr int kDialogFontPixelSize = 17;

class TfrmKDDialogForm : public QDialog {
    Q_OBJECT

public:
    // clientSize is the designed size of the whole window, frame included; owner may be nullptr
    // (a dialog owned by the application).
    TfrmKDDialogForm(QWidget* owner, const QSize& clientSize);

    // A new size of the whole window: the title bar and the body follow it.
    void SetFormSize(const QSize& size);

    // The title bar's caption; the window title is set separately where it differs.
    void SetTitle(const QString& title);
    // "Panel1", holding "TitleLbl"; screens rename them where their design does.
    QFrame* TitlePanel() const { return titlePanel_; }
    QLabel* TitleLabel() const { return titleLabel_; }
    // The white body under the title bar, inside the frame: the screen's controls go here.
    QWidget* ClientArea() const { return clientArea_; }
    // Pressing the mouse on `handle` and dragging moves the dialog.
    void AddDragHandle(QWidget* handle);

    // Centres the window on the primary screen; runs whenever it is shown.
    void CenterOnScreen();

public Q_SLOTS:
    // Dialogs end through their buttons only: Escape and the system's close request do nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* titlePanel_;
    QLabel* titleLabel_;
    QWidget* clientArea_;
    bool dragging_ = false;
    QPoint dragOffset_;  // pointer position relative to the window's top-left corner
};

}  // namespace kd
