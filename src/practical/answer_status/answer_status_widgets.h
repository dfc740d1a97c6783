// Widgets the two answer-file confirmations share: plain labels and panels, the link images of
// the answer folder and the refresh, and lists that show coloured items.
#pragma once

#include "practical/answer_status/answer_status_lines.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QTimer;
class QWidget;

namespace kd {

QLabel* NewStatusLabel(QWidget* parent, const QString& name, const QString& text,
                       const QRect& geometry, const QColor& color = Qt::black);
QWidget* NewStatusPanel(QWidget* parent, const QString& name, const QColor& color,
                        const QRect& geometry);
QCheckBox* NewStatusCheckBox(QWidget* parent, const QString& name, const QRect& geometry);
void SetCaption(QCheckBox* box, const QString& caption);

// ZitugiSImg and UpdateSImg: system/Image/<fileName> (kFolderLinkImage, kRefreshLinkImage) drawn
// scaled into 42 × 24 at 96 pixels per inch (0.4375 and 0.25 of the display's pixels per inch),
// with a hand cursor; nothing is drawn when the picture is missing.
QLabel* NewLinkImage(QWidget* parent, const QString& name, const QString& hint,
                     const QPoint& topLeft);
void LoadLinkImage(QLabel* image, const QString& fileName, int dpi);
QSize LinkImageSize(int dpi);

// The answer folder in the desktop's file manager, when it exists.
void OpenAnswerFolder();

// Replaces the list's items; each item carries its colour.
void ShowItems(QListWidget* list, const QList<ListItem>& items);
// The refresh blink of a list: the click shows the message and starts the timer; each tick
// blinks the message and, after the sixth, runs rebuild instead of starting the timer again.
void StartRefreshBlink(QListWidget* list, int& count, QTimer& timer);
void RefreshBlinkTimerTick(QListWidget* list, int& count, QTimer& timer,
                           const std::function<void()>& rebuild);

// A mouse click on `watched` as an event filter sees it: the left button released inside.
bool IsClick(QObject* watched, QEvent* event);

}  // namespace kd
