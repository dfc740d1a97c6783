// TfrmKDTF0020: the closing notice that tells the candidate where the answer package was written.
#pragma once

#include "common/dialog_form.h"

#include <QStringList>

class QFont;
class QFrame;
class QLabel;

namespace kd {

// The lines a word-wrapping text box `width` pixels wide shows for text in font.
QStringList WrappedLines(const QString& text, const QFont& font, int width);

// The folder of a full path without its trailing separator, and the file name.
QString FolderPart(const QString& filePath);
QString FileNamePart(const QString& filePath);

class TfrmKDTF0020 : public TfrmKDDialogForm {
    Q_OBJECT

public:
    explicit TfrmKDTF0020(QWidget* owner = nullptr);

    // Full path of the written answer package; empty when none could be written.
    QString FileName;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* pathPanel_;
    QLabel* pathLabel_;
    QLabel* nameLabel_;
};

}  // namespace kd
