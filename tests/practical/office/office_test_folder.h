// What the office rules' tests stand on: an exam folder whose office settings the test chooses
// and the stand-in office program as the running application (the desktop is the platform's
// fake).
#pragma once

#include "fixtures/exam_folder_fixture.h"
#include "platform/fake_desktop_windows.h"
#include "standin_office/standin_office.h"

#include <QStringList>

namespace kd {

// A practical part 1, the program folder for the test's lifetime.
class OfficeTestFolder {
public:
    OfficeTestFolder();

    void SetOffice(const QString& app, const QString& versionText, const QString& examCode,
                   const QString& versionName = QStringLiteral("2019")) const;
    // The part's operation log, decoded.
    QString Log() const;

    TestExamFolder Folder;
};

// A window of the class SetOffice gives.
FakeDesktopWindows::Window OfficeWindow(WindowId id, const QString& title);

// The stand-in started with these options and put in place as the office binding.
struct RunningOffice {
    explicit RunningOffice(StandinOptions options);

    StandinOffice Office;
    StandinOfficeBinding Binding;
};

// Files of the answer folder to hold open, written into the exam folder.
QStringList StartFiles(const OfficeTestFolder& folder, const QStringList& names);

}  // namespace kd
