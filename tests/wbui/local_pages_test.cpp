/*
 * Checks three independent functions, each against a table of rows: which requests count as local,
 * how a file path and anchor become a URL, and which Chromium flags result for a given user. A
 * loop feeds one row at a time to the function and compares the outcome, with the row's name in
 * the failure trace. The tests share no state, need no running engine and may run in any order.
 */
#include "wbui/local_pages.h"
#include "wbui/web_engine_setup.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(LocalPagesTest, OnlyLocalSchemesMayBeRequested) {
    struct Row {
        const char* name;
        QString url;
        bool allowed;
    };
    const Row rows[] = {
        {"exam page", u"file:///exam/system/1/html/c/index1.html"_s, true},
        {"scheme in capitals", u"FILE:///exam/index1.html"_s, true},
        {"resource", u"qrc:/kd/page.html"_s, true},
        {"inline image", u"data:image/png;base64,iVBORw0KGgo="_s, true},
        {"web page", u"http://127.0.0.1:8080/x.png"_s, false},
        {"secure web page", u"https://example.com/"_s, false},
        {"web socket", u"ws://127.0.0.1:8080/"_s, false},
        {"secure web socket", u"wss://example.com/"_s, false},
        {"file transfer", u"ftp://example.com/a.txt"_s, false},
        {"script-made object", u"blob:file:///0d3f"_s, false},
        {"page source", u"view-source:file:///exam/index1.html"_s, false},
        {"no scheme", u"index1.html"_s, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsLocalPageRequest(QUrl(row.url)), row.allowed);
    }
}

TEST(LocalPagesTest, LocalPageUrlKeepsThePathAndAddsTheFragment) {
    struct Row {
        const char* name;
        QString path;
        QString fragment;
        QString hash;
    };
    const Row rows[] = {
        {"plain page", u"/exam/system/1/html/c/index1.html"_s, QString(), QString()},
        {"question anchor", u"/exam/system/1/html/q/all/index.html"_s, u"t3s2"_s, u"t3s2"_s},
        {"blank and Japanese folder", u"/試験 会場/system/1/html/c/index2.html"_s, QString(),
         QString()},
        {"hash sign in a file name", u"/exam/a#b.html"_s, u"midashi1"_s, u"midashi1"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QUrl url = LocalPageUrl(row.path, row.fragment);
        EXPECT_EQ(url.scheme(), u"file"_s);
        // The path must survive the round trip undamaged. For /exam/a#b.html the hash sign has to
        // be encoded, or b.html would become the fragment and the path would end at /exam/a.
        EXPECT_EQ(url.toLocalFile(), row.path);
        EXPECT_EQ(url.fragment(), row.hash);
        // An absent fragment differs from an empty one in QUrl: a bare # at the end would pass the
        // comparison above but fail here.
        EXPECT_EQ(url.hasFragment(), !row.hash.isEmpty());
    }
}

TEST(WebEngineSetupTest, SandboxIsSwitchedOffOnlyForRoot) {
    struct Row {
        const char* name;
        QByteArray flags;
        bool root;
        QByteArray expected;
    };
    const Row rows[] = {
        {"ordinary user, no flags", "", false, ""},
        {"ordinary user keeps the operator's flags", "--disable-gpu", false, "--disable-gpu"},
        {"root, no flags", "", true, "--no-sandbox"},
        {"root keeps the operator's flags", "--disable-gpu", true, "--disable-gpu --no-sandbox"},
        {"root, blanks around the flags", "  --disable-gpu  ", true, "--disable-gpu --no-sandbox"},
        {"root, already without sandbox", "--disable-gpu --no-sandbox", true,
         "--disable-gpu --no-sandbox"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChromiumFlagsFor(row.flags, row.root), row.expected);
    }
}

}  // namespace
}  // namespace kd
