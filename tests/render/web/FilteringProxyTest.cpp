#include "Render/web/engine/FilteringProxy.h"
#include "Render/web/engine/ProxyConnection.h"

#include "TestHttpServer.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::TestHttpServer;
using testing::waitFor;

enum class Credentials { render, none };

// One request through the proxy, with the render's credentials as the engine gives them unless
// told otherwise; answers everything the proxy sent back until it closed.
QByteArray through(FilteringProxy& proxy, QByteArray request, Credentials credentials = Credentials::render) {
    if (credentials == Credentials::render) {
        const QString pair = proxy.credentials().user + u':' + proxy.credentials().password;
        const qsizetype line = request.indexOf("\r\n");
        if (line > 0) request.insert(line + 2, "Proxy-Authorization: Basic " + pair.toUtf8().toBase64() + "\r\n");
    }
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, proxy.port());
    EXPECT_TRUE(waitFor([&] { return client.state() != QAbstractSocket::HostLookupState &&
                                     client.state() != QAbstractSocket::ConnectingState; }));
    client.write(request);
    QByteArray answer;
    waitFor([&] {
        answer += client.readAll();
        return client.state() == QAbstractSocket::UnconnectedState;
    });
    return answer + client.readAll();
}

QByteArray get(const QString& url) {
    const QUrl parsed(url);
    return "GET " + url.toLatin1() + " HTTP/1.1\r\nHost: " + parsed.host().toLatin1() + "\r\nProxy-Connection: keep-alive\r\n\r\n";
}

TEST(FilteringProxy, RefusesTheLocalNetworkByAddressAndByName) {
    TestHttpServer server;
    server.route("/", {.body = "secret"});
    // A name service that answers loopback or a private address for names that look public.
    FilteringProxy proxy({.lookup = [](const QString& host, auto answer) {
        answer(host == u"rebind.example.com" ? QList<QHostAddress>{QHostAddress("127.0.0.1")}
               : host == u"router.example.com" ? QList<QHostAddress>{QHostAddress("192.168.1.1")}
                                               : QList<QHostAddress>{});
    }});
    ASSERT_TRUE(proxy.listen());
    proxy.beginRender(LocalAccess::refused);
    const QString port = QString::number(server.port());
    const struct {
        QByteArray request;
        QByteArray answerStarts; // empty: closed without an answer
    } cases[] = {
        {get("http://127.0.0.1:" + port + "/"), ""},
        {get("http://rebind.example.com:" + port + "/"), ""},
        {get("http://router.example.com:" + port + "/"), ""},
        {get("http://localhost:" + port + "/"), ""},
        {"CONNECT 127.0.0.1:" + port.toLatin1() + " HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 403"},
        {"CONNECT [::1]:" + port.toLatin1() + " HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 403"},
        {"CONNECT rebind.example.com:443 HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 403"},
        {"CONNECT 0:0::1:443 HTTP/1.1\r\n\r\n", "HTTP/1.1 403"},
    };
    for (const auto& c : cases) {
        const QByteArray answer = through(proxy, c.request);
        if (c.answerStarts.isEmpty())
            EXPECT_TRUE(answer.isEmpty()) << c.request.constData() << answer.constData();
        else
            EXPECT_TRUE(answer.startsWith(c.answerStarts)) << c.request.constData() << answer.constData();
    }
    EXPECT_EQ(server.connections(), 0);
    EXPECT_TRUE(proxy.wasRefused("rebind.example.com"));
    EXPECT_TRUE(proxy.wasRefused("127.0.0.1"));

    // With the user's leave the same request goes through.
    proxy.beginRender(LocalAccess::allowed);
    EXPECT_TRUE(through(proxy, get("http://rebind.example.com:" + port + "/")).endsWith("secret"));
}

TEST(FilteringProxy, ResolvesEachHostOnceAndConnectsToTheCheckedAddress) {
    TestHttpServer server;
    server.route("/page?a=1", {.headers = "Keep-Alive: timeout=5\r\n", .body = "public page"});
    int lookups = 0;
    // The first answer passes the check; a second look-up would rebind the name to a private
    // address. The test server on loopback stands in for the public address.
    FilteringProxy proxy({.lookup = [&](const QString&, auto answer) {
                              ++lookups;
                              answer({QHostAddress(lookups == 1 ? "127.0.0.1" : "192.168.1.20")});
                          },
                          .refuses = [&](const QHostAddress& address, quint16 port) {
                              return !(address == QHostAddress("127.0.0.1") && port == server.port());
                          }});
    ASSERT_TRUE(proxy.listen());
    proxy.beginRender(LocalAccess::refused);
    const QString url = "http://www.example.com:" + QString::number(server.port()) + "/page?a=1";
    for (int i = 0; i < 3; ++i) {
        const QByteArray answer = through(proxy, get(url));
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK")) << answer.constData();
        EXPECT_TRUE(answer.endsWith("public page"));
        // The engine is told to close the connection, so it never sends a second request down it.
        EXPECT_TRUE(answer.contains("Connection: close\r\n"));
        EXPECT_FALSE(answer.contains("Keep-Alive"));
    }
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(server.requests("/page?a=1"), 3);
    // A new render looks the name up again, and now refuses it.
    proxy.beginRender(LocalAccess::refused);
    EXPECT_TRUE(through(proxy, get(url)).isEmpty());
    EXPECT_EQ(lookups, 2);
}

