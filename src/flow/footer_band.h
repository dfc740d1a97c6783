// FooterBand: the band along the bottom of the full-screen windows, with a silver line on its top
// edge and a one-line caption.
#pragma once

#include <QFrame>
#include <QString>

class QLabel;

namespace kd {

// The examining committee (委員会名 of system.ini): the one line the footer carries.
QString FooterCaption();

class FooterBand : public QFrame {
    Q_OBJECT

public:
    FooterBand(QWidget* parent, int dpi);

    // Spans the bottom of the parent; call after the parent has its final size.
    void PlaceAtBottom();

private:
    QFrame* line_;
    QLabel* caption_;
    int margin_ = 0;
};

}  // namespace kd
