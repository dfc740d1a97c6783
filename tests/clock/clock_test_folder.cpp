/*
 * Makes a demo exam folder the program folder and reads or writes single values in its ini files
 * and logs for the clock tests. The part picks the subfolder, so the times of part 1 are in
 * system/1/setup.ini.
 */
#include "clock_test_folder.h"

#include "common/program_folder.h"
#include "common/text_codec.h"

#include "controls/num_edit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;

namespace {

QString SetupIni(const QString& part) {
    return u"system/"_s + part + u"/setup.ini"_s;
}

}  // namespace

ClockTestFolder::ClockTestFolder(const ExamFolderPlan& plan) : Folder(plan) {
    SetProgramFolder(Folder.Path());
}

QString ClockTestFolder::ExamTime(const QString& part, const QString& key) const {
    return Folder.Ini(SetupIni(part), u"試験時間"_s, key);
}

void ClockTestFolder::SetExamTime(const QString& part, const QString& key,
                                  const QString& value) const {
    Folder.SetIni(SetupIni(part), u"試験時間"_s, key, value);
}

void ClockTestFolder::SetTimeControl(bool on) const {
    Folder.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"タイムコントロール"_s,
                  on ? u"1"_s : u"0"_s);
}

QString ClockTestFolder::Log(const QString& part) const {
    return DecodeCp932(Folder.Bytes(u"system/"_s + part + u"/log.txt"_s));
}

void ClockTestFolder::SetSetupWritable(const QString& part, bool writable) const {
    // Replaces the whole permission set: the read bits stay in both cases, and only the owner's
    // write bit comes and goes.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    if (writable)
        permissions |= QFile::WriteOwner;
    QFile::setPermissions(Folder.FilePath(SetupIni(part)), permissions);
}

void TypeMinutes(QWidget* dialog, const QString& digits) {
    auto* edit = dialog->findChild<TNumEdit*>(QStringLiteral("TimeNEdt"));
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(edit, nullptr);
    // Needs the cursor behind the text, since Backspace deletes to the left.
    while (!edit->Text().isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, digits);
}

}  // namespace kd
