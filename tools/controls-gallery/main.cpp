// controls-gallery: renders the custom controls in their main states to PNG files, offscreen, at
// 96 and 120 pixels per inch, for checking their look by eye.
//
//   controls-gallery <folder>             both resolutions
//   controls-gallery <folder> --dpi 120   one of them
//
// 120 per inch is rendered the way the program runs there: the toolkit scales logical pixels by
// 1.25, and the controls draw their shapes in device pixels.
#include "controls/num_edit.h"
#include "controls/tpl_button.h"
#include "controls/tpl_label.h"
#include "controls/transparent_panel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTextStream>
#include <functional>

namespace {
using namespace Qt::StringLiterals;
using kd::TplButton;
using kd::TplButtonStyle;

// One child process is started for each of these when no resolution is given.
constexpr int kDpis[] = {96, 120};

// Returns the first of the preferred families that is installed. The last name is returned without
// a check, so Qt may substitute another font for it. The font database needs the application
// object to exist first.
QString FontFamily() {
    const QStringList families = QFontDatabase::families();
    for (const QString& family : {u"游ゴシック"_s, u"メイリオ"_s}) {
        if (families.contains(family))
            return family;
    }
    return u"Noto Sans CJK JP"_s;
}

// The size is in logical pixels: at 120 per inch, 16 becomes 16 * 1.25 = 20 device pixels.
QFont Font(int pixelSize) {
    QFont font(FontFamily());
    font.setPixelSize(pixelSize);
    return font;
}

// Gives up silently after two seconds, so callers carry on either way and must not take the
// condition as met.
void ProcessEventsUntil(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

enum class State { Normal, Pressed, Focused, Disabled };

// Sizes are in logical pixels, without the margin that the window adds around the button.
struct ButtonLook {
    QString Caption;
    QColor Color;
    QColor FontColor;
    int FontPixelSize;
    QSize Size;
};

// One window holding one button in one state, grabbed whole so that the corners show the window.
QImage RenderButton(const ButtonLook& look, State state, const QColor& behind,
                    const std::function<void(TplButton&)>& adjust = {}) {
    // Lives on the stack and owns the button, so both are gone once the image has been returned.
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, behind);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    // Leaves 8 pixels on each side of the button: 100 by 30 needs a window of 116 by 46.
    window.resize(look.Size + QSize(16, 16));
    auto* button = new TplButton(&window);
    button->move(8, 8);
    button->resize(look.Size);
    // The common look is set first, so that the adjust function can override any part of it.
    button->SetButtonStyle(TplButtonStyle::bsRoundRect);
    button->SetGradation(false);
    button->SetColor(look.Color);
    button->SetFontColor(look.FontColor);
    button->setFont(Font(look.FontPixelSize));
    button->CaptionA().SetCaption(look.Caption);
    if (adjust)
        adjust(*button);
    // Repeated because adjust may have resized the button. One made 120 by 52 gets a window of 136
    // by 68; with the earlier size it would be cut off at the bottom.
    window.resize(button->size() + QSize(16, 16));

    window.show();
    if (state == State::Focused) {
        // A widget gets the keyboard focus only in an active window, so activation has to come
        // before setFocus, and it may take a few turns of the event loop.
        window.activateWindow();
        ProcessEventsUntil([&] { return window.isActiveWindow(); });
    }
    switch (state) {
        case State::Normal:
            break;
        case State::Pressed: {
            // A point near the top left corner, inside every button drawn here. No release
            // follows, so the button is still held down when it is grabbed.
            const QPointF at(5, 5);
            QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            // Sent, not posted: the button has handled the press before the grab, and the event
            // may live on the stack.
            QCoreApplication::sendEvent(button, &press);
            break;
        }
        case State::Focused:
            button->setFocus();
            break;
        case State::Disabled:
            button->setEnabled(false);
            break;
    }
    // The image has device pixels and carries its ratio: a window of 176 by 56 gives 220 by 70
    // pixels at a ratio of 1.25.
    return window.grab().toImage();
}

// Images in a grid with a caption above each row.
class Sheet {
public:
    void AddRow(const QString& title, const QList<QImage>& images) {
        rows_.push_back({title, images});
    }

