/*
 * Draws the header band in two independent passes. DrawStepHeader collects the parts, DPI, window
 * width and text sizes, has LayOutStepHeader turn them into rectangles, and Apply puts those onto
 * labels and panels that are created on first need and reused afterwards. DrawHeaderImages loads
 * and places the close button and the logo. The last layout stays in layout_, which lets
 * SetFirstBarFill move the first bar without a new layout. SetDpi redraws nothing, so both passes
 * have to follow it.
 */
#include "flow/main_header.h"

#include "common/base_form.h"
#include "common/exam_files.h"
#include "common/image_file.h"
#include "common/program_folder.h"
#include "common/rounding.h"
#include "common/white_key.h"
#include "controls/widget_helpers.h"
#include "flow/page_placement.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kCloseHint = u"受験プログラムの終了"_s;
const QString kCircleCaption = u"●"_s;

constexpr int kCirclePixels = 24;
constexpr int kTextPixels = 13;
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kNavy(0x00, 0x00, 0x80);

QColor ColorOf(quint32 rgb) {
    // The OR fills the alpha byte: 0x000080 becomes 0xFF000080, an opaque navy.
    return QColor(QRgb(0xFF000000u | rgb));
}

QFont HeaderFont(int designedPixels, int dpi) {
    QFont font(BaseFontFamily());
    font.setPixelSize(ScaleForDpi(designedPixels, dpi));
    return font;
}

// Reduces CR LF to a single LF, so that measuring and drawing break a title at the same places.
QString Displayed(const QString& text) {
    QString lines = text;
    return lines.replace(u"\r\n"_s, u"\n"_s);
}

// The width is that of the widest line and the height is the line count times the font height: two
// lines at 18 pixels give 36. Empty text still counts as one line.
QSize TextSize(const QFontMetrics& metrics, const QString& text) {
    const QStringList lines = Displayed(text).split(u'\n');
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return QSize(width, int(lines.size()) * metrics.height());
}

QFrame* NewPanel(QWidget* parent, const QString& name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setAccessibleName(name);
    return panel;
}

QPixmap KeyedImage(const QImage& source, const HeaderImagePlace& place) {
    QImage canvas(place.Panel.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared first. With an unreadable picture the
    // result is this transparent canvas, still of the panel's size.
    canvas.fill(Qt::transparent);
    if (!source.isNull()) {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(place.Image, WhiteTransparent(source));
    }
    return QPixmap::fromImage(canvas);
}

QString CloseButtonPath() {
    return ProgramPath(ImagePath(kCloseButtonImage));
}

QString LogoPath() {
    return ProgramPath(ImagePath(kLogoImage));
}

}  // namespace

// Members are initialized in the order the class declares them, so each panel must stay declared
// before the label that takes it as parent.
MainHeader::MainHeader(QWidget* parent)
    : QFrame(parent),
      logoPnl_(NewPanel(this, u"LogoPnl"_s)),
      logoImg_(new QLabel(logoPnl_)),
      midashiPnl_(NewPanel(this, u"MidashiPnl"_s)),
      midashiImg_(new QLabel(midashiPnl_)),
      closePnl_(NewPanel(this, u"ClosePnl"_s)),
      closeImg_(new QLabel(closePnl_)) {
    setObjectName(u"MidashiAlignPnl"_s);
    setAccessibleName(objectName());
    FillBackground(this, Qt::white);
    resize(width(), ScaleForDpi(kDesignedHeaderBandHeight, Dpi()));

    logoImg_->setObjectName(u"LogoImg"_s);
    logoImg_->setAccessibleName(logoImg_->objectName());
    midashiImg_->setObjectName(u"MidashiImg"_s);
    midashiImg_->setAccessibleName(midashiImg_->objectName());
    // Zero width and hidden: the indicator has no size until Apply gives it one, and stays unseen
    // until ShowIndicator(true).
    midashiPnl_->setGeometry(0, 0, 0, height());
    midashiPnl_->hide();

    closePnl_->setToolTip(kCloseHint);
    closePnl_->setAccessibleName(kCloseHint);
    closeImg_->setObjectName(u"CloseImg"_s);
    closeImg_->setToolTip(kCloseHint);
    closeImg_->setAccessibleName(kCloseHint);
    closeImg_->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so eventFilter picks the mouse release out of the label's
    // events.
    closeImg_->installEventFilter(this);
}

int MainHeader::Dpi() const {
    return dpi_.value_or(ScreenDpi());
}

int MainHeader::MainWidth() const {
    // The top-level window's width, not the band's own, which Apply sets from it. The window needs
    // its final width before either drawing pass.
    return window()->width();
}

