// An image of the exam package that acts as a button: drawn scaled into its fixed size, clicked
// when the left button is released over it.
#pragma once

#include <QLabel>

namespace kd {

class IconButton : public QLabel {
    Q_OBJECT

public:
    // `name` is the control's name, `hint` its tooltip and accessible name.
    IconButton(QWidget* parent, const QString& name, const QString& hint);

    // Shows system/Image/<file> scaled to `size`; a missing file leaves the button blank.
    void SetImage(const QString& file, QSize size);
    QString ImageFile() const { return imageFile_; }

Q_SIGNALS:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString imageFile_;
};

}  // namespace kd
