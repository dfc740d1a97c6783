// The checks of the PC the exam runs on: its desktop session and screen, the Japanese font, the
// office suite, the free space for the archives and the archive password setting. The facts are
// gathered first (ReadPcFacts), the rules are pure.
#pragma once

#include "finding.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace kd {

enum class SessionKind { None, X11, Wayland };

// From XDG_SESSION_TYPE, WAYLAND_DISPLAY and DISPLAY: a Wayland session is one even where an X
// server runs beside it.
SessionKind SessionKindOf(const QString& sessionType, const QString& waylandDisplay,
                          const QString& display);

struct FreeSpace {
    QString Folder;
    qint64 AvailableBytes = -1;  // -1: unknown
};

struct PcFacts {
    SessionKind Session = SessionKind::None;
    // The primary screen, measured only in an X11 session (empty otherwise).
    QRect Screen;
    int Dpi = 96;
    QString BaseFont;   // the family the font rule picks
    QString DrawnFont;  // the installed family that draws it
    bool DrawsJapanese = false;
    QString OfficeVersion;       // of the installed suite; empty when none is installed
    bool OfficeListens = false;  // a layer of the suite's configuration opens the program's pipe
    QStringList OfficeWindowClasses;  // of the suite's document windows; empty when unknown
    qint64 ExamFolderBytes = 0;
    // The folder above the exam folder, and the exam folder too when it lies on another file
    // system.
    QList<FreeSpace> Spaces;
    QString PasswordSetting;             // the operator's setting file
    QString PasswordProblem;             // empty when the archives' password can be had
    bool PasswordSettingShared = false;  // the setting file is readable by others
};

// What of the exam the PC must serve.
struct PcNeeds {
    bool Practical = false;
    QString OfficeVersion;      // APPVERチェック文字
    QString OfficeWindowClass;  // APP検索名
};

// Twice the exam folder, for the answer package and the backup, and a quarter of that on top.
qint64 RequiredFreeBytes(qint64 examFolderBytes);

QList<Finding> CheckPc(const PcFacts& facts, const PcNeeds& needs);

}  // namespace kd
