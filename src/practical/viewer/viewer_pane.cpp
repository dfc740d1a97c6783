/*
 * Runs the viewer's toolbar and draws the chosen picture. Kind, number, fit mode and zoom are kept
 * in the stored settings of part BuKbn and read back when needed, while the members hold the
 * loaded picture and its last percentages. Choosing a kind runs FillNumberList and then
 * ShowPicture, which reads the file, calls Draw and, at a free zoom, PlaceAfterZoom. That order
 * matters: FillNumberList sets the folder and file names ShowPicture uses, and InitialDisplay must
 * have filled the kind list before SetDrawZSImage can find the stored kind.
 */
#include "practical/viewer/viewer_pane.h"

#include "common/operation_log.h"
#include "common/program_folder.h"
#include "common/rounding.h"
#include "common/window_helpers.h"
#include "practical/viewer/icon_button.h"
#include "practical/viewer/picture_view.h"
#include "practical/viewer/viewer_settings.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// These texts serve as tooltips and also go into the operation log, so rewording one changes the
// log as well.
const QString kMinusHint = u"縮小"_s;
const QString kStandardHint = u"100%表示"_s;
const QString kPlusHint = u"拡大"_s;
const QString kWidthFitHint = u"ウィンドウ幅に合わせる"_s;
const QString kPageFitHint = u"ウィンドウサイズに合わせる"_s;
const QString kKindHint = u"表示内容の切り替え"_s;
const QString kNumberHint = u"番号の切り替え"_s;

// The toolbar as designed at 96 pixels per inch: its height and the left edge of each control.
constexpr int kToolbarHeight = 30;
constexpr int kMinusLeft = 4;
constexpr int kStandardLeft = 28;
constexpr int kPlusLeft = 60;
constexpr int kWidthFitLeft = 88;
constexpr int kPageFitLeft = 112;
constexpr int kKindLeft = 138;
constexpr int kKindWidth = 84;
constexpr int kNumberLeft = 226;
constexpr int kNumberWidth = 111;

QString ZoomHint(ZoomButton button) {
    switch (button) {
        case ZoomButton::Minus:
            return kMinusHint;
        case ZoomButton::Standard:
            return kStandardHint;
        case ZoomButton::Plus:
            break;
    }
    return kPlusHint;
}

QComboBox* NewList(QWidget* parent, const QString& name, const QString& hint) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setToolTip(hint);
    list->setAccessibleName(hint);
    return list;
}

}  // namespace

ViewerPane::ViewerPane(QWidget* parent, ViewerCopy copy, const QString& buKbn, int dpi)
    : QWidget(parent), Copy(copy), BuKbn(buKbn), DPI(dpi) {
    setObjectName(u"ShiagariNaiyoPnl"_s);
    setAccessibleName(objectName());
    // The toolbar and the picture area must both exist before LayOutChildren, which uses them
    // without a check. A Resized signal during that first layout draws nothing, since no picture
    // path is set yet.
    BuildToolbar();
    area_ = new PictureView(this, copy);
    connect(area_, &PictureView::Resized, this, &ViewerPane::AreaResized);
    LayOutChildren();
}

