// Built into a test copy of the program: plays a script of candidate actions inside the running
// program and writes down every message box, so that end-to-end tests can sit a whole exam.
//
// KD_E2E_DIR names a folder with one script per copy, "<part>.txt" (the part digit of the copy's
// file name). Each line is a step, its fields separated by TABs:
//   wait NAME            a visible widget of that object name appears
//   click NAME           clicks that button
//   type NAME TEXT       types the text into that edit
//   choose NAME INDEX    picks that entry of the list, as a candidate would
//   check NAME           checks that radio button
//   read NAME            writes down what that label or list shows ("read NAME: …", list items
//                        joined by " | ")
//   shows NAME TEXT      what that label or list shows (as read writes it) contains TEXT
//   await FILE           the test has created FILE in KD_E2E_DIR
//   keys NAME SEQUENCE   types that key sequence ("Ctrl+Shift+T", "Return") on the widget
//   windows FILE         writes the visible windows into FILE in KD_E2E_DIR, one a line: object
//                        name TAB native window id in hex (for a test that looks at the screen)
// Progress goes to "<part>.log" ("done" after the last step, "failed: …" when a step times out),
// message boxes to "messages.txt" as "title TAB text". They are answered with their default
// button, or shown for real (named "MessageBox") when KD_E2E_SHOW_BOXES is 1.
// With KD_E2E_PRACTICAL set to 1 a practical part's test is sat the moment it starts.
#include "common/message_box.h"
#include "controls/tpl_button.h"
#include "e2e/driver/message_transcript.h"
#include "flow/part_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace kd {
namespace {

constexpr int kStepTimeoutMs = 60000;

class ScriptDriver : public QObject {
public:
    ScriptDriver(const QString& folder, const QString& part)
        : folder_(folder), log_(folder + u'/' + part + QStringLiteral(".log")) {
        QFile script(folder + u'/' + part + QStringLiteral(".txt"));
        if (script.open(QIODevice::ReadOnly)) {
            for (const QString& line : QString::fromUtf8(script.readAll()).split(u'\n')) {
                if (!line.trimmed().isEmpty())
                    steps_ << line.split(u'\t');
            }
        }
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, &ScriptDriver::Poll);
        timer_.start();
        deadline_ = QDeadlineTimer(kStepTimeoutMs);
    }

private:
    // The open modal window first: the names of its buttons recur in the windows below it.
    static QWidget* FindVisible(const QString& name) {
        QWidgetList tops = QApplication::topLevelWidgets();
        if (QWidget* modal = QApplication::activeModalWidget())
            tops.prepend(modal);
        for (QWidget* top : tops) {
            if (!top->isVisible())
                continue;
            if (top->objectName() == name)
                return top;
            for (QWidget* child : top->findChildren<QWidget*>(name)) {
                if (child->isVisible())
                    return child;
            }
        }
        return nullptr;
    }

    void Write(const QString& line) {
        QFile file(log_);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write((line + u'\n').toUtf8());
    }

