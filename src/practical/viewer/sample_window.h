// TfrmKDSM0010: the separate figure and finished-sample window, which the practical test window
// shows beside or above itself when the candidate detaches the viewer.
#pragma once

#include "common/base_form.h"
#include "practical/viewer/sample_window_rules.h"

#include <optional>

namespace kd {

class IconButton;
class SampleWindowOwner;
class TplLabel;
class ViewerPane;

class TfrmKDSM0010 : public TfrmKDForm {
    Q_OBJECT

public:
    // ownerWindow is the practical test window, which the window stays above and is placed beside;
    // owner is that window's side of the dock button. dpi replaces the display's for tests.
    TfrmKDSM0010(QWidget* ownerWindow, SampleWindowOwner* owner, const QString& buKbn,
                 std::optional<int> dpi = std::nullopt);

    ViewerPane& Viewer() const { return *viewer_; }
    const QString BuKbn;
    const int DPI;
    const int DPI_SHIAGARI_WIDTH;
    const int DPI_SHIAGARI_HEIGHT;
    const int DPI_MIM_SUB_SIZE_WIDTH;
    const int DPI_MIM_SUB_SIZE_HEIGHT;

    // The button images, the caption and the kind list; also whenever the window is shown.
    void InitialDisplay();
    // The number list of the stored kind.
    void PutSetZuShiagariFileCmb();
    // The stored kind and number selected again and their picture shown.
    void SetDrawZSImage();
    // Moves and sizes the window; the dock button keeps its place at the right of the title bar.
    void SetSelfSize(int x, int y, int w, int h);
    // Beside or above the owner as 位置 and 仕上り見本縦横 say; any other arrangement leaves the
    // window where it is.
    void SetSelfPosition();
    // The window's bounds and the size of its inner panel ShiagariPnl.
    struct SelfSize {
        QRect Bounds;
        QSize Sample;
    };
    SelfSize GetSelfSize() const;

    // The dock button: the viewer goes back into the practical test window.
    void ShiagariMimMaxImgClick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drag {
        bool Active = false;
        Qt::Edges Edges;
        QPoint StartPoint;
        QRect StartBounds;
    };

    void BuildControls();
    void LayOutChildren();
    void BeginDrag(Qt::Edges edges, QPoint globalPoint);
    bool FollowDrag(QPoint globalPoint);
    void EndDrag();

    QWidget* ownerWindow_;
    SampleWindowOwner* owner_;
    QWidget* shiagariPnl_ = nullptr;
    QWidget* titlePnl_ = nullptr;
    TplLabel* titleLbl_ = nullptr;
    IconButton* dockImg_ = nullptr;
    ViewerPane* viewer_ = nullptr;
    Drag drag_;
};

}  // namespace kd
