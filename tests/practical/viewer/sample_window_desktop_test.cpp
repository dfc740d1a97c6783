// The separate window on a real desktop: where the window manager puts it and how it stacks.
#include "practical/viewer/sample_window.h"
#include "viewer_test_folder.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

constexpr int kWaitMs = 10000;

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The window's outer bounds as the window system has them.
QRect ScreenBounds(const QWidget& window) {
    const QString shell = RunTool(
        u"xdotool"_s, {u"getwindowgeometry"_s, u"--shell"_s, QString::number(window.winId())});
    const auto value = [&](const QString& name) {
        return shell.section(name + u'=', 1, 1).section(u'\n', 0, 0).toInt();
    };
    return QRect(value(u"X"_s), value(u"Y"_s), value(u"WIDTH"_s), value(u"HEIGHT"_s));
}

// The managed windows from the bottom of the stack to its top.
QList<quint64> Stacking() {
    const QString list = RunTool(u"xprop"_s, {u"-root"_s, u"_NET_CLIENT_LIST_STACKING"_s});
    QList<quint64> ids;
    for (const QString& id : list.section(u'#', 1).split(u','))
        ids.append(id.trimmed().toULongLong(nullptr, 16));
    return ids;
}

bool Above(const QWidget& upper, const QWidget& lower) {
    const QList<quint64> ids = Stacking();
    return ids.indexOf(upper.winId()) > ids.indexOf(lower.winId()) && ids.contains(lower.winId());
}

TEST(SampleWindowDesktopTest, PlacedExactlyWithoutAFrameAndKeptAboveItsOwner) {
    ViewerTestFolder folder;
    ViewerTestHost host;
    host.setGeometry(0, 0, 371, 700);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    TfrmKDSM0010* window = host.Detached;
    window->SetSelfSize(420, 20, 369, 324);
    host.Detach();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ScreenBounds(*window) == QRect(420, 20, 369, 324); }, kWaitMs))
        << "bounds on the screen";

    host.raise();
    host.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &host; }, kWaitMs));
    EXPECT_TRUE(Above(*window, host));
}

}  // namespace
}  // namespace kd
