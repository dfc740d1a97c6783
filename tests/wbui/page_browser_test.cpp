/*
 * Tests how a browser control obtains its engine view, with a fake engine in place of the real
 * one. The fixture registers a loader that counts its runs and returns the fake engine, whose
 * views all write to one shared call list. Without a deferral the view exists as soon as the
 * control does; during one, settings and the last page are held back until the deferral ends or a
 * script needs an answer. The tests then compare the recorded calls, order included.
 */
#include "wbui/page_browser.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// What an engine view was asked to do, in order.
struct ViewCalls {
    QStringList Calls;
};

class FakeView final : public BrowserView {
public:
    FakeView(QWidget* parent, ViewCalls& calls) : widget_(new QWidget(parent)), calls_(calls) {}
    // The widget also has a Qt parent. Deleting it here removes it from the parent's children, so
    // the view must be destroyed before the parent deletes them.
    ~FakeView() override { delete widget_; }

    QWidget* Widget() const override { return widget_; }
    void Load(const QUrl& url) override {
        url_ = url;
        calls_.Calls << u"load "_s + url.fileName();
    }
    QUrl Url() const override { return url_; }
    void RunJavaScript(const QString& script,
                       const std::function<void(const QVariant&)>& result) override {
        calls_.Calls << u"script "_s + script;
        // Answers before returning, with the length of the script instead of a computed value. A
        // script of five characters therefore yields 5, whatever it says.
        if (result)
            result(QVariant(script.size()));
    }
    void SetShowScrollBars(bool show) override {
        calls_.Calls << (show ? u"scroll bars on"_s : u"scroll bars off"_s);
    }
    void SetHostStyleSheet(const QString& styleSheet) override {
        calls_.Calls << u"style "_s + styleSheet;
    }
    void SetContextMenuPolicy(Qt::ContextMenuPolicy policy) override {
        calls_.Calls << (policy == Qt::CustomContextMenu ? u"custom menu"_s : u"own menu"_s);
    }

private:
    QWidget* widget_;
    QUrl url_;
    ViewCalls& calls_;
};

class FakeEngine final : public BrowserEngine {
public:
    std::unique_ptr<BrowserView> NewView(QWidget* parent, BrowserViewEvents) override {
        ++Views;
        return std::make_unique<FakeView>(parent, Calls);
    }

    int Views = 0;
    ViewCalls Calls;
};

class PageBrowserTest : public testing::Test {
protected:
    void SetUp() override {
        SetBrowserEngineLoader([this] {
            ++loads_;
            return &engine_;
        });
    }
    // The loader captures the fixture and hands out a pointer to its member, so it must be
    // replaced before the fixture is destroyed.
    void TearDown() override { SetBrowserEngineLoader({}); }

    FakeEngine engine_;
    int loads_ = 0;
};

TEST_F(PageBrowserTest, BrowserWithoutDeferralHasItsViewAtOnce) {
    PageBrowser browser;
    ASSERT_NE(browser.View(), nullptr);
    EXPECT_EQ(browser.View()->parentWidget(), &browser);
    EXPECT_EQ(browser.focusProxy(), browser.View()) << "the keyboard goes to the page";
    browser.Load(QUrl::fromLocalFile(u"/exam/index1.html"_s));
    EXPECT_EQ(engine_.Calls.Calls, (QStringList{u"own menu"_s, u"load index1.html"_s}));
    EXPECT_EQ(browser.Url().fileName(), u"index1.html"_s);
}

TEST_F(PageBrowserTest, BrowserMadeDuringADeferralKeepsWhatItIsAskedUntilTheEngineStarts) {
    // Held by pointer so that the test can end the deferral midway, while the browser is still
    // alive.
    auto deferral = std::make_unique<BrowserEngineDeferral>();
    PageBrowser browser;
    browser.SetShowScrollBars(false);
    browser.SetHostStyleSheet(u"p { color: red; }"_s);
    browser.SetCustomContextMenu(true);
    browser.Load(QUrl::fromLocalFile(u"/exam/index1.html"_s));
    browser.Load(QUrl::fromLocalFile(u"/exam/index2.html"_s));
    EXPECT_EQ(browser.View(), nullptr);
    EXPECT_EQ(browser.Url().fileName(), u"index2.html"_s) << "the page asked for last";

    deferral.reset();
    EXPECT_EQ(loads_, 0) << "the engine starts on the next turn of the event loop";
    // Runs the event loop while waiting; the start is queued and would not happen in a plain
    // sleep.
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser.View() != nullptr; }, 5000));
    EXPECT_EQ(loads_, 1);
    EXPECT_EQ(engine_.Calls.Calls,
              (QStringList{u"custom menu"_s, u"scroll bars off"_s, u"style p { color: red; }"_s,
                           u"load index2.html"_s}))
        << "the settings first, then only the last page";
}

TEST_F(PageBrowserTest, ScriptOfAWaitingBrowserStartsTheEngineAtOnce) {
    BrowserEngineDeferral deferral;
    PageBrowser first;
    PageBrowser second;
    QVariant answer;
    second.RunJavaScript(u"1 + 1"_s, [&](const QVariant& value) { answer = value; });
    // The fake's length of "1 + 1", not the sum. It is already there when RunJavaScript returns,
    // with the deferral still in force.
    EXPECT_EQ(answer, QVariant(5));
    EXPECT_EQ(loads_, 1);
    EXPECT_NE(first.View(), nullptr) << "every waiting browser gets its view";
    EXPECT_EQ(engine_.Views, 2);
}

TEST_F(PageBrowserTest, EngineStartsOnlyWhenABrowserWaits) {
    { BrowserEngineDeferral deferral; }
    // Delivers events already posted, so that a start queued by the ended deferral would show in
    // the count.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(loads_, 0);
}

}  // namespace
}  // namespace kd
