/*
 * Drives the host and the browser control with the real web engine, on pages written to a
 * temporary folder. A test sets properties on the host, navigates and waits for the load to
 * finish, then reads the outcome from the view's settings, from grabbed pixels or from scripts run
 * in the page. Settings that affect the page are made before the navigation that is to show them.
 * A listening socket on the loopback address serves as the witness that nothing reaches the
 * network. The host is a local of each test and so is destroyed before the fixture's browser.
 */
#include "wbui/wb_container.h"

#include "wbui/local_pages.h"
#include "web_page_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QRgb kPageRed = qRgb(255, 0, 0);

class WBContainerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        browser_.resize(240, 160);
    }

    // The engine's own view inside the browser control.
    QWebEngineView* View() const { return qobject_cast<QWebEngineView*>(browser_.View()); }

    // The body argument brings its own body tags. The result is the file's path, or an empty
    // string if it could not be written.
    QString Page(const QString& name, const QString& body) {
        return WriteTextFile(
            dir_.filePath(name),
            u"<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"_s + body + u"</html>"_s);
    }

    // Waits until the browser shows `color` at every one of `points`.
    bool PixelsBecome(std::initializer_list<QPoint> points, QRgb color) {
        // Polls because the engine may paint after it has reported the load as finished. Points
        // are used directly as image pixels, which matches widget positions at a device pixel
        // ratio of 1.
        return QTest::qWaitFor(
            [&] {
                const QImage image = browser_.grab().toImage();
                return std::all_of(points.begin(), points.end(),
                                   [&](QPoint point) { return image.pixel(point) == color; });
            },
            kPageTimeoutMs);
    }

    // Declared before the browser, so it is destroyed after it and the page files outlive the view
    // that shows them.
    QTemporaryDir dir_;
    PageBrowser browser_;
};

TEST_F(WBContainerTest, NewHostHasTheDefaultsAndABorderUntilItIsSwitchedOff) {
    TWBContainer host(&browser_);
    EXPECT_FALSE(host.UseCustomCtxMenu());
    EXPECT_TRUE(host.Show3DBorder());
    EXPECT_TRUE(host.ShowScrollBars());
    EXPECT_TRUE(host.AllowTextSelection());
    EXPECT_TRUE(host.CSS().isEmpty());
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->contextMenuPolicy(), Qt::DefaultContextMenu) << "the browser's own menu";
    EXPECT_TRUE(View()->page()->settings()->testAttribute(QWebEngineSettings::ShowScrollBars));
    EXPECT_EQ(View()->page()->profile(), QWebEngineProfile::defaultProfile());
    EXPECT_EQ(View()->page()->profile()->httpCacheType(), QWebEngineProfile::NoCache);
    EXPECT_EQ(View()->page()->webChannel(), nullptr) << "no object of the program for page scripts";

    browser_.show();
    ASSERT_TRUE(NavigateAndWait(
        host, Page(u"red.html"_s, u"<body style=\"margin: 0; background: #ff0000\"></body>"_s)));
    // Coordinates count from zero, so a browser of 240 by 160 has its last pixel at (239, 159).
    const QPoint last(browser_.width() - 1, browser_.height() - 1);
    const QPoint inset(k3DBorderWidth, k3DBorderWidth);
    // The first and last pixels inside the border must turn red before the corners are judged.
    // Without this wait, the "not red" checks below would also pass on a page not yet painted.
    ASSERT_TRUE(PixelsBecome({inset, last - inset}, kPageRed));
    const QImage framed = browser_.grab().toImage();
    EXPECT_NE(framed.pixel(0, 0), kPageRed) << "the 3-D border surrounds the page";
    EXPECT_NE(framed.pixel(last), kPageRed);

    host.SetShow3DBorder(false);
    EXPECT_TRUE(PixelsBecome({QPoint(0, 0), last}, kPageRed))
        << "the page is drawn flush with the edges";
    EXPECT_TRUE(host.ShowScrollBars()) << "the other settings stay as they were";
    EXPECT_TRUE(host.AllowTextSelection());
}

