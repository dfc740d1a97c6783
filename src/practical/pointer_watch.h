// The left-button presses, releases and clicks of plain panels and labels, which have no such
// signals of their own, and the pointer entering them: the practical test window's title bar.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace kd {

class PointerWatch : public QObject {
    Q_OBJECT

public:
    explicit PointerWatch(QObject* parent);

    // The press and release are taken from the widget and its parents; a release over the widget
    // pressed is a click.
    void WatchClicks(QWidget* widget);
    void WatchEnter(QWidget* widget);

Q_SIGNALS:
    void Pressed();
    void Released();
    void Clicked();
    void Entered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QObject*> clickWidgets_;
    QList<QObject*> enterWidgets_;
    QPointer<QObject> pressed_;
};

}  // namespace kd
