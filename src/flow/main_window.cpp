#include "flow/main_window.h"

#include "common/ini_file.h"
#include "common/message_box.h"
#include "common/operation_log.h"
#include "flow/exam_end_steps.h"
#include "flow/part_status.h"
#include "platform/process_launcher.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

namespace kd {
namespace {

const QString kScreen = QStringLiteral("KDBG0010：");
const QString kWriteFailed = QStringLiteral("E11システム情報の書き込みに失敗しました。");
const QString kPartEnded = QStringLiteral("I11試験は終了しています。");
const QString kMissingCopy = QStringLiteral("E11試験EXEが存在しません。");
const QString kInvalidPartCode = QStringLiteral("E11受験プログラムの部番号が正しくありません。");

}  // namespace

TfrmKDBG0010::TfrmKDBG0010(const StartOptions& options, QWidget* parent) : TfrmKDForm(parent) {
    setObjectName(QStringLiteral("frmKDBG0010"));
    WriteLog(kScreen + QStringLiteral("受験プログラムを開始"), QString(),
             QStringLiteral("log.txt"));
    BuKbn = options.BuKbn;
    DebugFlg = options.DebugFlg;
    NextFlg = options.NextFlg;
    TyuiFlg = HasNotesPages(BuKbn);

    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    if (!DebugFlg) setWindowFlag(Qt::WindowStaysOnTopHint);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(QRect(QPoint(0, 0), screen->size()));
    }
}

void TfrmKDBG0010::showEvent(QShowEvent* event) {
    TfrmKDForm::showEvent(event);
    if (ShowFlg) return;
    ShowFlg = true;
    FormShow();
}

void TfrmKDBG0010::FormShow() {
    WriteLog(kScreen + QStringLiteral("受験プログラム表示処理"), BuKbn, QStringLiteral("log.txt"));
    FirstFlg = true;
    // The first activation follows the show, once the window is on the screen.
    QMetaObject::invokeMethod(this, &TfrmKDBG0010::FirstActivation, Qt::QueuedConnection);
}

void TfrmKDBG0010::FirstActivation() {
    if (!FirstFlg) return;
    FirstFlg = false;
    switch (SelectPart(BuKbn, ReadPartCount())) {
        case PartSelection::InvalidCode:
            ShowCodedMessage(this, nullptr, kInvalidPartCode, QStringLiteral("部番号：") + BuKbn);
            CloseProgram();
            return;
        case PartSelection::AnswerFileCreation:
            BuKbn = kAnswerFileCreationCode.toString();
            return;
        case PartSelection::CheckStatus:
            if (!CheckPartStatus()) CloseProgram();
            return;
    }
}

bool TfrmKDBG0010::CheckPartStatus() {
    const QString setupIni = SetupIniPath(BuKbn);
    try {
        WriteIniString(setupIni, QStringLiteral("基本情報"), QStringLiteral("試験開始"), true,
                       QStringLiteral("0"));
    } catch (const IniWriteError& error) {
        WriteLog(kScreen + kWriteFailed + error.Text(), BuKbn, QStringLiteral("log.txt"));
        ShowCodedMessage(this, nullptr, kWriteFailed, error.Text());
        return false;
    }
    switch (ReadPartStatus(BuKbn)) {
        case PartStatus::Open:
            return true;
        case PartStatus::Finished:
            WriteIniString(setupIni, QStringLiteral("基本情報"), QStringLiteral("試験開始"), false,
                           QStringLiteral("1"));
            ShowCodedMessage(this, nullptr, kPartEnded, QString());
            return false;
        case PartStatus::TimeOver:
            if (ShowTimeOverNotice(this, BuKbn)) {
                // The notice asked to end: the program closes once this activation is over.
                QMetaObject::invokeMethod(this, &TfrmKDBG0010::CloseProgram, Qt::QueuedConnection);
            }
            return true;
    }
    return true;
}

void TfrmKDBG0010::GoToNextPart() {
    const std::optional<int> next = FindNextPart(PartNumber(BuKbn).value_or(0), ReadPartCount());
    if (!next) {
        FinishExam(this);
    } else {
        const QString program = PartExecutablePath(*next);
        if (!program.isEmpty() && QFileInfo(program).isFile()) {
            StartDetachedProgram(program, {QStringLiteral("-next")});
            // Both copies overlap for a moment so the screen never shows the desktop.
            QThread::msleep(1000);
        } else {
            ShowCodedMessage(this, nullptr, kMissingCopy, QString());
        }
    }
    CloseProgram();
}

void TfrmKDBG0010::CloseProgram() {
    CloseFlg = true;
    close();
}

void TfrmKDBG0010::closeEvent(QCloseEvent* event) {
    if (!CloseFlg) {
        event->ignore();
        return;
    }
    WriteLog(kScreen + QStringLiteral("受験プログラム終了"), BuKbn, QStringLiteral("log.txt"));
    event->accept();
}

}  // namespace kd
