/*
 * Supplies the labels, panels, check boxes, link pictures and list handling from which the end
 * confirmations are put together. A link picture is created empty by NewLinkImage, gets its size
 * and pixmap from LoadLinkImage, and has its clicks recognised by IsClick. The blink keeps no
 * state here: the form lends its counter and timer, StartRefreshBlink resets them, and
 * RefreshBlinkTimerTick advances them until it calls the form's rebuild.
 */
#include "practical/answer_status/answer_status_widgets.h"

#include "common/dialog_form.h"
#include "common/exam_files.h"
#include "common/program_folder.h"
#include "common/rounding.h"
#include "controls/widget_helpers.h"
#include "platform/program_launcher.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kLinkImageWidth = 42;
constexpr int kLinkImageHeight = 24;

QColor ColorOf(ItemColor color) {
    // The enum holds only RRGGBB, so full opacity is added: 0xFF0000 becomes 0xFFFF0000.
    return QColor(QRgb(0xFF000000u | static_cast<unsigned>(color)));
}

}  // namespace

QLabel* NewStatusLabel(QWidget* parent, const QString& name, const QString& text,
                       const QRect& geometry, const QColor& color) {
    QLabel* label = NewLabel(parent, name, text);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextColor(label, color);
    return label;
}

QWidget* NewStatusPanel(QWidget* parent, const QString& name, const QColor& color,
                        const QRect& geometry) {
    QWidget* panel = NewPanel(parent, name, color);
    panel->setGeometry(geometry);
    return panel;
}

QCheckBox* NewStatusCheckBox(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

void SetCaption(QCheckBox* box, const QString& caption) {
    box->setText(caption);
    box->setAccessibleName(caption);
}

QLabel* NewLinkImage(QWidget* parent, const QString& name, const QString& hint,
                     const QPoint& topLeft) {
    QLabel* image = NewLabel(parent, name);
    image->setAccessibleName(hint);
    image->setToolTip(hint);
    image->setCursor(Qt::PointingHandCursor);
    // Stretches the pixmap to the label, so the size set in LoadLinkImage counts and not that of
    // the image file.
    image->setScaledContents(true);
    image->move(topLeft);
    return image;
}

QSize LinkImageSize(int dpi) {
    // Layout code and LoadLinkImage must pass the same dpi, or the text beside a picture no longer
    // lines up with it.
    return {ScaleForDpi(kLinkImageWidth, dpi), ScaleForDpi(kLinkImageHeight, dpi)};
}

void LoadLinkImage(QLabel* image, const QString& fileName, int dpi) {
    image->resize(LinkImageSize(dpi));
    // If the file cannot be loaded the pixmap is null: the label stays blank but keeps its size
    // and can still be clicked.
    image->setPixmap(QPixmap(ProgramPath(ImagePath(fileName))));
}

void OpenAnswerFolder() {
    const QString folder = AnswerFolderPath();
    // Without the folder the click does nothing and shows no message.
    if (QFileInfo(folder).isDir())
        CurrentProgramLauncher().OpenFolder(folder);
}

void ShowItems(QListWidget* list, const QList<ListItem>& items) {
    list->clear();
    for (const ListItem& item : items) {
        // Passing the list to the constructor appends the item and hands over its ownership; the
        // clear() of the next fill deletes it.
        auto* line = new QListWidgetItem(item.Text, list);
        line->setForeground(ColorOf(item.Color));
    }
}

namespace {

void ShowRefreshMessage(QListWidget* list) {
    ShowItems(list, {{QString::fromUtf16(kRefreshingText)}});
}

}  // namespace

void StartRefreshBlink(QListWidget* list, int& count, QTimer& timer) {
    // The message has to be in the list before the first tick, which finds an item there and
    // clears it.
    ShowRefreshMessage(list);
    count = 0;
    timer.start();
}

void RefreshBlinkTimerTick(QListWidget* list, int& count, QTimer& timer,
                           const std::function<void()>& rebuild) {
    // The timer repeats, so it is stopped first and started again only after the work is done. A
    // slow tick thus cannot eat into the next interval, and after the last tick the timer stays
    // off.
    timer.stop();
    const BlinkStep step = RefreshBlinkTick(count, list->count() > 0);
    if (step.ShowMessage)
        ShowRefreshMessage(list);
    else
        list->clear();
    // On the sixth tick the message has just been added again, so rebuild must replace the list's
    // content, not append to it.
    if (step.Rebuild)
        rebuild();
    else
        timer.start();
}

bool IsClick(QObject* watched, QEvent* event) {
    // Has to come before the cast below, which holds only for mouse events.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    // Qt sends the release to the widget that took the press, even when the pointer has left it.
    // The position test therefore lets the user cancel a click by dragging off the picture.
    return mouse->button() == Qt::LeftButton && widget &&
           widget->rect().contains(mouse->position().toPoint());
}

}  // namespace kd
