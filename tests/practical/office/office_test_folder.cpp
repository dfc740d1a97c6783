#include "office_test_folder.h"

#include "common/program_folder.h"
#include "common/text_codec.h"

#include <QDir>
#include <QFile>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

ExamFolderPlan PracticalExam() {
    ExamFolderPlan plan;
    plan.Parts = {PracticalPart()};
    return plan;
}

}  // namespace

OfficeTestFolder::OfficeTestFolder() : Folder(PracticalExam()) {
    SetProgramFolder(Folder.Path());
}

void OfficeTestFolder::SetOffice(const QString& app, const QString& versionText,
                                 const QString& examCode, const QString& versionName) const {
    const QString ini = u"system/system.ini"_s;
    const QString basic = u"基本情報"_s;
    Folder.SetIni(ini, basic, u"APP"_s, app);
    Folder.SetIni(ini, basic, u"APP検索名"_s, u"kd-test-office"_s);
    Folder.SetIni(ini, basic, u"APPVERチェック文字"_s, versionText);
    Folder.SetIni(ini, basic, u"試験コード"_s, examCode);
    Folder.SetIni(ini, basic, u"バージョン"_s, versionName);
}

QString OfficeTestFolder::Log() const {
    return DecodeCp932(Folder.Bytes(u"system/1/log.txt"_s));
}

bool FakeOfficeWindows::Exists(const Window& window) {
    return window.Owner == nullptr || window.Owner->Running();
}

const FakeOfficeWindows::Window* FakeOfficeWindows::Find(quint64 window) const {
    for (const Window& listed : Windows) {
        if (listed.Id == window && Exists(listed))
            return &listed;
    }
    return nullptr;
}

std::optional<quint64> FakeOfficeWindows::FindTitledWindowOfClass(const QString& windowClass) {
    if (!Listable)
        return std::nullopt;
    for (const Window& window : Windows) {
        if (Exists(window) && window.WindowClass == windowClass && !window.Title.isEmpty())
            return window.Id;
    }
    return 0;
}

quint64 FakeOfficeWindows::FindWindowOfClass(const QString& windowClass) {
    for (const Window& window : Windows) {
        if (Exists(window) && window.WindowClass == windowClass)
            return window.Id;
    }
    return 0;
}

bool FakeOfficeWindows::IsWindow(quint64 window) {
    return Find(window) != nullptr;
}

bool FakeOfficeWindows::IsWindowVisible(quint64 window) {
    const Window* found = Find(window);
    return found && found->Visible;
}

void FakeOfficeWindows::BringToFront(quint64 window) {
    Requests.append(u"front %1"_s.arg(window));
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