void ViewerPane::BuildToolbar() {
    const auto scaled = [this](int designed) { return ScaleForDpi(designed, DPI); };
    toolbar_ = new QWidget(this);
    toolbar_->setObjectName(Copy == ViewerCopy::Detached ? u"Panel7"_s : u"ShiagariBtnTitlePnl"_s);
    toolbar_->setAccessibleName(toolbar_->objectName());
    FillBackground(toolbar_, Qt::white);

    minusImg_ = new IconButton(toolbar_, u"ShiagariMinusImg"_s, kMinusHint);
    standardImg_ = new IconButton(toolbar_, u"Shiagari100Img"_s, kStandardHint);
    plusImg_ = new IconButton(toolbar_, u"ShiagariPlusImg"_s, kPlusHint);
    pageWindowImg_ = new IconButton(toolbar_, u"PageWindowImg"_s, kWidthFitHint);
    page1Img_ = new IconButton(toolbar_, u"Page1Img"_s, kPageFitHint);
    kindCmb_ = NewList(toolbar_, u"ShiagariKbnCmb"_s, kKindHint);
    fileCmb_ = NewList(toolbar_, u"ShiagariFileCmb"_s, kNumberHint);
    for (QComboBox* list : {kindCmb_, fileCmb_})
        list->installEventFilter(this);

    const int iconSide = ZoomImageSize(ZoomButton::Minus, DPI).height();
    // The height of the minus image centres all five icons, so they share one top edge.
    const int iconTop = (scaled(kToolbarHeight) - iconSide) / 2;
    const std::pair<IconButton*, int> icons[] = {{minusImg_, kMinusLeft},
                                                 {standardImg_, kStandardLeft},
                                                 {plusImg_, kPlusLeft},
                                                 {pageWindowImg_, kWidthFitLeft},
                                                 {page1Img_, kPageFitLeft}};
    for (const auto& [icon, left] : icons)
        icon->move(scaled(left), iconTop);
    const std::tuple<QComboBox*, int, int> lists[] = {{kindCmb_, kKindLeft, kKindWidth},
                                                      {fileCmb_, kNumberLeft, kNumberWidth}};
    for (const auto& [list, left, width] : lists) {
        // A list taller than the toolbar is cut to its height, which keeps the top from going
        // negative; a list 22 high in a toolbar of 30 starts at 4.
        const int height = qMin(list->sizeHint().height(), scaled(kToolbarHeight));
        list->setGeometry(scaled(left), (scaled(kToolbarHeight) - height) / 2, scaled(width),
                          height);
    }

    connect(minusImg_, &IconButton::Clicked, this, [this] { ZoomClick(ZoomButton::Minus); });
    connect(standardImg_, &IconButton::Clicked, this, [this] { ZoomClick(ZoomButton::Standard); });
    connect(plusImg_, &IconButton::Clicked, this, [this] { ZoomClick(ZoomButton::Plus); });
    connect(pageWindowImg_, &IconButton::Clicked, this, [this] { FitClick(FitMode::Window); });
    connect(page1Img_, &IconButton::Clicked, this, [this] { FitClick(FitMode::Page); });
    // The activated signal comes from the user's choice and not from setCurrentIndex, so refilling
    // the lists in code neither logs an action nor runs KindChange or NumberChange.
    connect(kindCmb_, &QComboBox::activated, this, &ViewerPane::KindChange);
    connect(fileCmb_, &QComboBox::activated, this, &ViewerPane::NumberChange);
}

// Laid out by hand rather than by a layout, so that the sizes hold while the pane is hidden and
// the pane can be made as small as its window allows.
void ViewerPane::LayOutChildren() {
    // In a pane lower than the toolbar, the toolbar shrinks to fit and the picture area gets
    // height 0, not a negative one.
    const int toolbarHeight = qMin(height(), ScaleForDpi(kToolbarHeight, DPI));
    toolbar_->setGeometry(0, 0, width(), toolbarHeight);
    area_->setGeometry(0, toolbarHeight, width(), height() - toolbarHeight);
}

void ViewerPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutChildren();
}

// Nothing scrolls by the wheel but the picture area.
bool ViewerPane::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the event; otherwise a wheel turn over a closed list would change
    // its entry and with it the picture.
    if (event->type() == QEvent::Wheel)
        return true;
    return QWidget::eventFilter(watched, event);
}

void ViewerPane::InitialDisplay() {
    minusImg_->SetImage(ZoomImageFile(ZoomButton::Minus), ZoomImageSize(ZoomButton::Minus, DPI));
    standardImg_->SetImage(ZoomImageFile(ZoomButton::Standard),
                           ZoomImageSize(ZoomButton::Standard, DPI));
    plusImg_->SetImage(ZoomImageFile(ZoomButton::Plus), ZoomImageSize(ZoomButton::Plus, DPI));
    ShowFitButtons();
    const ViewerNames names = ReadViewerNames(BuKbn);
    kindCmb_->clear();
    kindCmb_->addItems(KindEntries(names.SampleName, names.FigureName));
    // With both names empty the list has no entries, and -1 leaves nothing selected.
    kindCmb_->setCurrentIndex(kindCmb_->count() > 0 ? 0 : -1);
}

// This overwrites the stored number with 0, so a caller that still needs the old one must read it
// first.
void ViewerPane::PutSetZuShiagariFileCmb() {
    FillNumberList(ReadShownKind(BuKbn));
}

void ViewerPane::SetDrawZSImage() {
    const QString kind = ReadShownKind(BuKbn);
    // Must be read before FillNumberList, which stores 0 in its place.
    const int number = ReadShownNumber(BuKbn);
    const int kindIndex = kindCmb_->findText(kind);
    if (kindIndex >= 0) {
        kindCmb_->setCurrentIndex(kindIndex);
        FillNumberList(kind);
        // The first picture of the kind is drawn as a fallback: if the file of the stored number
        // is missing or unreadable, this one stays on show.
        ShowPicture(0);
    }
    // With 5 entries, a stored 2 is selected and shown again. A stored 7 gives -1, which clears
    // the list's selection, is written back as -1 and makes ShowPicture take the first picture.
    const int index = RestoredNumberIndex(number, fileCmb_->count());
    fileCmb_->setCurrentIndex(index);
    WriteShownNumber(BuKbn, index);
    ShowPicture(index);
}

