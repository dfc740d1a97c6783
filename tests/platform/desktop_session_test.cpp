// The virtual desktop the window-system tests run on: a real window manager stacks our windows.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QWidget>

namespace {

QString RootProperty(const QString& name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), name});
    xprop.waitForFinished();
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

TEST(DesktopSession, RunsUnderAWindowManagerOnTheXcbPlatform) {
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    EXPECT_TRUE(RootProperty(QStringLiteral("_NET_SUPPORTING_WM_CHECK"))
                    .contains(QStringLiteral("window id")));
    EXPECT_TRUE(
        RootProperty(QStringLiteral("_NET_WORKAREA")).contains(QStringLiteral("1920, 1080")));
}

}  // namespace