    // Works in two passes, since the image must have its size before anything is painted: the
    // first adds up widths and heights, the second places titles and images. Both must use the
    // same gaps of 8 and the same title height, or rows would be cut off. Returns false if the
    // file could not be written.
    bool Save(const QString& path) const {
        const QFont titleFont = Font(12);
        const int titleHeight = QFontMetrics(titleFont).height() + 4;
        int width = 0;
        int height = 8;
        for (const Row& row : rows_) {
            int rowWidth = 8;
            int rowHeight = 0;
            for (const QImage& image : row.Images) {
                // Measured in logical pixels: 220 by 70 at a ratio of 1.25 counts as 176 by 56.
                const QSize size = image.deviceIndependentSize().toSize();
                // Each image brings the gap to its right. Four of width 116 make 8 + 4 * (116 + 8)
                // = 504.
                rowWidth += size.width() + 8;
                rowHeight = std::max(rowHeight, size.height());
            }
            // The widest row sets the width of the sheet, while the heights add up. Titles are not
            // measured, so one longer than the widest row is cut off.
            width = std::max(width, rowWidth);
            height += titleHeight + rowHeight + 8;
        }
        // Taken from the first image for the whole sheet, which fits because all images of one
        // process are made at the same scale. A sheet without images falls back to 1.
        const qreal ratio = rows_.isEmpty() || rows_.first().Images.isEmpty()
                                ? 1.0
                                : rows_.first().Images.first().devicePixelRatio();
        // The pixel size is the logical size times the ratio, so a width of 504 becomes 630 at
        // 1.25. Setting the ratio afterwards lets the painter keep using logical coordinates.
        QImage sheet((QSizeF(width, height) * ratio).toSize(), QImage::Format_RGB32);
        sheet.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels, so the whole sheet must be filled before painting.
        sheet.fill(QColor(0xD9, 0xD9, 0xD9));
        QPainter painter(&sheet);
        painter.setFont(titleFont);
        int y = 8;
        for (const Row& row : rows_) {
            painter.setPen(Qt::black);
            // drawText takes the baseline as its y, so the ascent is added to put the top of the
            // text at y.
            painter.drawText(8, y + QFontMetrics(titleFont).ascent(), row.Title);
            y += titleHeight;
            int x = 8;
            int rowHeight = 0;
            for (const QImage& image : row.Images) {
                // The image has the sheet's own ratio, so its pixels are copied one to one without
                // being rescaled.
                painter.drawImage(x, y, image);
                const QSize size = image.deviceIndependentSize().toSize();
                x += size.width() + 8;
                rowHeight = std::max(rowHeight, size.height());
            }
            y += rowHeight + 8;
        }
        // Ends the drawing before the image is written. The file format follows from the suffix of
        // the path.
        painter.end();
        return sheet.save(path);
    }

private:
    struct Row {
        QString Title;
        QList<QImage> Images;
    };
    QList<Row> rows_;
};

QList<QImage> AllStates(const ButtonLook& look, const QColor& behind) {
    QList<QImage> images;
    // The order must match the words in the row titles, which are the only labels on the images.
    for (State state : {State::Normal, State::Pressed, State::Focused, State::Disabled}) {
        images << RenderButton(look, state, behind);
    }
    return images;
}

// The buttons of the screens: rounded, solid, one centred caption.
Sheet ScreenButtons() {
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor orange(0xFF, 0x66, 0x00);
    const QColor blue(0x2F, 0x55, 0x98);
    const QColor titleBlue(0x2E, 0x75, 0xB6);
    // The order matters beyond the layout: the row on a coloured window below picks its button by
    // index.
    const QList<ButtonLook> looks = {
        {u"試験終了"_s, orange, white, 15, QSize(100, 30)},
        {u"試験開始"_s, orange, white, 16, QSize(160, 40)},
        {u"はい"_s, orange, white, 17, QSize(120, 36)},
        {u"戻る"_s, blue, white, 17, QSize(120, 36)},
        {u"≫"_s, blue, white, 17, QSize(60, 36)},
        {u"次へ"_s, white, QColor(0, 0, 0), 17, QSize(120, 36)},
        {u"注意事項"_s, titleBlue, white, 15, QSize(100, 30)},
    };
    Sheet sheet;
    for (const ButtonLook& look : looks) {
        sheet.AddRow(look.Caption + u"  (normal, pressed, focused, disabled)"_s,
                     AllStates(look, QColor(0xFF, 0xFF, 0xFF)));
    }
    // Index 3 is the blue 戻る button. The light blue window makes visible whether the area outside
    // the rounded corners is left to the window.
    sheet.AddRow(u"on a coloured window: the corners show it"_s,
                 AllStates(looks.at(3), QColor(0x9D, 0xC3, 0xE6)));
    return sheet;
}

// The other features of the button, at the design's default look (gradient, system colours).
Sheet ButtonFeatures() {
    const ButtonLook look{u"ボタン"_s, QColor(0xF0, 0xF0, 0xF0), QColor(0, 0, 0), 15,
                          QSize(120, 40)};
    const QColor behind(0xFF, 0xFF, 0xFF);
    // Renders at once, with the shared look and background, so a row differs only in its state and
    // adjustment.
    const auto row = [&](State state, const std::function<void(TplButton&)>& adjust) {
        return RenderButton(look, state, behind, adjust);
    };
    const auto styled = [&](TplButtonStyle style, kd::TplBtnFrameType frame, bool gradation) {
        // Captures by value because the returned function is called after styled has returned and
        // its parameters are gone.
        return [=](TplButton& button) {
            button.SetButtonStyle(style);
            button.SetFlatFrameType(frame);
            button.SetGradation(gradation);
        };
    };
    using enum TplButtonStyle;
    using enum kd::TplBtnFrameType;
    Sheet sheet;
    sheet.AddRow(u"bsNormal gradient: normal, pressed, focused, disabled"_s,
                 {row(State::Normal, styled(bsNormal, bffFlat, true)),
                  row(State::Pressed, styled(bsNormal, bffFlat, true)),
                  row(State::Focused, styled(bsNormal, bffFlat, true)),
                  row(State::Disabled, styled(bsNormal, bffFlat, true))});
    sheet.AddRow(u"bsFlat bffFlat, bffEtched, bffBump (focused), bsFlatNoFrame"_s,
                 {row(State::Focused, styled(bsFlat, bffFlat, true)),
                  row(State::Focused, styled(bsFlat, bffEtched, true)),
                  row(State::Focused, styled(bsFlat, bffBump, true)),
                  row(State::Normal, styled(bsFlatNoFrame, bffFlat, true))});
    sheet.AddRow(u"bsRoundRect gradient, bsRoundRectNoFrame, RoundDiameter 15, focused"_s,
                 {row(State::Normal, styled(bsRoundRect, bffFlat, true)),
                  row(State::Normal, styled(bsRoundRectNoFrame, bffFlat, true)),
                  row(State::Normal,
                      [&](TplButton& button) {
                          // Builds the style function and calls it on the spot, then changes the
                          // one property this image is about.
                          styled(bsRoundRect, bffFlat, true)(button);
                          button.SetRoundDiameter(15);
                      }),
                  row(State::Focused, [&](TplButton& button) {
                      styled(bsRoundRect, bffFlat, true)(button);
                      button.SetRoundDiameter(15);
                  })});
    const auto aligned = [&](kd::TplBtnAlignment alignment, const QString& caption) {
        // Copies the caption, the alignment and the styled helper itself, since the function
        // outlives this call.
        return [=](TplButton& button) {
            styled(bsNormal, bffFlat, true)(button);
            button.CaptionA().SetCaption(caption);
            button.CaptionA().SetAlignment(alignment);
            // Both margins are set for every alignment, so the four images differ only in
            // alignment and caption.
            button.CaptionA().SetLeft(4);
            button.CaptionA().SetRight(4);
        };
    };
    using enum kd::TplBtnAlignment;
    sheet.AddRow(u"taLeft, taCenter, taRight, taEven"_s,
                 {row(State::Normal, aligned(taLeft, u"左"_s)),
                  row(State::Normal, aligned(taCenter, u"中央"_s)),
                  row(State::Normal, aligned(taRight, u"右"_s)),
                  row(State::Normal, aligned(taEven, u"均等割付"_s))});
    const auto twoLines = [&](TplButton& button) {
        styled(bsNormal, bffFlat, true)(button);
        // Taller than the 40 of the shared look, to hold both captions; the window is fitted to it
        // afterwards.
        button.resize(120, 52);
        button.CaptionA().SetCaption(u"答案ファイル"_s);
        button.CaptionB().SetCaption(u"作成"_s);
    };
    const auto picture = [&](bool transparent) {
        return [=](TplButton& button) {
            styled(bsNormal, bffFlat, true)(button);
            QImage image(16, 16, QImage::Format_RGB32);
            // Magenta stays visible around the disc drawn next, which fills only 12 of the 16
            // pixels. The images thus tell whether the picture's background is painted or left
            // out.
            image.fill(QColor(0xFF, 0x00, 0xFF));
            QPainter painter(&image);
            painter.setBrush(QColor(0x2F, 0x55, 0x98));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(2, 2, 12, 12);
            // The painter must let go of the image before it is converted to a pixmap.
            painter.end();
            button.Image().SetBitmap(QPixmap::fromImage(image));
            button.Image().SetTransParent(transparent);
            button.CaptionA().SetAlignment(taLeft);
            button.CaptionA().SetLeft(28);
        };
    };
    sheet.AddRow(u"two lines; picture; transparent picture, pressed; picture, disabled"_s,
                 {row(State::Normal, twoLines), row(State::Normal, picture(false)),
                  row(State::Pressed, picture(true)), row(State::Disabled, picture(false))});
    return sheet;
}

// The vertical label, the numeric edit and the overlay.
Sheet OtherControls() {
    Sheet sheet;
    const QColor titleStrip(0x9D, 0xC3, 0xE6);
    // Builds a window with a margin of 4 around one label and returns its picture. The label
    // belongs to the window and is deleted with it.
    const auto label = [&](bool vertical, bool enabled, Qt::Alignment alignment, QSize size) {
        QWidget window;
        window.resize(size + QSize(8, 8));
        auto* title = new kd::TplLabel(&window);
        QPalette palette = title->palette();
        palette.setColor(QPalette::Window, titleStrip);
        title->setPalette(palette);
        title->setAutoFillBackground(true);
        title->setFont(Font(17));
        title->setText(u"問題"_s);
        // Automatic sizing is off because the row compares alignments inside boxes of a fixed
        // size, which leave free space around the text.
        title->SetAutoSize(false);
        title->SetVertical(vertical);
        title->setAlignment(alignment);
        title->setEnabled(enabled);
        title->setGeometry(QRect(QPoint(4, 4), size));
        window.show();
        return window.grab().toImage();
    };
    sheet.AddRow(
        u"TplLabel: horizontal; vertical left/top, centre/centre, right/bottom; disabled"_s,
        {label(false, true, Qt::AlignLeft | Qt::AlignVCenter, QSize(120, 24)),
         label(true, true, Qt::AlignLeft | Qt::AlignTop, QSize(30, 120)),
         label(true, true, Qt::AlignCenter, QSize(30, 120)),
         label(true, true, Qt::AlignRight | Qt::AlignBottom, QSize(30, 120)),
         label(true, false, Qt::AlignCenter, QSize(30, 120))});

    // The caller's function configures the edit before the window is shown, so the grab shows the
    // finished state.
    const auto edit = [&](const std::function<void(kd::TNumEdit&)>& setUp) {
        QWidget window;
        window.resize(136, 40);
        auto* numEdit = new kd::TNumEdit(&window);
        numEdit->setFont(Font(17));
        numEdit->setGeometry(8, 6, 120, 28);
        setUp(*numEdit);
        window.show();
        return window.grab().toImage();
    };
    sheet.AddRow(u"TNumEdit: minutes 999, 1,234.50, -12, empty"_s,
                 {edit([](kd::TNumEdit& e) {
                      e.SetMaxDegits(3);
                      // Values are passed as integers multiplied by the scale, so the number
                      // meant, 999, has to be scaled first.
                      e.SetValue(999 * kd::kNumEditScale);
                  }),
                  edit([](kd::TNumEdit& e) {
                      e.SetFixDecimal(2);
                      e.SetZeroDisplay(true);
                      // Already scaled: with a scale of 10000, 1,234.50 becomes 12345000, as the
                      // row's title reads it.
                      e.SetValue(12345000);
                  }),
                  edit([](kd::TNumEdit& e) { e.SetValue(-12 * kd::kNumEditScale); }),
                  edit([](kd::TNumEdit&) {})});

    QWidget window;
    window.resize(220, 120);
    // A child that fills the window and stands for a page under the overlay.
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 220, 120);
    QPalette pagePalette = page->palette();
    pagePalette.setColor(QPalette::Window, Qt::white);
    page->setPalette(pagePalette);
    page->setAutoFillBackground(true);
    auto* text = new QLabel(u"問題文のページ\n（見えたまま）"_s, page);
    text->setFont(Font(17));
    text->move(20, 30);
    // Made after the page and so stacked above it. It leaves a strip of 10 pixels free on all
    // sides, where the bare page can be compared with the covered part.
    auto* overlay = new kd::TNkTransparent(&window);
    overlay->setGeometry(10, 10, 200, 100);
    window.show();
    sheet.AddRow(u"TNkTransparent over a page (the page shows through)"_s,
                 {window.grab().toImage()});
    return sheet;
}

