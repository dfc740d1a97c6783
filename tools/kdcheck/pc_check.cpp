/*
 * Judges a PC from facts gathered beforehand and from what the exam needs, and returns the
 * findings as a list. CheckPc runs one rule after another on the same read-only facts, so no rule
 * depends on the result of an earlier one and all of them run even after an error. Where a fact is
 * marked as unknown, the rule that needs it is skipped rather than counted as failed.
 */
#include "pc_check.h"

#include "common/exam_files.h"
#include "flow/page_placement.h"

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Rounds up, so 1 byte reads as 1 MB and 1 MB plus 1 byte as 2 MB. The figures are for display;
// CheckSpace compares bytes, so free and needed space can read the same in a finding.
QString Megabytes(qint64 bytes) {
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024)) + u" MB"_s;
}

void CheckDisplay(const PcFacts& facts, const PcNeeds& needs, FindingList& findings) {
    const QString display = u"display"_s;
    // Only an X11 session goes on to the size test. The other kinds return, because their screen
    // was not measured and an empty rectangle would be reported as too small.
    switch (facts.Session) {
        case SessionKind::None:
            findings.Error(display, QString(),
                           u"no desktop session: run the check in the session the exam is sat in "
                           u"(or give --folder-only)"_s);
            return;
        case SessionKind::Wayland:
            // An error only when there is a practical part, which has to place another program's
            // window; a knowledge exam gets a warning.
            if (needs.Practical) {
                findings.Error(display, QString(),
                               u"a Wayland session: the practical test cannot place the office "
                               u"window; sign in to an X11 (Xorg) session"_s);
            } else {
                findings.Warning(display, QString(),
                                 u"a Wayland session: the screen was not measured; the program is "
                                 u"made for X11 (Xorg) sessions"_s);
            }
            return;
        case SessionKind::X11:
            break;
    }
    // The needed size depends on the DPI. Falling short in one direction is enough for the error,
    // and an exact fit passes.
    const QSize designed = DesignedScreenSize(facts.Dpi);
    if (facts.Screen.width() < designed.width() || facts.Screen.height() < designed.height()) {
        findings.Error(display, QString(),
                       u"the screen is %1 × %2 at %3 DPI: the pages need %4 × %5 and are cut"_s
                           .arg(facts.Screen.width())
                           .arg(facts.Screen.height())
                           .arg(facts.Dpi)
                           .arg(designed.width())
                           .arg(designed.height()));
    }
}

void CheckFont(const PcFacts& facts, FindingList& findings) {
    if (!facts.DrawsJapanese) {
        findings.Error(
            u"fonts"_s, QString(),
            u"\"%1\" is drawn with %2, which has no Japanese characters: install "
            u"fonts-noto-cjk"_s.arg(facts.BaseFont,
                                    facts.DrawnFont.isEmpty() ? u"no font"_s : facts.DrawnFont));
    }
}

void CheckOffice(const PcFacts& facts, const PcNeeds& needs, FindingList& findings) {
    // An exam without practical parts does not use the suite, so none of its settings are judged.
    if (!needs.Practical)
        return;
    const QString systemIni = SystemIniPath();
    if (facts.OfficeVersion.isEmpty()) {
        findings.Error(u"office suite"_s, QString(),
                       u"not installed: the practical test needs it"_s);
        // The checks below compare settings with an installed suite and would only repeat this
        // error in other words.
        return;
    }
    // Compared as exact text: a setting of "7.6" does not match an installed "7.6.4". An empty
    // setting accepts any version.
    if (!needs.OfficeVersion.isEmpty() && facts.OfficeVersion != needs.OfficeVersion) {
        findings.Error(systemIni, IniKey(kBasicInfoSection, kOfficeVersionCheckKey),
                       u"\"%1\", but the installed office suite is %2: the program shows the "
                       u"version notice and shuts the suite down"_s.arg(needs.OfficeVersion,
                                                                        facts.OfficeVersion));
    }
    if (!facts.OfficeListens) {
        findings.Error(u"office suite"_s, QString(),
                       u"the venue's office configuration is not installed: the program cannot "
                       u"close the suite at the end (run scripts/install-office-config.sh)"_s);
    }
    // Needs both sides: an unknown list of classes or an empty setting gives no finding.
    if (!facts.OfficeWindowClasses.isEmpty() && !needs.OfficeWindowClass.isEmpty() &&
        !facts.OfficeWindowClasses.contains(needs.OfficeWindowClass)) {
        findings.Error(systemIni, IniKey(kBasicInfoSection, kOfficeWindowClassKey),
                       u"\"%1\" is no window class of the installed office suite (%2): the office "
                       u"window is never found"_s.arg(needs.OfficeWindowClass,
                                                      facts.OfficeWindowClasses.join(u", "_s)));
    }
}

void CheckSpace(const PcFacts& facts, FindingList& findings) {
    const qint64 required = RequiredFreeBytes(facts.ExamFolderBytes);
    for (const FreeSpace& space : facts.Spaces) {
        // A negative value means the space is unknown and is skipped. Each folder listed must hold
        // the full amount by itself.
        if (space.AvailableBytes >= 0 && space.AvailableBytes < required) {
            findings.Error(space.Folder, QString(),
                           u"%1 free, but the answer package and the backup of a %2 exam folder "
                           u"need %3"_s.arg(Megabytes(space.AvailableBytes),
                                            Megabytes(facts.ExamFolderBytes), Megabytes(required)));
        }
    }
}

void CheckPassword(const PcFacts& facts, FindingList& findings) {
    // At most one finding: the file's permissions are mentioned only when the password itself can
    // be had.
    if (!facts.PasswordProblem.isEmpty()) {
        findings.Error(
            facts.PasswordSetting, QString(),
            facts.PasswordProblem + u": the answer package and the backup cannot be written"_s);
    } else if (facts.PasswordSettingShared) {
        findings.Warning(facts.PasswordSetting, QString(),
                         u"other users can read the archive password: chmod 600"_s);
    }
}

}  // namespace

SessionKind SessionKindOf(const QString& sessionType, const QString& waylandDisplay,
                          const QString& display) {
    // Apart from "wayland" the session type is not consulted: a type of "x11" with an empty
    // DISPLAY still gives None, and "tty" with DISPLAY ":0" gives X11.
    if (sessionType == u"wayland"_s || !waylandDisplay.isEmpty())
        return SessionKind::Wayland;
    return display.isEmpty() ? SessionKind::None : SessionKind::X11;
}

qint64 RequiredFreeBytes(qint64 examFolderBytes) {
    // A folder of 400 MB needs 800 + 200 = 1000 MB. The division drops the remainder, at most 3
    // bytes.
    const qint64 archives = 2 * examFolderBytes;
    return archives + archives / 4;
}

QList<Finding> CheckPc(const PcFacts& facts, const PcNeeds& needs) {
    FindingList findings;
    CheckDisplay(facts, needs, findings);
    CheckFont(facts, findings);
    CheckOffice(facts, needs, findings);
    CheckSpace(facts, findings);
    CheckPassword(facts, findings);
    return findings.Items();
}

}  // namespace kd