void MainHeader::DrawStepHeader(const QString& buKbn, int printKbn) {
    StepHeaderInput input;
    input.Parts = ReadStepHeaderParts();
    input.BuKbn = buKbn;
    input.PrintKbn = printKbn;
    input.Dpi = Dpi();
    input.MainWidth = MainWidth();
    input.Measures = Measure();
    Apply(LayOutStepHeader(input));
}

// Measures with the same fonts that ApplyCircle later sets; if the two differed, the laid-out
// rectangles would no longer fit the text.
StepHeaderMeasures MainHeader::Measure() const {
    const QFontMetrics circle(HeaderFont(kCirclePixels, Dpi()));
    const QFontMetrics text(HeaderFont(kTextPixels, Dpi()));
    StepHeaderMeasures measures;
    measures.CircleSize = TextSize(circle, kCircleCaption);
    measures.TextHeight = text.height();
    for (const QString& title : StepTitleTexts())
        measures.TitleSizes.insert(title, TextSize(text, title));
    return measures;
}

void MainHeader::Apply(const StepHeaderLayout& layout) {
    // Replaces the whole layout, including a fill that SetFirstBarFill had stored for the first
    // bar.
    layout_ = layout;
    resize(MainWidth(), layout.BandHeight);
    midashiPnl_->setGeometry(layout.PanelRect);
    midashiImg_->setGeometry(QRect(QPoint(0, 0), layout.PanelRect.size()));
    DrawBrackets(layout);

    // The control lists grow but never shrink. After a draw with five circles, one with three
    // leaves the last two hidden here, because only controls in the new layout are shown again.
    for (const CircleControls& controls : circles_) {
        controls.Ellipse->hide();
        controls.Number->hide();
        controls.Title->hide();
    }
    for (const BarControls& controls : bars_)
        controls.Gray->hide();
    for (QLabel* label : partLabels_)
        label->hide();

    // The three loops must count up from 0, since each Apply method creates a control only when
    // the index equals the current list size.
    for (int i = 0; i < layout.PartLabels.size(); ++i)
        ApplyPartLabel(i, layout.PartLabels[i]);
    for (int j = 0; j < layout.Bars.size(); ++j)
        ApplyBar(j, layout.Bars[j]);
    for (int k = 0; k < layout.Circles.size(); ++k)
        ApplyCircle(k, layout.Circles[k]);
    // Circles cover the ends of their bars, numbers lie on their circles.
    for (const CircleControls& controls : circles_)
        controls.Ellipse->raise();
    for (const CircleControls& controls : circles_)
        controls.Number->raise();
}

void MainHeader::ApplyCircle(int index, const StepCircle& circle) {
    const QString k = QString::number(index + 1);
    // Creates the controls for the next free position; an index beyond the list size would skip
    // this and read past the end below. Object names count from 1, so index 0 gives
    // "MidashiEllipse1Lbl".
    if (index == circles_.size()) {
        CircleControls controls{NewLabel(midashiPnl_, u"MidashiEllipse"_s + k + u"Lbl"_s),
                                NewLabel(midashiPnl_, u"Midashi"_s + k + u"Lbl"_s),
                                NewLabel(midashiPnl_, u"MidashiTitle"_s + k + u"Lbl"_s)};
        SetLabelText(controls.Ellipse, kCircleCaption);
        controls.Ellipse->setAlignment(Qt::AlignCenter);
        controls.Number->setAlignment(Qt::AlignCenter);
        SetTextColor(controls.Number, Qt::white);
        controls.Title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        circles_.append(controls);
    }
    const CircleControls& controls = circles_[index];
    // Fonts are set on every pass, not just at creation, because the DPI may have changed since
    // the last draw.
    controls.Ellipse->setFont(HeaderFont(kCirclePixels, Dpi()));
    controls.Ellipse->setGeometry(circle.Rect);
    SetTextColor(controls.Ellipse, ColorOf(circle.Color));
    controls.Number->setFont(HeaderFont(kTextPixels, Dpi()));
    SetLabelText(controls.Number, circle.Number);
    controls.Number->setGeometry(circle.NumberRect);
    controls.Title->setFont(HeaderFont(kTextPixels, Dpi()));
    SetLabelText(controls.Title, Displayed(circle.Title));
    controls.Title->setGeometry(circle.TitleRect);
    controls.Ellipse->show();
    controls.Number->show();
    controls.Title->show();
}