// Returns the exit code of the process: 0 when all sheets were written, 1 at the first that was
// not. Files written before a failure stay in the folder.
int Render(const QString& folder, int dpi) {
    const QString suffix = u"-%1dpi.png"_s.arg(dpi);
    QTextStream out(stdout);
    // All three sheets are rendered here, before the first is saved. The name becomes the start of
    // the file name, as in buttons-96dpi.png.
    const QList<std::pair<QString, Sheet>> sheets = {
        {u"buttons"_s, ScreenButtons()},
        {u"button-features"_s, ButtonFeatures()},
        {u"label-edit-overlay"_s, OtherControls()},
    };
    for (const auto& [name, sheet] : sheets) {
        const QString path = QDir(folder).filePath(name + suffix);
        if (!sheet.Save(path)) {
            out << "cannot write " << path << Qt::endl;
            return 1;
        }
        out << path << Qt::endl;
    }
    // Names the family that was asked for, since the look of the captions depends on what is
    // installed.
    out << "font: " << FontFamily() << Qt::endl;
    return 0;
}

}  // namespace

// Without --dpi the process only starts itself once per resolution and never creates an
// application object. With it, the process sets the environment, creates the application and
// renders. Exit code 2 means wrong arguments.
int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The folder has to come first: "--dpi 120 out" is answered with the usage text.
    if (arguments.isEmpty() || arguments.first().startsWith(u'-')) {
        QTextStream(stderr) << "usage: controls-gallery <folder> [--dpi 96|120]" << Qt::endl;
        return 2;
    }
    const QString folder = arguments.first();
    const qsizetype dpiAt = arguments.indexOf(u"--dpi"_s);
    if (dpiAt < 0) {
        // Each resolution in a process of its own: the scale factor is fixed at start-up.
        for (int dpi : kDpis) {
            // The child is given --dpi, so it takes the rendering branch below and starts no
            // further processes. The call waits for it and returns its exit code, or a negative
            // number if it could not start or crashed.
            const int result = QProcess::execute(QString::fromLocal8Bit(argv[0]),
                                                 {folder, u"--dpi"_s, QString::number(dpi)});
            // A failure at 96 ends the run, so 120 is then not tried.
            if (result != 0)
                return result;
        }
        return 0;
    }
    // value gives an empty string when nothing follows --dpi, and toInt gives 0 for text that is
    // not a number. Both cases end in the message below.
    const int dpi = arguments.value(dpiAt + 1).toInt();
    if (dpi != 96 && dpi != 120) {
        QTextStream(stderr) << "--dpi takes 96 or 120" << Qt::endl;
        return 2;
    }
    // A platform chosen by the caller is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // 96 gives a factor of 1 and 120 gives 1.25. Qt reads this and the platform when the
    // application object is created, so both must be set before it.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(dpi / 96.0));
    QApplication app(argc, argv);
    // Creates missing parent folders too, and succeeds if the folder already exists.
    if (!QDir().mkpath(folder))
        return 1;
    return Render(folder, dpi);
}
