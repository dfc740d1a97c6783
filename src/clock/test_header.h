// TestHeader: the header of both test windows: a blue title bar with the test's title, and below
// it a white band with the notes button, the exam clock's bar and label, and the end button.
#pragma once

#include "clock/exam_clock.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace kd {

class TplButton;
class TplLabel;

// What differs between the two windows; sizes and font pixels as designed for 96 pixels per inch.
struct TestHeaderLook {
    QString StripName;  // the whole header
    QString BandName;   // the white band under the title bar
    int StripHeight = 65;
    int TitleBarHeight = 24;
    int TitlePixels = 14;
    int ClockPixels = 16;
    int ButtonPixels = 14;
    // Empty: the labels keep the font the window gives them.
    QString FontFamily;
    bool NotesButton = true;
};

class TestHeader : public QWidget {
    Q_OBJECT

public:
    TestHeader(QWidget* parent, const TestHeaderLook& look, int dpi);

    QWidget* TitleBar() const { return titleBar_; }     // MidashiTopPnl
    TplLabel* TitleLabel() const { return titleLbl_; }  // TitleLbl
    QWidget* Band() const { return band_; }
    TplButton* NotesButton() const { return tyuiBtn_; }  // TyuiBtn; nullptr without one
    QWidget* ClockTrack() const { return timeProgress1Pnl_; }
    QWidget* ClockFill() const { return timeProgress2Pnl_; }
    QLabel* ClockLabel() const { return timeProgressLbl_; }
    TplButton* EndButton() const { return endBtn_; }

    void SetTitle(const QString& title);
    // The clock's label text and the fill's width and colour.
    void ShowClock(const ClockDisplay& display);

    // On at first: the header places its parts whenever it is resized or its texts change. A
    // window that arranges them itself turns it off.
    void SetPlacesParts(bool placesParts);
    void PlaceParts();

Q_SIGNALS:
    void ClockLabelClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Scaled(int designed) const;

    int dpi_;
    int titleBarHeight_ = 0;
    bool placesParts_ = true;
    QWidget* titleBar_;
    TplLabel* titleLbl_;
    QWidget* band_;
    TplButton* tyuiBtn_ = nullptr;
    QWidget* timeProgress1Pnl_;
    QWidget* timeProgress2Pnl_;
    QLabel* timeProgressLbl_;
    TplButton* endBtn_;
};

}  // namespace kd
