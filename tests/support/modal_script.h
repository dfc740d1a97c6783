// Drives the modal dialogs that a call opens: each step runs inside the dialog's own event loop
// once the dialog named for it is the active modal window.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

namespace kd {

class ModalScript {
public:
    using Step = std::function<void(QWidget* dialog)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // dialogName is the dialog's objectName.
    ModalScript& Then(const QString& dialogName, Step step);
    bool Finished() const { return steps_.isEmpty() && !pending_; }

private:
    void Poll();

    struct Entry {
        QString DialogName;
        Step Run;
    };
    QList<Entry> steps_;
    bool pending_ = false;  // a step is scheduled and has not begun yet
    QElapsedTimer mismatchSince_;
    QTimer poll_;
};

// Clicks the rounded button of that name on the dialog.
void ClickButton(QWidget* dialog, const char* buttonName);

}  // namespace kd
