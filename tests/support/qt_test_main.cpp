// Runs every test under one offscreen QApplication and fails a test that leaves a top-level widget behind.
#include "common/font_config.h"
#include "wbui/web_engine_setup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <QWidget>

namespace {

QSet<QWidget*> TopLevelWidgets() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList list = QApplication::topLevelWidgets();
    return QSet<QWidget*>(list.begin(), list.end());
}

class LeakedWidgetCheck : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { before_ = TopLevelWidgets(); }
    void OnTestEnd(const testing::TestInfo&) override {
        const QSet<QWidget*> leaked = TopLevelWidgets() - before_;
        for (QWidget* widget : leaked) {
            ADD_FAILURE() << "top-level widget left behind: " << widget->metaObject()->className()
                          << " '" << widget->objectName().toStdString() << "'";
        }
        // Later tests must not fail for this one's leak.
        for (QWidget* widget : leaked) delete widget;
    }

private:
    QSet<QWidget*> before_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kd::UseJapaneseFontAliases();
    kd::PrepareWebEngine();
    QApplication app(argc, argv);
    // Tests close windows of their own; that must not end anything.
    app.setQuitOnLastWindowClosed(false);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new LeakedWidgetCheck);
    return RUN_ALL_TESTS();
}