void ViewerPane::ShowFitButtons() {
    ShowFitButtons(ReadFitMode(BuKbn));
}

void ViewerPane::ShowFitButtons(FitMode mode) {
    const FitButtonLook look = FitButtonsFor(mode);
    const QSize size = ZoomImageSize(ZoomButton::Minus, DPI);
    pageWindowImg_->SetImage(FitImageFile(FitMode::Window, look.WidthOn), size);
    page1Img_->SetImage(FitImageFile(FitMode::Page, look.PageOn), size);
}

// Draw scrolls back to the top left, and no earlier position is restored here.
void ViewerPane::DrawZoomedPicture() {
    Draw(ReadFitMode(BuKbn), ReadZoom(BuKbn));
}

void ViewerPane::ResetAtTestStart() {
    InitialDisplay();
    const QString kind = kindCmb_->currentText();
    // Kind, zoom and mode are stored before ShowPicture, which reads mode and zoom back from the
    // settings; stored later, the first picture would be drawn with the previous state.
    // FillNumberList takes care of the number.
    WriteShownKind(BuKbn, kind);
    WriteZoom(BuKbn, 100);
    WriteFitMode(BuKbn, FitMode::Page);
    ShowFitButtons(FitMode::Page);
    FillNumberList(kind);
    ShowPicture(0);
}

// The click is logged even when there is no picture to zoom.
void ViewerPane::ZoomClick(ZoomButton button) {
    Log(IconClickText(ZoomHint(button)));
    if (!HasPicture())
        return;
    ShowFitButtons(FitMode::None);
    // The mode must be read before it is replaced by None, because it decides where the step
    // starts. If a page fit drew at 63 while the stored zoom is 100, Plus starts from 63 and gives
    // 73, not 110.
    const FitMode mode = ReadFitMode(BuKbn);
    int percent = ZoomStepStart(mode, ZoomRtTypeWP, ReadZoom(BuKbn));
    // Every write is made durable on disk: a value already there is not written again.
    if (mode != FitMode::None)
        WriteFitMode(BuKbn, FitMode::None);
    // Taken before Draw, which resets the scroll position and changes the picture's size.
    const Noted noted = NotePlacement();
    percent = ZoomAfterStep(button, percent);
    WriteZoom(BuKbn, percent);
    Draw(FitMode::None, percent);
    PlaceAfterZoom(noted, button == ZoomButton::Standard);
}

void ViewerPane::FitClick(FitMode mode) {
    Log(IconClickText(mode == FitMode::Window ? kWidthFitHint : kPageFitHint));
    if (!HasPicture())
        return;
    ShowFitButtons(mode);
    WriteFitMode(BuKbn, mode);
    // Outside FitMode::None the zoom argument is ignored: Draw computes the percentage and keeps
    // it in ZoomRtTypeWP, where the next zoom step starts. The stored zoom stays as it was.
    Draw(mode, ZoomRituZS);
}

void ViewerPane::KindChange(int index) {
    Log(kKindHint);
    const QString kind = kindCmb_->itemText(index);
    WriteShownKind(BuKbn, kind);
    FillNumberList(kind);
    // Matches the number 0 that FillNumberList has just stored.
    ShowPicture(0);
}

void ViewerPane::NumberChange(int index) {
    Log(kNumberHint);
    WriteShownNumber(BuKbn, index);
    ShowPicture(index);
}

// Folder, names and labels come from one reading and are replaced together, so an index in the
// list fits FileNameList. The picture on show is untouched until ShowPicture is called.
void ViewerPane::FillNumberList(const QString& kind) {
    const PictureList list = ReadPictureList(BuKbn, kind, ReadViewerNames(BuKbn));
    pictureFolder_ = list.Folder;
    FileNameList = list.FileNames;
    ZSCount = FileNameList.size();
    fileCmb_->clear();
    fileCmb_->addItems(list.Labels);
    fileCmb_->setCurrentIndex(fileCmb_->count() > 0 ? 0 : -1);
    WriteShownNumber(BuKbn, 0);
}

