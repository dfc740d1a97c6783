/*
 * Paints the pictures of a demo exam with QPainter. SystemImages collects the buttons, icons and
 * logo with their file names, and the title images when their texts are given; the icons are plain
 * data from IconSpecs that IconImage draws. FigureImage and FinishedSampleImage place the same two
 * drawings, a bar chart and a worksheet, on canvases of different size. Both drawings read
 * kDemoSales, so their numbers agree. Fonts are measured and drawn here, which needs a running
 * QGuiApplication.
 */
#include "demo_images.h"

#include "demo_sales.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace kd {
using namespace Qt::StringLiterals;

namespace {

// Written as 0xAARRGGBB. QColor built from a QRgb ignores the alpha byte and is opaque, so
// transparency has to be given in another way, as IconImage does for its boxes.
constexpr QRgb kBlue = 0xFF2E75B6;
constexpr QRgb kNavy = 0xFF2F5598;
constexpr QRgb kOrange = 0xFFFF6600;
constexpr QRgb kGrey = 0xFFA6A6A6;
constexpr QRgb kGreen = 0xFF70AD47;
constexpr QRgb kFolderYellow = 0xFFFFC000;
constexpr QRgb kText = 0xFF262626;

QFont DemoFont(int pixelSize, bool bold = false) {
    QFont font(u"Noto Sans CJK JP"_s);
    // Pixels, not points: the layouts below count in image pixels, and a point size would change
    // with the resolution of the device.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QImage NewImage(int width, int height, QColor background) {
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the fill is needed even for a transparent
    // background; the ARGB32 format keeps that transparency.
    image.fill(background);
    return image;
}

// The largest font up to a share of the height whose text still fits the width.
QFont FittedFont(const QString& text, const QRectF& area, bool bold) {
    // For the 48 by 32 text area of a 56 by 40 icon the search starts at 22 pixels (32 * 0.7 =
    // 22.4) and goes down until the text is at most 48 wide. It ends at 6 in any case, so a very
    // long text can still be wider than its area.
    int size = qMax(6, static_cast<int>(area.height() * 0.7));
    while (size > 6 && QFontMetrics(DemoFont(size, bold)).horizontalAdvance(text) > area.width()) {
        --size;
    }
    return DemoFont(size, bold);
}

void DrawCentredText(QPainter& painter, const QRectF& area, const QString& text, QColor color,
                     bool bold = true) {
    painter.setFont(FittedFont(text, area, bold));
    painter.setPen(color);
    painter.drawText(area, Qt::AlignCenter, text);
}

enum class IconStyle { Tile, Circle, Bare, Folder };

// IconSpecs fills the fields by position, so their order matters. Glyph and Boxes may each be
// empty; if both are given, the glyph is drawn over the boxes. Color has no effect for Bare, which
// has no background, and for Folder, which brings its own colours; the table gives 0 there.
struct IconSpec {
    const char16_t* File;
    int Width;
    int Height;
    IconStyle Style;
    QRgb Color;
    QString Glyph;
    QList<QRectF> Boxes;  // window outlines, as shares of the inner square
};

void DrawFolder(QPainter& painter, const QRectF& area) {
    // The tab takes the top 18 percent of the height and runs from 8 to 38 percent of the width,
    // then slopes down to the body at 46 percent. For an area 42 high the body starts 7.56 below
    // the top.
    const qreal tab = area.height() * 0.18;
    QPainterPath path;
    path.moveTo(area.left(), area.top() + tab);
    path.lineTo(area.left() + area.width() * 0.08, area.top());
    path.lineTo(area.left() + area.width() * 0.38, area.top());
    path.lineTo(area.left() + area.width() * 0.46, area.top() + tab);
    path.lineTo(area.right(), area.top() + tab);
    path.lineTo(area.right(), area.bottom());
    path.lineTo(area.left(), area.bottom());
    path.closeSubpath();
    painter.setPen(QPen(QColor(0xFFBF9000), 1.5));
    painter.setBrush(QColor(kFolderYellow));
    painter.drawPath(path);
}

QImage IconImage(const IconSpec& spec) {
    QImage image = NewImage(spec.Width, spec.Height, Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel stays free on each side, so that smoothed edges are not cut off at the border of
    // the image.
    const QRectF full(1, 1, spec.Width - 2, spec.Height - 2);
    const qreal radius = qMin(spec.Width, spec.Height) * 0.18;
    // Pen and brush are set for the Tile and Circle shapes; DrawFolder replaces both with its own.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(spec.Color));
    switch (spec.Style) {
        case IconStyle::Tile:
            painter.drawRoundedRect(full, radius, radius);
            break;
        case IconStyle::Circle:
            painter.drawEllipse(full);
            break;
        case IconStyle::Bare:
            break;
        case IconStyle::Folder:
            DrawFolder(painter, full.adjusted(0, 2, 0, -2));
            break;
    }

    // Taken from the shorter side, so wide icons get the same inset at all four edges. A 40 by 40
    // icon has inset 8, which makes inner the 22 by 22 square at (9, 9).
    const qreal inset = qMin(spec.Width, spec.Height) * 0.2;
    const QRectF inner = full.adjusted(inset, inset, -inset, -inset);
    // Line width grows with the icon: 2 for a height of 40, 2.4 for 48. The lower bound of 1.5
    // takes effect below a height of 30.
    painter.setPen(QPen(Qt::white, qMax(1.5, spec.Height / 20.0)));
    for (const QRectF& box : spec.Boxes) {
        // In that 22 pixel square the box {0.55, 0, 0.45, 1} starts at 9 + 12.1 = 21.1 and is 9.9
        // wide, so it ends at the right edge, 31.
        const QRectF rect(inner.left() + box.x() * inner.width(),
                          inner.top() + box.y() * inner.height(), box.width() * inner.width(),
                          box.height() * inner.height());
        // Half transparent on purpose of the layering: where two boxes overlap, the white adds up,
        // so a part box over a whole one shows as a brighter pane.
        painter.setBrush(QColor(255, 255, 255, 150));
        painter.drawRect(rect);
    }
    if (!spec.Glyph.isEmpty()) {
        // A folder's label is dark on yellow and moved down by 30 percent of the height to clear
        // the tab: at height 48 the text area starts at 15.4, while the tab ends near 10.6. The
        // other styles write in white over nearly the full area.
        const QColor color = spec.Style == IconStyle::Folder ? QColor(kText) : QColor(Qt::white);
        const QRectF area = spec.Style == IconStyle::Folder
                                ? full.adjusted(4, spec.Height * 0.3, -4, -4)
                                : full.adjusted(3, 3, -3, -3);
        DrawCentredText(painter, area, spec.Glyph, color);
    }
    return image;
}

// The order here is the order in which SystemImages returns the icons. Pairs ending in _on and
// _off differ only in colour, orange against grey, so a change to the shape of one has to be made
// in the other too.
QList<IconSpec> IconSpecs() {
    constexpr int kSmall = 40;  // twice the 20 pixels of a small icon at 96 dpi
    constexpr int kLarge = 48;
    // The full inner square, used as a window frame; the box after it marks a part of that window.
    const QRectF whole(0, 0, 1, 1);
    return {
        {u"minus.png", kSmall, kSmall, IconStyle::Circle, kBlue, u"−"_s, {}},
        {u"plus.png", kSmall, kSmall, IconStyle::Circle, kBlue, u"＋"_s, {}},
        {u"percent100.png", 56, kSmall, IconStyle::Tile, kBlue, u"100%"_s, {}},
        {u"LeftBtn.png", kLarge, kLarge, IconStyle::Tile, kNavy, {}, {whole, {0, 0, 0.38, 1}}},
        {u"BottomBtn.png", kLarge, kLarge, IconStyle::Tile, kNavy, {}, {whole, {0, 0.62, 1, 0.38}}},
        {u"MimBtn.png", kSmall, kSmall, IconStyle::Tile, kBlue, u"▲"_s, {}},
        {u"MaxBtn.png", kSmall, kSmall, IconStyle::Tile, kBlue, u"▼"_s, {}},
        {u"TateBtn.png",
         kSmall,
         kSmall,
         IconStyle::Tile,
         kBlue,
         {},
         {{0, 0, 1, 0.45}, {0, 0.55, 1, 0.45}}},
        {u"YokoBtn.png",
         kSmall,
         kSmall,
         IconStyle::Tile,
         kBlue,
         {},
         {{0, 0, 0.45, 1}, {0.55, 0, 0.45, 1}}},
        {u"ShitaBtn.png", kSmall, kSmall, IconStyle::Tile, kBlue, {}, {whole, {0, 0.5, 1, 0.5}}},
        {u"UpImg.png", kSmall, kSmall, IconStyle::Bare, 0, u"↑"_s, {}},
        {u"DownImg.png", kSmall, kSmall, IconStyle::Bare, 0, u"↓"_s, {}},
        {u"RightImg.png", kSmall, kSmall, IconStyle::Bare, 0, u"→"_s, {}},
        {u"LeftImg.png", kSmall, kSmall, IconStyle::Bare, 0, u"←"_s, {}},
        {u"pagewindow_on.png", kSmall, kSmall, IconStyle::Tile, kOrange, u"↔"_s, {}},
        {u"pagewindow_off.png", kSmall, kSmall, IconStyle::Tile, kGrey, u"↔"_s, {}},
        {u"page1_on.png",
         kSmall,
         kSmall,
         IconStyle::Tile,
         kOrange,
         {},
         {whole, {0.25, 0.2, 0.5, 0.6}}},
        {u"page1_off.png",
         kSmall,
         kSmall,
         IconStyle::Tile,
         kGrey,
         {},
         {whole, {0.25, 0.2, 0.5, 0.6}}},
        {u"save.png", kLarge, kLarge, IconStyle::Tile, kNavy, u"保存"_s, {}},
        {u"load.png", kLarge, kLarge, IconStyle::Tile, kNavy, u"読込"_s, {}},
        {u"PosAuto.png",
         kLarge,
         kLarge,
         IconStyle::Tile,
         kNavy,
         {},
         {{0, 0.1, 0.45, 0.8}, {0.55, 0.1, 0.45, 0.8}}},
        {u"PosManu.png",
         kLarge,
         kLarge,
         IconStyle::Tile,
         kNavy,
         {},
         {{0, 0, 0.62, 0.62}, {0.38, 0.38, 0.62, 0.62}}},
        {u"ZFolder.png", kLarge, kLarge, IconStyle::Folder, 0, {}, {}},
        {u"UeBtn.png", kSmall, kSmall, IconStyle::Tile, kBlue, u"↗"_s, {}},
        {u"ZitugiFolder.png", 84, kLarge, IconStyle::Folder, 0, u"実技用"_s, {}},
        {u"UpdateFile.png", 84, kLarge, IconStyle::Tile, kGreen, u"更新"_s, {}},
    };
}

// Drawn four times as large as shown; the white around it is see-through on the header.
QImage CloseButtonImage() {
    QImage image = NewImage(120, 120, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFFD9D9D9));
    painter.drawEllipse(QRectF(6, 6, 108, 108));
    painter.setPen(QPen(QColor(0xFF404040), 12, Qt::SolidLine, Qt::RoundCap));
    // Both strokes are centred on (60, 60), the middle of the circle. With the round caps they
    // reach about 37 pixels from there, well inside the radius of 54.
    painter.drawLine(QPointF(38, 38), QPointF(82, 82));
    painter.drawLine(QPointF(82, 38), QPointF(38, 82));
    return image;
}

QImage LogoImage() {
    QImage image = NewImage(272, 54, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kNavy));
    painter.drawRoundedRect(QRectF(2, 3, 48, 48), 8, 8);
    DrawCentredText(painter, QRectF(2, 3, 48, 48), u"検"_s, QColor(Qt::white));
    DrawCentredText(painter, QRectF(58, 6, 210, 42), u"実務技能検定"_s, QColor(kNavy));
    // Drops the alpha channel, which loses nothing because the background is opaque white.
    // SystemImages gives this picture a .bmp name.
    return image.convertToFormat(QImage::Format_RGB32);
}

