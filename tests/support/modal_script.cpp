#include "support/modal_script.h"

#include "controls/tpl_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

namespace kd {
namespace {

constexpr qint64 kMismatchGraceMs = 5000;

}  // namespace

ModalScript::ModalScript() {
    poll_.setInterval(0);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] { Poll(); });
    poll_.start();
}

ModalScript::~ModalScript() = default;

ModalScript& ModalScript::Then(const QString& dialogName, Step step) {
    steps_.append({dialogName, std::move(step)});
    return *this;
}

void ModalScript::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || pending_)
        return;
    if (steps_.isEmpty() || modal->objectName() != steps_.first().DialogName) {
        // An outer dialog is active for a moment while the inner ones change; only one that stays
        // is a wrong turn, closed so the test cannot hang.
        if (!mismatchSince_.isValid())
            mismatchSince_.start();
        if (mismatchSince_.elapsed() < kMismatchGraceMs)
            return;
        ADD_FAILURE() << "unexpected dialog " << modal->objectName().toStdString()
                      << (steps_.isEmpty()
                              ? std::string(" after the last step")
                              : " while waiting for " + steps_.first().DialogName.toStdString());
        mismatchSince_.invalidate();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        return;
    }
    mismatchSince_.invalidate();
    pending_ = true;
    // A step of its own timer: this one must keep polling inside the dialogs the step opens.
    QTimer::singleShot(0, &poll_,
                       [this, dialog = QPointer<QWidget>(modal), step = steps_.takeFirst().Run] {
                           pending_ = false;
                           if (dialog)
                               step(dialog);
                       });
}

void ClickButton(QWidget* dialog, const char* buttonName) {
    auto* button = dialog->findChild<TplButton*>(QString::fromLatin1(buttonName));
    ASSERT_NE(button, nullptr) << buttonName;
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace kd