// A picture that is missing or cannot be decoded leaves the one shown before.
void ViewerPane::ShowPicture(int number) {
    // A number of -1, meaning no selection, shows the first picture; with an empty list the next
    // check still returns.
    number = qMax(0, number);
    if (number >= FileNameList.size())
        return;
    const QString fileName = FileNameList.at(number);
    const QString path = ProgramPath(pictureFolder_ + fileName);
    const QFileInfo file(path);
    if (!file.isFile())
        return;
    // The old placement is noted before the new picture replaces it, so that PlaceAfterZoom can
    // keep the same relative part in view.
    const Noted noted = NotePlacement();
    const std::optional<QImage> read = Read(file, fileName);
    if (!read)
        return;
    const QImage& picture = *read;
    area_->Picture()->SetPicture(picture);
    // Size and path are set before Draw, which works from them and returns at once while the path
    // is empty. They change only after a successful read, so they keep describing the picture on
    // show.
    ZSWidth = picture.width();
    ZSHeight = picture.height();
    ZSFilePath = path;
    const FitMode mode = ReadFitMode(BuKbn);
    Draw(mode, ReadZoom(BuKbn));
    if (mode == FitMode::None)
        PlaceAfterZoom(noted, false);
}

// The kept image is reused only if path, modification time and size all match. A failed read
// leaves it in place, so the broken file is tried, and the failure logged, again at the next
// request.
std::optional<QImage> ViewerPane::Read(const QFileInfo& file, const QString& name) {
    const QString path = file.filePath();
    if (lastRead_.Path == path && lastRead_.Modified == file.lastModified() &&
        lastRead_.Size == file.size())
        return lastRead_.Image;
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        Log(u"画像の読み込みに失敗："_s + name + u"（"_s + reader.errorString() + u"）"_s);
        return std::nullopt;
    }
    lastRead_ = {path, file.lastModified(), file.size(), picture};
    return picture;
}

void ViewerPane::Draw(FitMode mode, int zoom) {
    if (ZSFilePath.isEmpty())
        return;
    // Brings the area's size up to date before it is measured, even if no resize event has reached
    // the pane yet.
    LayOutChildren();
    const QSize area = area_->size();
    const QSize picture(ZSWidth, ZSHeight);
    const int percent = ZoomPercent(mode, area, picture, zoom, area_->VerticalBarWidth());
    // Only a fit updates this value; a free zoom changes ZoomRituZS alone.
    if (mode != FitMode::None)
        ZoomRtTypeWP = percent;
    ZoomRituZS = percent;
    const PicturePlacement placement = PlacePicture(Copy, area, picture, percent);
    area_->SetScrollPosition(QPoint(0, 0));
    area_->Picture()->SetDrawing(placement.Drawing);
    area_->Place(placement.Position, placement.Size);
}

ViewerPane::Noted ViewerPane::NotePlacement() const {
    const QPoint position = area_->PicturePosition();
    const QSize size = area_->PictureSize();
    const QPoint scroll = area_->ScrollPosition();
    return {{position.x(), size.width(), scroll.x()}, {position.y(), size.height(), scroll.y()}};
}

// Each axis is settled by itself: in an area of 300 by 400, a picture of 200 by 800 is centred
// across with an offset of 50 and scrolls down.
void ViewerPane::PlaceAfterZoom(const Noted& noted, bool toStart) {
    const QSize area = area_->size();
    const QSize size = area_->PictureSize();
    // The scroll bars of the new size decide how much of the area the view shows.
    area_->Place(QPoint(0, 0), size);
    const QSize view = area_->ViewSize();
    const AxisView horizontal =
        AxisAfterZoom(noted.Horizontal, area.width(), view.width(), size.width(), toStart);
    const AxisView vertical =
        AxisAfterZoom(noted.Vertical, area.height(), view.height(), size.height(), toStart);
    area_->Place(QPoint(horizontal.Offset, vertical.Offset), size);
    area_->SetScrollPosition(QPoint(horizontal.Scroll, vertical.Scroll));
}

// The file is looked up again, so once it is deleted the zoom and fit buttons do nothing, although
// the picture stays on show.
bool ViewerPane::HasPicture() const {
    return !ZSFilePath.isEmpty() && QFileInfo(ZSFilePath).isFile();
}

// A fit depends on the area and is computed anew; a free zoom keeps its percentage and scroll
// position.
void ViewerPane::AreaResized() {
    const FitMode mode = ReadFitMode(BuKbn);
    if (mode != FitMode::None)
        Draw(mode, ZoomRituZS);
}

void ViewerPane::Log(const QString& action) const {
    WriteLog(ViewerLogText(Copy, action), BuKbn);
}

}  // namespace kd