// A line of text on white, with a margin, as the title images are.
QImage TextImage(const QString& text, int pixelSize, QColor color) {
    const QFont font = DemoFont(pixelSize, true);
    const QFontMetrics metrics(font);
    // Integer division: size 40 gives a margin of 10, size 18 gives 5. The image is measured with
    // the same font that draws the text, so its size follows the text and differs from title to
    // title.
    const int margin = pixelSize / 5 + 2;
    QImage image = NewImage(metrics.horizontalAdvance(text) + 2 * margin,
                            metrics.height() + 2 * margin, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

void DrawCaption(QPainter& painter, const QRectF& area, const QString& text) {
    // Fixed size, without the fitting that DrawCentredText does: the caller's area has to be wide
    // enough for the text.
    painter.setFont(DemoFont(22, true));
    painter.setPen(QColor(kText));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void DrawBarChart(QPainter& painter, const QRectF& area) {
    painter.setPen(QPen(QColor(0xFFBFBFBF), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(area);
    painter.setFont(DemoFont(16, true));
    painter.setPen(QColor(kText));
    painter.drawText(QRectF(area.left(), area.top() + 6, area.width(), 26), Qt::AlignCenter,
                     u"店舗別売上合計"_s);

    // The margins hold the scale labels on the left, the title above and the store names below. An
    // area of 600 by 410 leaves a plot of 520 by 326.
    const QRectF plot = area.adjusted(60, 44, -20, -40);
    // The scale is fixed and not taken from the data: a total above 4000 would draw its bar out of
    // the top of the plot.
    constexpr int kScaleTop = 4000;
    painter.setFont(DemoFont(12));
    for (int value = 0; value <= kScaleTop; value += 1000) {
        // y grows downwards, so values are subtracted from the bottom. In a plot 326 high the line
        // for 1000 lies 81.5 above it. The multiplication comes first and is in qreal, so no
        // integer division cuts the result.
        const qreal y = plot.bottom() - plot.height() * value / kScaleTop;
        painter.setPen(QColor(0xFFD9D9D9));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(QColor(kText));
        // The label box ends 6 pixels left of the plot and is centred on its line, 9 pixels to
        // each side.
        painter.drawText(QRectF(area.left(), y - 9, 54, 18), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(value));
    }
    // Each store gets an equal slot; its bar takes the middle half, with a quarter of the slot
    // free on both sides. A total of 3000 fills three quarters of the plot height.
    const qreal slot = plot.width() / kDemoSales.size();
    for (size_t i = 0; i < kDemoSales.size(); ++i) {
        const qreal height = plot.height() * kDemoSales[i].Total / kScaleTop;
        const QRectF bar(plot.left() + slot * i + slot * 0.25, plot.bottom() - height, slot * 0.5,
                         height);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF4472C4));
        painter.drawRect(bar);
        painter.setPen(QColor(kText));
        painter.drawText(QRectF(plot.left() + slot * i, plot.bottom() + 6, slot, 20),
                         Qt::AlignCenter, QString::fromUtf16(kDemoSales[i].Store));
    }
}

// The sales table on a worksheet grid, as the finished workbook looks.
void DrawSheet(QPainter& painter, const QRectF& area) {
    constexpr int kColumns = 6;
    // The title is in row 0, the headings are in row 2 and the stores start in row 3, so nine rows
    // have room for six stores. More of them would need a larger count here.
    constexpr int kRows = 9;
    const qreal headerWidth = 40;
    const qreal headerHeight = 26;
    const qreal cellWidth = (area.width() - headerWidth) / kColumns;
    const qreal cellHeight = (area.height() - headerHeight) / kRows;
    // Column and row count from 0 and leave out the header strips: cell(0, 0) is the one labelled
    // A and 1.
    auto cell = [&](int column, int row) {
        return QRectF(area.left() + headerWidth + column * cellWidth,
                      area.top() + headerHeight + row * cellHeight, cellWidth, cellHeight);
    };

    // Later steps paint over earlier ones: backgrounds first, then grid lines, then texts, and the
    // table borders last. A fill moved further down would hide what is already drawn.
    painter.fillRect(area, Qt::white);
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), headerHeight),
                     QColor(0xFFF2F2F2));
    painter.fillRect(QRectF(area.left(), area.top(), headerWidth, area.height()),
                     QColor(0xFFF2F2F2));
    painter.setPen(QColor(0xFFD9D9D9));
    // Runs up to and including kColumns, as six columns need seven lines; the rows below do the
    // same.
    for (int c = 0; c <= kColumns; ++c) {
        const qreal x = area.left() + headerWidth + c * cellWidth;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (int r = 0; r <= kRows; ++r) {
        const qreal y = area.top() + headerHeight + r * cellHeight;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.setFont(DemoFont(13));
    painter.setPen(QColor(0xFF595959));
    for (int c = 0; c < kColumns; ++c) {
        painter.drawText(
            QRectF(area.left() + headerWidth + c * cellWidth, area.top(), cellWidth, headerHeight),
            Qt::AlignCenter, QString(QChar(u'A' + c)));
    }
    for (int r = 0; r < kRows; ++r) {
        painter.drawText(QRectF(area.left(), area.top() + headerHeight + r * cellHeight,
                                headerWidth, cellHeight),
                         Qt::AlignCenter, QString::number(r + 1));
    }

    painter.setPen(QColor(kText));
    painter.setFont(DemoFont(19, true));
    // The title is longer than one cell, so its box is stretched over the next two, which stay
    // empty in this row.
    painter.drawText(cell(0, 0).adjusted(6, 0, cellWidth * 2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     u"店舗別売上集計"_s);

    const QStringList headings = {u"店舗"_s, u"4月"_s, u"5月"_s, u"6月"_s, u"合計"_s};
    painter.setFont(DemoFont(14, true));
    for (int c = 0; c < headings.size(); ++c) {
        // Starts one pixel in from the left and top, so the fill does not cover the grid lines
        // there.
        painter.fillRect(cell(c, 2).adjusted(1, 1, 0, 0), QColor(0xFFDDEBF7));
        painter.drawText(cell(c, 2), Qt::AlignCenter, headings[c]);
    }
    painter.setFont(DemoFont(14));
    for (size_t i = 0; i < kDemoSales.size(); ++i) {
        const int row = 3 + static_cast<int>(i);
        painter.drawText(cell(0, row).adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf16(kDemoSales[i].Store));
        // The months fill columns 1 to 3 and the total column 4, matching the order of headings;
        // the last column of the grid stays empty.
        for (int m = 0; m < 3; ++m) {
            painter.drawText(cell(m + 1, row).adjusted(0, 0, -6, 0),
                             Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(kDemoSales[i].Months[m]));
        }
        painter.drawText(cell(4, row).adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(kDemoSales[i].Total));
    }
    // The borders the task asks for.
    painter.setPen(QPen(QColor(kText), 1.5));
    // drawRect also fills with the current brush. The painter belongs to the caller and may carry
    // one, which would cover the texts just written.
    painter.setBrush(Qt::NoBrush);
    for (int c = 0; c < headings.size(); ++c) {
        // Goes from the heading row to the last store, one row for each entry of kDemoSales; the
        // title and the blank row under it get no border.
        for (int r = 2; r < 3 + static_cast<int>(kDemoSales.size()); ++r)
            painter.drawRect(cell(c, r));
    }
}

}  // namespace

QList<NamedImage> SystemImages(const std::optional<TitleImageTexts>& titles) {
    QList<NamedImage> images;
    images.append({u"CloseBtn.png"_s, CloseButtonImage()});
    images.append({u"zandrel_logo.bmp"_s, LogoImage()});
    for (const IconSpec& spec : IconSpecs())
        images.append({QString::fromUtf16(spec.File), IconImage(spec)});
    // Without titles the four title images are left out and the rest is returned. The grade name
    // is drawn twice, at 34 and 32 pixels, for two files.
    if (titles) {
        const QString suffix = QString::fromUtf16(kTitleImageSuffix);
        images.append({u"ShikenImage"_s + suffix, TextImage(titles->ExamName, 40, QColor(kNavy))});
        images.append(
            {u"MakerImage"_s + suffix, TextImage(titles->MakerName, 18, QColor(0xFF595959))});
        images.append({u"KyuTopImage"_s + suffix, TextImage(titles->GradeName, 34, QColor(kNavy))});
        images.append(
            {u"KyuInfoImage"_s + suffix, TextImage(titles->GradeName, 32, QColor(kNavy))});
    }
    return images;
}

QImage FigureImage(int number) {
    QImage image = NewImage(800, 500, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Odd numbers show the chart, even ones the sheet, so consecutive figures alternate. The
    // caption ends at y = 52 and the drawing starts at 64.
    if (number % 2 == 1) {
        DrawCaption(painter, QRectF(24, 12, 752, 40),
                    u"図%1　作成するグラフ（集合縦棒グラフ）"_s.arg(number));
        DrawBarChart(painter, QRectF(100, 64, 600, 410));
    } else {
        DrawCaption(painter, QRectF(24, 12, 752, 40),
                    u"図%1　表の体裁（罫線と見出し）"_s.arg(number));
        DrawSheet(painter, QRectF(24, 64, 752, 410));
    }
    return image;
}

QImage FinishedSampleImage(int number) {
    QImage image = NewImage(960, 600, QColor(0xFFF2F2F2));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Odd samples show the sheet alone over the full width. Even ones put it beside the chart: the
    // sheet ends at x = 530 and the chart starts at 545.
    if (number % 2 == 1) {
        DrawSheet(painter, QRectF(10, 10, 940, 540));
    } else {
        DrawSheet(painter, QRectF(10, 10, 520, 540));
        DrawBarChart(painter, QRectF(545, 60, 405, 330));
    }
    painter.setFont(DemoFont(18, true));
    painter.setPen(QColor(kText));
    // The strip from y = 556 to 592 lies below both layouts, as the sheet ends at 550.
    painter.drawText(QRectF(10, 556, 940, 36), Qt::AlignRight | Qt::AlignVCenter,
                     u"仕上り見本%1"_s.arg(number));
    return image;
}

}  // namespace kd
