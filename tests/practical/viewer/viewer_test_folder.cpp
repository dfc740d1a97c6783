/*
 * Gives the viewer's widget tests a demo exam on disk and a host window holding both viewer
 * copies. ViewerTestFolder makes the exam the program folder and reads or changes its setup, log
 * and files; the host does not set that folder itself. The free functions find controls by object
 * name and operate them, and the host switches between the copies through Detach and
 * SetScreenAlignStart.
 */
#include "viewer_test_folder.h"

#include "common/program_folder.h"
#include "common/text_codec.h"
#include "practical/viewer/icon_button.h"
#include "practical/viewer/picture_view.h"
#include "practical/viewer/sample_window.h"
#include "practical/viewer/viewer_pane.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kSetup = u"system/2/setup.ini"_s;

}  // namespace

ViewerTestFolder::ViewerTestFolder() {
    SetProgramFolder(Exam.Path());
}

QString ViewerTestFolder::State(const QString& key) const {
    return Setup(u"図・仕上り見本"_s, key);
}

void ViewerTestFolder::SetState(const QString& key, const QString& value) const {
    SetSetup(u"図・仕上り見本"_s, key, value);
}

QString ViewerTestFolder::Setup(const QString& section, const QString& key) const {
    return Exam.Ini(kSetup, section, key);
}

void ViewerTestFolder::SetSetup(const QString& section, const QString& key,
                                const QString& value) const {
    Exam.SetIni(kSetup, section, key, value);
}

QString ViewerTestFolder::Log() const {
    // The log is stored in code page 932, so its bytes are decoded before a test compares them
    // with Unicode text.
    return DecodeCp932(Exam.Bytes(u"system/2/log.txt"_s));
}

void ViewerTestFolder::WriteFile(const QString& relativePath, const QByteArray& bytes) const {
    const QString path = Exam.FilePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

IconButton* Icon(const QWidget& viewer, const QString& name) {
    // The search covers nested children and gives null when no control of that type has the name.
    return viewer.findChild<IconButton*>(name);
}

QComboBox* List(const QWidget& viewer, const QString& name) {
    return viewer.findChild<QComboBox*>(name);
}

PictureImage* Picture(const QWidget& viewer) {
    return viewer.findChild<PictureImage*>(u"MihonImg"_s);
}

// Key presses make the combo box emit activated, which setCurrentIndex would not. The index must
// exist in the list: past the last entry the selection stops moving and the loop would not end.
void Choose(QComboBox* list, int index) {
    while (list->currentIndex() < index)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index)
        QTest::keyClick(list, Qt::Key_Up);
}

ViewerTestHost::ViewerTestHost() : QWidget(nullptr, Qt::FramelessWindowHint) {
    resize(kPaneSize);
    Embedded = new ViewerPane(this, ViewerCopy::Embedded, ViewerTestFolder::kPart, 96);
    Embedded->setGeometry(QRect(QPoint(0, 0), kPaneSize));
    Embedded->ResetAtTestStart();
    // The separate window is filled here but not shown until Detach.
    Detached = new TfrmKDSM0010(this, this, ViewerTestFolder::kPart, 96);
    Detached->PutSetZuShiagariFileCmb();
    Detached->InitialDisplay();
}

void ViewerTestHost::Detach() {
    Detached->show();
    Detached->SetSelfPosition();
    Detached->SetDrawZSImage();
}

void ViewerTestHost::SetScreenAlignStart(bool SizeReadFlg) {
    // Recording the flag lets a test check how often docking was requested and with which value.
    AlignStarts.append(SizeReadFlg);
    Detached->hide();
    Embedded->SetDrawZSImage();
    Embedded->ShowFitButtons();
}

}  // namespace kd
