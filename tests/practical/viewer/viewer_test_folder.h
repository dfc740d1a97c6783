// The demo exam as the program folder for the viewer's widget tests, and a stand-in for the
// practical test window that holds the embedded viewer and owns the separate window.
#pragma once

#include "fixtures/exam_folder_fixture.h"
#include "practical/viewer/sample_window_owner.h"
#include "practical/viewer/viewer_rules.h"

#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;

namespace kd {

class IconButton;
class PictureImage;
class TfrmKDSM0010;
class ViewerPane;

// Part 2 of the demo exam is practical: figures zu1.png and zu2.png of 800 × 500 named "図1",
// "図2", finished samples mihon1.png and mihon2.png of 960 × 600 named "仕上り見本1",
// "仕上り見本2".
class ViewerTestFolder {
public:
    static inline const QString kPart = QStringLiteral("2");

    ViewerTestFolder();

    QString State(const QString& key) const;
    void SetState(const QString& key, const QString& value) const;
    QString Setup(const QString& section, const QString& key) const;
    void SetSetup(const QString& section, const QString& key, const QString& value) const;
    // The part's operation log, decoded.
    QString Log() const;
    void WriteFile(const QString& relativePath, const QByteArray& bytes) const;

    TestExamFolder Exam;
};

// The viewer's controls, found by name.
IconButton* Icon(const QWidget& viewer, const QString& name);
QComboBox* List(const QWidget& viewer, const QString& name);
PictureImage* Picture(const QWidget& viewer);
// Chooses the entry as the candidate does, with the keyboard.
void Choose(QComboBox* list, int index);

// The viewer's picture area designed at 96 pixels per inch: 359 × 258 under a toolbar of 30.
inline constexpr QSize kPaneSize(359, 288);

// Holds the embedded viewer and the separate window as the practical test window will: the
// separate window is prepared hidden, and the dock button hides it and restores the embedded one.
class ViewerTestHost : public QWidget, public SampleWindowOwner {
public:
    ViewerTestHost();

    ViewerPane* Embedded = nullptr;
    TfrmKDSM0010* Detached = nullptr;
    QList<bool> AlignStarts;

    // The separate window brought up as the arrangement controls do.
    void Detach();
    void SetScreenAlignStart(bool SizeReadFlg) override;
};

}  // namespace kd
