#include "office_test_folder.h"

#include "common/program_folder.h"
#include "common/text_codec.h"

#include <QDir>
#include <QFile>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kOfficeWindowClass = u"kd-test-office"_s;

ExamFolderPlan PracticalExam() {
    ExamFolderPlan plan;
    plan.Parts = {PracticalPart()};
    return plan;
}

}  // namespace

OfficeTestFolder::OfficeTestFolder() : Folder(PracticalExam()) {
    SetProgramFolder(Folder.Path());
}

FakeDesktopWindows::Window OfficeWindow(WindowId id, const QString& title) {
    FakeDesktopWindows::Window window;
    window.Id = id;
    window.ClassName = kOfficeWindowClass;
    window.Title = title;
    return window;
}

void OfficeTestFolder::SetOffice(const QString& app, const QString& versionText,
                                 const QString& examCode, const QString& versionName) const {
    const QString ini = u"system/system.ini"_s;
    const QString basic = u"基本情報"_s;
    Folder.SetIni(ini, basic, u"APP"_s, app);
    // Must be the class that OfficeWindow assigns; with another one the fake windows would not
    // count as office windows.
    Folder.SetIni(ini, basic, u"APP検索名"_s, kOfficeWindowClass);
    Folder.SetIni(ini, basic, u"APPVERチェック文字"_s, versionText);
    Folder.SetIni(ini, basic, u"試験コード"_s, examCode);
    Folder.SetIni(ini, basic, u"バージョン"_s, versionName);
}

QString OfficeTestFolder::Log() const {
    return DecodeCp932(Folder.Bytes(u"system/1/log.txt"_s));
}

RunningOffice::RunningOffice(StandinOptions options)
    : Office(std::move(options)), Binding(Office.ServerName()) {}

QStringList StartFiles(const OfficeTestFolder& folder, const QStringList& names) {
    QStringList paths;
    for (const QString& name : names) {
        const QString path = folder.Folder.FilePath(u"実技用/"_s + name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("start file\n");
        paths.append(path);
    }
    return paths;
}

}  // namespace kd
