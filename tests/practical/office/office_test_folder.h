// What the office rules' tests stand on: an exam folder whose office settings the test chooses,
// a desktop of made-up windows, and the stand-in office program as the running application.
#pragma once

#include "fixtures/exam_folder_fixture.h"
#include "practical/office/office_windows.h"
#include "standin_office/standin_office.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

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

// Windows listed by the test; a window tied to a stand-in exists only while it runs.
class FakeOfficeWindows final : public OfficeWindows {
public:
    struct Window {
        quint64 Id = 0;
        QString WindowClass;
        QString Title;
        bool Visible = true;
        const StandinOffice* Owner = nullptr;
    };

    QList<Window> Windows;  // topmost first
    quint64 Foreground = 0;
    bool Listable = true;  // false: the window list cannot be read
    QStringList Requests;  // "front <id>" in order

    std::optional<quint64> FindTitledWindowOfClass(const QString& windowClass) override;
    quint64 FindWindowOfClass(const QString& windowClass) override;
    bool IsWindow(quint64 window) override;
    bool IsWindowVisible(quint64 window) override;
    quint64 ForegroundWindow() override { return Foreground; }
    void BringToFront(quint64 window) override;

private:
    const Window* Find(quint64 window) const;
    static bool Exists(const Window& window);
};

// The stand-in started with these options and put in place as the office binding.
struct RunningOffice {
    explicit RunningOffice(StandinOptions options);

    StandinOffice Office;
    StandinOfficeBinding Binding;
};

// Files of the answer folder to hold open, written into the exam folder.
QStringList StartFiles(const OfficeTestFolder& folder, const QStringList& names);

}  // namespace kd