    // Written whole under a temporary name, so that the test never reads half of it.
    void WriteWindows(const QString& fileName) const {
        QString lines;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && !top->objectName().isEmpty())
                lines += top->objectName() + u'\t' + QString::number(top->winId(), 16) + u'\n';
        }
        const QString path = folder_ + u'/' + fileName;
        QFile file(path + QStringLiteral(".new"));
        if (file.open(QIODevice::WriteOnly) && file.write(lines.toUtf8()) >= 0) {
            file.close();
            QFile::rename(path + QStringLiteral(".new"), path);
        }
    }

    static QString Shown(QWidget* target) {
        if (auto* label = qobject_cast<QLabel*>(target))
            return label->text();
        QStringList items;
        if (auto* list = qobject_cast<QListWidget*>(target)) {
            for (int row = 0; row < list->count(); ++row)
                items << list->item(row)->text();
        }
        return items.join(QStringLiteral(" | "));
    }

    // Null while the step's widget is not there (or not enabled) yet.
    static QWidget* Target(const QStringList& step) {
        QWidget* target = step.size() > 1 ? FindVisible(step[1]) : nullptr;
        return target && target->isEnabled() ? target : nullptr;
    }

    // Latin text comes from the keyboard, Japanese text from the input method.
    static void TypeText(QWidget* target, const QString& text) {
        bool latin = true;
        for (QChar c : text)
            latin = latin && c.unicode() < 0x80;
        if (latin) {
            QTest::keyClicks(target, text);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(target, &commit);
    }

    static void Act(const QStringList& step, QWidget* target) {
        const QString& verb = step[0];
        if (verb == u"click") {
            if (auto* button = qobject_cast<TplButton*>(target)) {
                button->Click();
            } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
                button->click();
            } else {
                // Posted, as the window system would deliver them.
                const QPointF centre = QRectF(target->rect()).center();
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QCoreApplication::postEvent(
                        target,
                        new QMouseEvent(
                            type, centre, target->mapToGlobal(centre), Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
                }
            }
        } else if (verb == u"type" && step.size() > 2) {
            target->setFocus();
            TypeText(target, step[2]);
        } else if (verb == u"choose" && step.size() > 2) {
            if (auto* list = qobject_cast<QComboBox*>(target)) {
                list->setCurrentIndex(step[2].toInt());
                Q_EMIT list->activated(step[2].toInt());
            }
        } else if (verb == u"check") {
            if (auto* button = qobject_cast<QAbstractButton*>(target))
                button->setChecked(true);
        } else if (verb == u"keys" && step.size() > 2) {
            QTest::keySequence(target, QKeySequence::fromString(step[2]));
        }
    }

    void Poll() {
        if (steps_.isEmpty()) {
            timer_.stop();
            Write(QStringLiteral("done"));
            return;
        }
        const QStringList step = steps_.first();
        const bool awaiting = step[0] == u"await";
        const bool reporting = step[0] == u"windows";
        QWidget* target = awaiting || reporting ? nullptr : Target(step);
        bool ready = reporting || (awaiting ? QFileInfo::exists(folder_ + u'/' + step.value(1))
                                            : target != nullptr);
        if (ready && step[0] == u"shows")
            ready = Shown(target).contains(step.value(2));
        if (!ready) {
            if (deadline_.hasExpired()) {
                timer_.stop();
                Write(QStringLiteral("failed: ") + step.join(u' '));
            }
            return;
        }
        // Taken off first: a click may open a modal window, whose own loop runs the next steps.
        // The action runs from a timer of its own, since this one does not fire again while its
        // own handler is still running.
        steps_.removeFirst();
        deadline_ = QDeadlineTimer(kStepTimeoutMs);
        Write(QStringLiteral("ok: ") + step.join(u' '));
        if (step[0] == u"read")
            Write(QStringLiteral("read ") + step[1] + QStringLiteral(": ") + Shown(target));
        if (reporting)
            WriteWindows(step.value(1));
        if (awaiting || reporting)
            return;
        QTimer::singleShot(0, this, [step, target = QPointer<QWidget>(target)] {
            if (target)
                Act(step, target);
        });
    }

    QString folder_;
    QString log_;
    QList<QStringList> steps_;
    QTimer timer_;
    QDeadlineTimer deadline_;
};

void StartDriver() {
    const QString folder = qEnvironmentVariable("KD_E2E_DIR");
    if (folder.isEmpty())
        return;
    static RecordingMessagePresenter answers;
    static QtMessagePresenter boxes;
    static TranscriptMessagePresenter transcript(folder + QStringLiteral("/messages.txt"),
                                                 qEnvironmentVariable("KD_E2E_SHOW_BOXES") == u"1"
                                                     ? static_cast<MessagePresenter&>(boxes)
                                                     : answers);
    SetMessagePresenter(&transcript);
    const QString part = QFileInfo(QCoreApplication::applicationFilePath()).fileName().mid(1, 1);
    // Started once the event loop runs, after the program has built its windows.
    QTimer::singleShot(0, qApp, [folder, part] {
        if (qEnvironmentVariable("KD_E2E_PRACTICAL") == u"1") {
            PartWindows windows = InstalledPartWindows();
            windows.RunPracticalTest = [](QWidget*, const QString&) { return TestOutcome::Held; };
            InstallPartWindows(windows);
        }
        new ScriptDriver(folder, part);
    });
}

}  // namespace
}  // namespace kd

static void StartE2eDriver() {
    kd::StartDriver();
}
Q_COREAPP_STARTUP_FUNCTION(StartE2eDriver)