void MainHeader::ApplyBar(int index, const StepBar& bar) {
    if (index == bars_.size()) {
        const QString j = QString::number(index + 1);
        // Blue needs Gray as its parent, so it is filled in one line later. As a child it is
        // clipped to Gray and is hidden and shown with it, which is why only Gray gets those
        // calls.
        BarControls controls{NewPanel(midashiPnl_, u"Gray"_s + j + u"Pnl"_s), nullptr};
        controls.Blue = NewPanel(controls.Gray, u"Blue"_s + j + u"Pnl"_s);
        FillBackground(controls.Gray, kSilver);
        FillBackground(controls.Blue, kNavy);
        bars_.append(controls);
    }
    const BarControls& controls = bars_[index];
    controls.Gray->setGeometry(bar.Rect);
    // Relative to Gray, so the fill grows from the bar's left edge: a FillWidth of 30 in a bar of
    // 120 colours the first quarter.
    controls.Blue->setGeometry(0, 0, bar.FillWidth, bar.Rect.height());
    controls.Gray->show();
}

void MainHeader::ApplyPartLabel(int index, const PartLabel& label) {
    if (index == partLabels_.size()) {
        QLabel* created =
            NewLabel(midashiPnl_, u"BuName"_s + QString::number(index + 1) + u"Lbl"_s);
        created->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        partLabels_.append(created);
    }
    QLabel* control = partLabels_[index];
    control->setFont(HeaderFont(kTextPixels, Dpi()));
    SetLabelText(control, label.Text);
    control->setGeometry(label.Rect);
    control->show();
}

// Paints the brackets into one picture the size of the indicator panel. Its label was created
// before the circles, bars and part labels, so it lies beneath them.
void MainHeader::DrawBrackets(const StepHeaderLayout& layout) {
    QImage surface(layout.PanelRect.size(), QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    for (const Bracket& bracket : layout.Brackets) {
        painter.setPen(QPen(ColorOf(bracket.Color), 1));
        painter.drawPolyline(bracket.Points.data(), int(bracket.Points.size()));
    }
    // Painting has to be finished before the image is turned into a pixmap.
    painter.end();
    midashiImg_->setPixmap(QPixmap::fromImage(surface));
}

void MainHeader::DrawHeaderImages() {
    const QImage closeImage = ReadImageFile(CloseButtonPath());
    // The close button's place depends on the picture's own size, so the file is read first; the
    // logo's place needs only the DPI.
    const HeaderImagePlace close = PlaceCloseButton(closeImage.size(), Dpi(), MainWidth());
    closePnl_->setGeometry(close.Panel);
    closeImg_->setGeometry(QRect(QPoint(0, 0), close.Panel.size()));
    closeImg_->setPixmap(KeyedImage(closeImage, close));

    const HeaderImagePlace logo = PlaceLogo(Dpi());
    logoPnl_->setGeometry(logo.Panel);
    logoImg_->setGeometry(QRect(QPoint(0, 0), logo.Panel.size()));
    logoImg_->setPixmap(KeyedImage(ReadImageFile(LogoPath()), logo));
}

QStringList MainHeader::PicturePaths() {
    return {CloseButtonPath(), LogoPath()};
}

void MainHeader::ShowIndicator(bool visible) {
    midashiPnl_->setVisible(visible);
}

void MainHeader::SetCloseButtonVisible(bool visible) {
    closePnl_->setVisible(visible);
}

int MainHeader::BandHeight() const {
    return height();
}

int MainHeader::IndicatorBottom() const {
    return midashiPnl_->y() + midashiPnl_->height();
}

int MainHeader::FirstBarWidth() const {
    return layout_.Bars.isEmpty() ? 0 : layout_.Bars.first().Rect.width();
}

void MainHeader::SetFirstBarFill(int pixels) {
    // Without bars there is nothing to fill. Otherwise Apply has already created a panel for each
    // bar in layout_, so bars_.first() exists below.
    if (layout_.Bars.isEmpty())
        return;
    StepBar& bar = layout_.Bars.first();
    // Out-of-range values are cut to the bar: 150 on a bar of 120 gives 120, and -5 gives 0. The
    // stored layout changes too, so Layout() reports the fill on screen.
    bar.FillWidth = std::clamp(pixels, 0, bar.Rect.width());
    bars_.first().Blue->setGeometry(0, 0, bar.FillWidth, bar.Rect.height());
}

bool MainHeader::eventFilter(QObject* watched, QEvent* event) {
    if (watched == closeImg_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt sends the release to the label where the press began, even if the pointer has left
        // it. The position test lets the user cancel by dragging off before letting go.
        if (mouse->button() == Qt::LeftButton &&
            closeImg_->rect().contains(mouse->position().toPoint())) {
            Q_EMIT CloseImgClicked();
            // Consumes the click; events that don't match go on to the base class.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace kd
