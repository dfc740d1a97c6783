// The figure and finished-sample viewer below its title: the toolbar with the zoom and fit buttons
// and the kind and number lists, above the picture area. The separate window holds one, and the
// practical test window places the embedded one in its sample pane.
#pragma once

#include "practical/viewer/viewer_rules.h"

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <optional>

class QFileInfo;
class QComboBox;

namespace kd {

class IconButton;
class PictureView;

class ViewerPane : public QWidget {
    Q_OBJECT

public:
    // Sized for `dpi` pixels per inch; the state is that of part buKbn.
    ViewerPane(QWidget* parent, ViewerCopy copy, const QString& buKbn, int dpi);

    const ViewerCopy Copy;
    const QString BuKbn;
    const int DPI;
    // The pictures of the selected kind, in number order, and their count.
    QStringList FileNameList;
    int ZSCount = 0;
    // The current picture: its pixel size and full path; the path is empty until one is loaded.
    int ZSWidth = 0;
    int ZSHeight = 0;
    QString ZSFilePath;
    // The percentage the last fit computed, and the one the picture is drawn at.
    int ZoomRtTypeWP = 100;
    int ZoomRituZS = 100;

    // The button images, the fit buttons as 表示方法 says and the kind list with its first entry
    // selected; kind, number and picture are restored separately.
    void InitialDisplay();
    // The number list of the stored kind, its first entry selected and stored.
    void PutSetZuShiagariFileCmb();
    // The stored kind and number selected again and their picture shown.
    void SetDrawZSImage();
    // The fit buttons' images as 表示方法 says.
    void ShowFitButtons();
    // The current picture drawn anew at the zoom 表示方法 gives; nothing while none is loaded.
    void DrawZoomedPicture();
    // At every start of the practical test window (embedded copy): the initial display, then the
    // first kind at 100 % fitted to the window, its number list and its first picture.
    void ResetAtTestStart();

    // The candidate's actions.
    void ZoomClick(ZoomButton button);
    void FitClick(FitMode mode);
    void KindChange(int index);
    void NumberChange(int index);

    PictureView* PictureArea() const { return area_; }
    QWidget* Toolbar() const { return toolbar_; }
    // The area's bounds follow the pane's size: the toolbar on top, the picture area below.
    void LayOutChildren();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Noted {
        AxisView Horizontal;
        AxisView Vertical;
    };

    void BuildToolbar();
    void FillNumberList(const QString& kind);
    void ShowPicture(int number);
    void ShowFitButtons(FitMode mode);
    void Draw(FitMode mode, int zoom);
    Noted NotePlacement() const;
    void PlaceAfterZoom(const Noted& noted, bool toStart);
    bool HasPicture() const;
    void AreaResized();
    void Log(const QString& action) const;

    // The picture last read, kept while its file stays as it was: every mode switch of the test
    // window selects the lists again and shows the same picture.
    struct ReadPicture {
        QString Path;
        QDateTime Modified;
        qint64 Size = -1;
        QImage Image;
    };
    // Empty, and the failure logged under `name`, when the file cannot be decoded.
    std::optional<QImage> Read(const QFileInfo& file, const QString& name);

    ReadPicture lastRead_;
    QString pictureFolder_;
    QWidget* toolbar_ = nullptr;
    IconButton* minusImg_ = nullptr;
    IconButton* standardImg_ = nullptr;
    IconButton* plusImg_ = nullptr;
    IconButton* pageWindowImg_ = nullptr;
    IconButton* page1Img_ = nullptr;
    QComboBox* kindCmb_ = nullptr;
    QComboBox* fileCmb_ = nullptr;
    PictureView* area_ = nullptr;
};

}  // namespace kd
