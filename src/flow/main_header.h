// MainHeader: the header band of the main window with the logo, the step indicator and the close
// button.
#pragma once

#include "flow/step_header.h"

#include <QFrame>
#include <QList>
#include <QStringList>
#include <optional>

class QLabel;

namespace kd {

class MainHeader : public QFrame {
    Q_OBJECT

public:
    explicit MainHeader(QWidget* parent = nullptr);

    // Reads the parts from the exam folder, lays the indicator out for this part code and stage,
    // and fits the band's height to it.
    void DrawStepHeader(const QString& buKbn, int printKbn);
    // The close button and the logo from the exam's images, placed against the window's width.
    void DrawHeaderImages();
    // The files DrawHeaderImages reads.
    static QStringList PicturePaths();

    void ShowIndicator(bool visible);
    void SetCloseButtonVisible(bool visible);

    int BandHeight() const;
    // Bottom edge of the step indicator: MidashiPnl top + height.
    int IndicatorBottom() const;

    // The first bar, for the cross-fade out of the linkage stage.
    int FirstBarWidth() const;
    void SetFirstBarFill(int pixels);

    const StepHeaderLayout& Layout() const { return layout_; }

    // Pixels per inch the header is drawn for; the display's unless set.
    int Dpi() const;
    void SetDpi(int dpi) { dpi_ = dpi; }

Q_SIGNALS:
    void CloseImgClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct CircleControls {
        QLabel* Ellipse;
        QLabel* Number;
        QLabel* Title;
    };
    struct BarControls {
        QFrame* Gray;
        QFrame* Blue;
    };

    int MainWidth() const;
    StepHeaderMeasures Measure() const;
    void Apply(const StepHeaderLayout& layout);
    void ApplyCircle(int index, const StepCircle& circle);
    void ApplyBar(int index, const StepBar& bar);
    void ApplyPartLabel(int index, const PartLabel& label);
    void DrawBrackets(const StepHeaderLayout& layout);

    QFrame* logoPnl_;
    QLabel* logoImg_;
    QFrame* midashiPnl_;
    QLabel* midashiImg_;
    QFrame* closePnl_;
    QLabel* closeImg_;
    QList<CircleControls> circles_;
    QList<BarControls> bars_;
    QList<QLabel*> partLabels_;
    StepHeaderLayout layout_;
    std::optional<int> dpi_;
};

}  // namespace kd
