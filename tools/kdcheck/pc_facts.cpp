/*
 * Collects the facts about this PC into one PcFacts and judges none of them. ReadPcFacts calls one
 * reader after another, and each fills its own fields. What cannot be found out is left at its
 * default or given a marker, such as an empty text or -1, which the checks know how to treat.
 */
#include "pc_facts.h"

#include "common/font_config.h"
#include "package/answer_package.h"
#include "package/archive_password.h"
#include "platform/display_screen.h"
#include "platform/office_binding.h"
#include "platform/office_version.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QSettings>
#include <QStorageInfo>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The desktop entries of the suite's applications name the class of their document windows.
const QString kDesktopEntries = u"/usr/share/applications"_s;

void ReadSession(PcFacts& facts) {
    facts.Session =
        SessionKindOf(qEnvironmentVariable("XDG_SESSION_TYPE"),
                      qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY"));
    // Leaves Screen empty and Dpi at 96 for sessions that are not measured.
    if (facts.Session != SessionKind::X11)
        return;
    // The X server of the session's display could not be reached.
    if (QGuiApplication::platformName() != u"xcb"_s) {
        // DISPLAY may be set while Qt runs on another platform plugin, such as offscreen. The
        // geometry would then not be that of the exam's screen.
        facts.Session = SessionKind::None;
        return;
    }
    facts.Screen = SystemDisplayScreen().ScreenGeometry();
    facts.Dpi = SystemDisplayScreen().LogicalDpi();
}

void ReadFont(PcFacts& facts) {
    facts.BaseFont = PickBaseFontFamily(QFontDatabase::families());
    const QFont font(facts.BaseFont);
    // QFontInfo gives the family actually matched, which differs from BaseFont when that one is
    // not installed.
    facts.DrawnFont = QFontInfo(font).family();
    const QRawFont raw = QRawFont::fromFont(font);
    // One kana and one kanji are tried, so a font that has only kana does not pass.
    facts.DrawsJapanese =
        raw.isValid() && raw.supportsCharacter(QChar(u'あ')) && raw.supportsCharacter(QChar(u'試'));
}

// Returns each class once, sorted, so that the message does not depend on the order of the
// directory. Without matching entries the list is empty, which the checks take as unknown.
QStringList OfficeWindowClasses() {
    QStringList classes;
    QDirIterator entries(kDesktopEntries, {u"libreoffice-*.desktop"_s}, QDir::Files);
    while (entries.hasNext()) {
        const QSettings entry(entries.next(), QSettings::IniFormat);
        const QString windowClass = entry.value(u"Desktop Entry/StartupWMClass"_s).toString();
        if (!windowClass.isEmpty() && !classes.contains(windowClass))
            classes.append(windowClass);
    }
    classes.sort();
    return classes;
}

// Sums the file sizes, hidden files included. Symbolic links are left out, since their size would
// be that of the file they point to.
qint64 FolderBytes(const QString& folder) {
    qint64 bytes = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        if (!files.fileInfo().isSymLink())
            bytes += files.fileInfo().size();
    }
    return bytes;
}

void ReadSpaces(const QString& examFolder, PcFacts& facts) {
    facts.ExamFolderBytes = FolderBytes(examFolder);
    const QString parent = ParentFolderPath();
    const QStorageInfo parentStorage(parent);
    // bytesAvailable counts what the current user may write, which can be less than all free
    // space.
    facts.Spaces.append({parent, parentStorage.isValid() ? parentStorage.bytesAvailable() : -1});
    // The archives are written inside the exam folder before they move up.
    const QStorageInfo examStorage(examFolder);
    // Equal root paths mean the same file system, which would otherwise be reported twice.
    if (examStorage.isValid() && examStorage.rootPath() != parentStorage.rootPath())
        facts.Spaces.append({examFolder, examStorage.bytesAvailable()});
}

void ReadPassword(PcFacts& facts) {
    facts.PasswordSetting = ArchivePasswordSettingPath();
    try {
        // Called only for the exception it may throw; the password is not kept in the facts.
        ArchivePassword();
    } catch (const ArchivePasswordError& error) {
        QString problem = error.Text();
        // The finding already names the setting file, so a leading path is cut from the text,
        // together with the two characters ": ".
        if (problem.startsWith(facts.PasswordSetting + u": "_s))
            problem = problem.mid(facts.PasswordSetting.size() + 2);
        facts.PasswordProblem = problem;
    }
    const QFileInfo setting(facts.PasswordSetting);
    // Read permission for the group or for others is enough: mode 640 counts as shared, 600 does
    // not, nor does a missing file.
    facts.PasswordSettingShared =
        setting.exists() && (setting.permissions() & (QFile::ReadGroup | QFile::ReadOther));
}

}  // namespace

PcFacts ReadPcFacts(const QString& examFolder) {
    PcFacts facts;
    ReadSession(facts);
    ReadFont(facts);
    facts.OfficeVersion = InstalledApplicationVersion(kExcelApplication.toString());
    facts.OfficeListens = OfficeListensForAutomation();
    facts.OfficeWindowClasses = OfficeWindowClasses();
    ReadSpaces(examFolder, facts);
    ReadPassword(facts);
    return facts;
}

}  // namespace kd
