#include "Render/web/engine/NavigationPolicy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Verdict = NavigationPolicy::Verdict;
using Source = WebRenderRequest::Source;

NavigationPolicy policyFor(Source source, LocalAccess local, const QUrl& url = {}) {
    WebRenderRequest request;
    request.source = source;
    request.local = local;
    request.url = url;
    return NavigationPolicy(request);
}

TEST(NavigationPolicy, KeepsPagesOffTheLocalNetworkUnlessAllowed) {
    const NavigationPolicy web = policyFor(Source::address, LocalAccess::refused);
    const NavigationPolicy allowed = policyFor(Source::address, LocalAccess::allowed);
    const struct {
        const char* url;
        Verdict main, mainAllowed;
        bool frame, request;
    } cases[] = {
        {"https://example.com/", Verdict::allow, Verdict::allow, true, true},
        {"http://127.0.0.1:8080/", Verdict::block, Verdict::allow, false, false},
        {"http://192.168.1.1/admin", Verdict::block, Verdict::allow, false, false},
        {"http://[::1]/", Verdict::block, Verdict::allow, false, false},
        {"http://printer/", Verdict::block, Verdict::allow, false, false},
        {"ws://10.0.0.2/socket", Verdict::block, Verdict::block, false, false},
        {"about:blank", Verdict::allow, Verdict::allow, true, true},
        {"data:text/html,hi", Verdict::block, Verdict::allow, true, true},
        {"file:///etc/passwd", Verdict::block, Verdict::block, false, false},
        {"ftp://example.com/", Verdict::block, Verdict::block, false, false},
        {"javascript:alert(1)", Verdict::block, Verdict::block, false, false},
    };
    for (const auto& c : cases) {
        const QUrl url(c.url);
        EXPECT_EQ(web.mainFrame(url), c.main) << c.url;
        EXPECT_EQ(allowed.mainFrame(url), c.mainAllowed) << c.url;
        EXPECT_EQ(web.subFrame(url), c.frame) << c.url;
        EXPECT_EQ(web.request(url), c.request) << c.url;
    }
}

TEST(NavigationPolicy, ALocalFileOnlyWhenTheUserChoseIt) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("page");
    const QString page = folder.filePath("page/index.html");
    const QString picture = folder.filePath("page/picture.png");
    const QString outside = folder.filePath("secret.txt");
    for (const QString& path : {page, picture, outside}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile::link(outside, folder.filePath("page/link.txt"));
    const NavigationPolicy chosen = policyFor(Source::file, LocalAccess::refused, QUrl::fromLocalFile(page));
    EXPECT_EQ(chosen.mainFrame(QUrl::fromLocalFile(page)), Verdict::allow);
    EXPECT_EQ(chosen.mainFrame(QUrl::fromLocalFile(outside)), Verdict::block);
    EXPECT_TRUE(chosen.request(QUrl::fromLocalFile(picture)));
    EXPECT_FALSE(chosen.request(QUrl::fromLocalFile(outside)));
    EXPECT_FALSE(chosen.request(QUrl::fromLocalFile(folder.filePath("page/../secret.txt"))));
    EXPECT_FALSE(chosen.request(QUrl::fromLocalFile(folder.filePath("page/link.txt")))); // leads outside
    EXPECT_FALSE(chosen.request(QUrl("http://127.0.0.1/")));
    // A page from the web, or HTML text, reaches no file at all, even with local addresses allowed.
    for (const auto source : {Source::address, Source::html}) {
        const NavigationPolicy other = policyFor(source, LocalAccess::allowed, QUrl::fromLocalFile(page));
        EXPECT_EQ(other.mainFrame(QUrl::fromLocalFile(page)), Verdict::block);
        EXPECT_FALSE(other.request(QUrl::fromLocalFile(picture)));
    }
    EXPECT_EQ(policyFor(Source::html, LocalAccess::refused).mainFrame(QUrl("data:text/html,x")), Verdict::allow);
}

} // namespace
} // namespace vistrel