TEST_F(WBContainerTest, CustomMenuReplacesTheBrowserMenuOnlyWhenAsked) {
    TWBContainer host(&browser_);
    QMenu menu;
    menu.addAction(u"戻る"_s);
    host.SetPopupMenu(&menu);
    host.SetUseCustomCtxMenu(true);
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->contextMenuPolicy(), Qt::CustomContextMenu);

    // As the engine asks for a menu over its page.
    Q_EMIT View()->customContextMenuRequested(QPoint(10, 10));
    EXPECT_TRUE(menu.isVisible());
    // Closed so that the popup is not still open when the policy is switched back.
    menu.close();

    host.SetUseCustomCtxMenu(false);
    EXPECT_EQ(View()->contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST_F(WBContainerTest, PageCannotMakeTheBrowserReachTheNetwork) {
    QTcpServer server;
    // No port is given, so the system picks a free one, and the addresses below are built from it.
    // The test never accepts a connection; it only looks whether one arrived.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const QString remote = u"http://127.0.0.1:%1"_s.arg(server.serverPort());
    const QString socket = u"ws://127.0.0.1:%1"_s.arg(server.serverPort());
    // A one-pixel PNG beside the page: local resources still load.
    QFile local(dir_.filePath(u"local.png"_s));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(
        QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAM"
                               "BAQDJ/pLvAAAAAElFTkSuQmCC"));
    local.close();

    // The page tries the network through an image, a style sheet, a script, a frame, a socket,
    // fetch and XMLHttpRequest. The last three each add one to window.settled when they end, which
    // gives the test something to wait for. Both addresses are filled in by one arg call.
    const QString body =
        uR"(<body><img id="local" src="local.png"><img src="%1/picture.png">
<link rel="stylesheet" href="%1/style.css"><script src="%1/script.js"></script>
<iframe src="%1/frame.html"></iframe>
<script>
window.settled = 0;
var ws = new WebSocket('%2/socket');
ws.onclose = function () { window.settled += 1; };
fetch('%1/data.json').catch(function () { window.settled += 1; });
var xhr = new XMLHttpRequest();
xhr.onloadend = function () { window.settled += 1; };
xhr.open('GET', '%1/data.txt');
xhr.send();
</script></body>)"_s.arg(remote, socket);
    TWBContainer host(&browser_);
    ASSERT_TRUE(NavigateAndWait(host, Page(u"remote.html"_s, body)));
    // The load can finish before the three script requests have ended, so the counter is polled
    // until it reaches 3.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Evaluate(browser_, u"window.settled"_s).toInt() == 3; }, kPageTimeoutMs))
        << "socket, fetch and request all failed at once";
    // naturalWidth is 0 for an image that did not load, so this shows that the page's own folder
    // is still readable.
    EXPECT_GT(Evaluate(browser_, u"document.getElementById('local').naturalWidth"_s).toInt(), 0);

    // Leaving for a web page is stopped too.
    QSignalSpy finished(&browser_, &PageBrowser::LoadFinished);
    Evaluate(browser_, u"location.href = '%1/next.html'; 0"_s.arg(remote));
    ASSERT_TRUE(finished.wait(kPageTimeoutMs));
    EXPECT_FALSE(finished.constLast().constFirst().toBool());
    EXPECT_FALSE(server.hasPendingConnections());
    // The check above sees connections Qt has already taken up; this one asks the system once,
    // without waiting, for one that the event loop has not yet handled.
    EXPECT_FALSE(server.waitForNewConnection(0));
}

TEST_F(WBContainerTest, UrlStaysAsGivenAndStyleSheetIsAddedOnlyWhenAsked) {
    // The blank, the hash sign and the Japanese letters in the name all need care in a URL; an
    // unencoded # would cut the name short and displace the anchor t2.
    const QString path =
        Page(u"注意 #1.html"_s, u"<body><p id=\"t1\">注意事項</p><p id=\"t2\">続き</p></body>"_s);
    TWBContainer host(&browser_);
    host.SetShow3DBorder(false);
    ASSERT_TRUE(NavigateAndWait(host, path, u"t2"_s));
    EXPECT_EQ(browser_.Url(), LocalPageUrl(path, u"t2"_s));
    EXPECT_EQ(Evaluate(browser_, u"location.hash"_s).toString(), u"#t2"_s);
    EXPECT_EQ(Evaluate(browser_, u"document.querySelectorAll('style').length"_s).toInt(), 0)
        << "no host style sheet by default";

    // The apostrophe, double quotes, line break, backslashes and closing style tag would each
    // upset a script or markup that carried this text unescaped. After C++ has read the literal,
    // two backslashes remain, which CSS takes as one.
    host.SetCSS(u"body { color: rgb(1, 2, 3); }\np::after { content: \"it's \\\\ </style>\"; }"_s);
    host.SetAllowTextSelection(false);
    ASSERT_TRUE(NavigateAndWait(host, path));
    // Asks for the computed style, so the rule must have been parsed and applied, not merely
    // inserted.
    EXPECT_EQ(Evaluate(browser_, u"getComputedStyle(document.body).color"_s).toString(),
              u"rgb(1, 2, 3)"_s);
    EXPECT_EQ(Evaluate(browser_, u"getComputedStyle(document.body).webkitUserSelect"_s).toString(),
              u"none"_s);
}

}  // namespace
}  // namespace kd