TEST(FilteringProxy, ATunnelJoinsTheClientToTheCheckedAddress) {
    TestHttpServer server;
    server.route("/secure", {.body = "through the tunnel"});
    FilteringProxy proxy({.lookup = [](const QString&, auto answer) { answer({QHostAddress("127.0.0.1")}); },
                          .refuses = [&](const QHostAddress&, quint16 port) { return port != server.port(); }});
    ASSERT_TRUE(proxy.listen());
    proxy.beginRender(LocalAccess::refused);
    const QByteArray port = QByteArray::number(server.port());
    const QByteArray answer = through(proxy, "CONNECT www.example.com:" + port + " HTTP/1.1\r\nHost: www.example.com\r\n\r\n"
                                             "GET /secure HTTP/1.1\r\nHost: www.example.com\r\n\r\n");
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 Connection Established\r\n\r\nHTTP/1.1 200 OK")) << answer.constData();
    EXPECT_TRUE(answer.endsWith("through the tunnel"));
}

TEST(FilteringProxy, RefusesMalformedAndOversizedRequests) {
    FilteringProxy proxy;
    ASSERT_TRUE(proxy.listen());
    proxy.beginRender(LocalAccess::refused);
    EXPECT_TRUE(through(proxy, "NONSENSE\r\n\r\n").startsWith("HTTP/1.1 400"));
    EXPECT_TRUE(through(proxy, "GET ftp://example.com/ HTTP/1.1\r\n\r\n").startsWith("HTTP/1.1 400"));
    EXPECT_TRUE(through(proxy, "GET http://user:pw@example.com/ HTTP/1.1\r\n\r\n").startsWith("HTTP/1.1 400"));
    EXPECT_TRUE(through(proxy, "GET / HTTP/1.1\r\nX: " + QByteArray(ProxyConnection::kMaxHeadBytes, 'a')).startsWith("HTTP/1.1 431"));
}

TEST(FilteringProxy, ServesOnlyTheRunningRenderWithItsCredentials) {
    TestHttpServer server;
    server.route("/", {.body = "secret"});
    FilteringProxy proxy({.lookup = [](const QString&, auto answer) { answer({QHostAddress("127.0.0.1")}); }});
    ASSERT_TRUE(proxy.listen());
    const QString url = "http://local.example.com:" + QString::number(server.port()) + "/";
    proxy.beginRender(LocalAccess::allowed);
    const FilteringProxy::Credentials first = proxy.credentials();
    EXPECT_TRUE(through(proxy, get(url)).endsWith("secret"));
    // Without the render's credentials, or with another render's, the proxy only asks for them.
    for (const QByteArray& authorization :
         {QByteArray(), "Proxy-Authorization: Basic " + QByteArray("render:guess").toBase64() + "\r\n"}) {
        QByteArray request = get(url);
        request.insert(request.indexOf("\r\n") + 2, authorization);
        const QByteArray answer = through(proxy, request, Credentials::none);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 407")) << answer.constData();
        EXPECT_TRUE(answer.contains("Proxy-Authenticate: Basic")) << answer.constData();
    }
    EXPECT_EQ(server.requests("/"), 1);

    // Once the render ends the leave to reach local addresses goes with it, and nothing is served.
    proxy.endRender();
    EXPECT_TRUE(proxy.credentials().password.isEmpty());
    EXPECT_TRUE(through(proxy, get(url)).isEmpty());
    proxy.beginRender(LocalAccess::refused);
    EXPECT_NE(proxy.credentials().password, first.password);
    EXPECT_TRUE(through(proxy, get(url)).isEmpty());
    EXPECT_TRUE(proxy.wasRefused("local.example.com"));
    EXPECT_EQ(server.requests("/"), 1);
}

TEST(FilteringProxy, TellsANameWithoutAddressesFromARefusalAndNotesFailedConnections) {
    quint16 closedPort = 0;
    {
        TestHttpServer gone;
        closedPort = gone.port();
    }
    FilteringProxy proxy({.lookup = [](const QString& host, auto answer) {
                              answer(host == u"closed.example.com" ? QList<QHostAddress>{QHostAddress("127.0.0.1")}
                                                                   : QList<QHostAddress>{});
                          },
                          .refuses = [](const QHostAddress&, quint16) { return false; }});
    ASSERT_TRUE(proxy.listen());
    proxy.beginRender(LocalAccess::refused);
    EXPECT_TRUE(through(proxy, get("http://no-such-host.invalid/")).isEmpty());
    EXPECT_EQ(proxy.trouble("no-such-host.invalid"), FilteringProxy::Trouble::notFound);
    EXPECT_FALSE(proxy.wasRefused("no-such-host.invalid"));
    const QByteArray port = QByteArray::number(closedPort);
    EXPECT_TRUE(through(proxy, "CONNECT closed.example.com:" + port + " HTTP/1.1\r\n\r\n").startsWith("HTTP/1.1 502"));
    EXPECT_EQ(proxy.trouble("closed.example.com"), FilteringProxy::Trouble::connectionRefused);
}

} // namespace
} // namespace vistrel
