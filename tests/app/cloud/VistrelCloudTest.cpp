// The cloud client's request routine, sign-in and account against the test service.

#include "CloudTestSupport.h"

#include "Vistrel/cloud/CloudAddress.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace cloud;
using testing::CloudRig;
using testing::CloudTestServer;
using testing::outcomeOf;
using testing::waitFor;

CloudResult<QByteArray> get(CloudRig& rig, const QString& path, bool auth = true) {
    return outcomeOf<CloudResult<QByteArray>>([&](auto done) {
        rig.cloud->request(QStringLiteral("GET"), path, std::nullopt, QStringLiteral("application/json"), auth, {}, done);
    });
}

TEST(CloudAddressTest, SendsTheTokenOnlyOverHttpsOrToThisComputer) {
    const QString builtIn = QStringLiteral("https://cloud.vistrel.app");
    struct Case {
        std::optional<QString> setting;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {std::nullopt, builtIn},
        {QString(), builtIn},
        {QStringLiteral("not an address"), builtIn},
        {QStringLiteral("https://eu.vistrel.example/base/"), QStringLiteral("https://eu.vistrel.example/base/")},
        {QStringLiteral("http://127.0.0.1:8080"), QStringLiteral("http://127.0.0.1:8080")},
        {QStringLiteral("http://[::1]:9000"), QStringLiteral("http://[::1]:9000")},
        {QStringLiteral("http://localhost:9000"), QStringLiteral("http://localhost:9000")},
        {QStringLiteral("http://vistrel.example"), std::nullopt},
        {QStringLiteral("http://127.0.0.1.evil.example"), std::nullopt},
        {QStringLiteral("file:///home/ada/token"), builtIn},
        {QStringLiteral("ftp://vistrel.example"), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QUrl> address = serviceAddress(c.setting, builtIn);
        SCOPED_TRACE(c.setting.value_or(QStringLiteral("(unset)")).toStdString());
        ASSERT_EQ(address.has_value(), c.expected.has_value());
        if (address) {
            EXPECT_EQ(address->toString(), *c.expected);
        }
    }
    EXPECT_EQ(serviceAddress(std::nullopt, QString()), std::nullopt);
}

TEST(CloudAddressTest, PutsEachIdIntoOnePathSegment) {
    EXPECT_EQ(pathSegment(QStringLiteral("vid-12")), QStringLiteral("vid-12"));
    EXPECT_EQ(pathSegment(QStringLiteral("../../admin")), QStringLiteral("..%2F..%2Fadmin"));
    EXPECT_EQ(pathSegment(QStringLiteral("a?b#c d")), QStringLiteral("a%3Fb%23c%20d"));
    EXPECT_EQ(pathSegment(QStringLiteral("..")), std::nullopt);
    EXPECT_EQ(pathSegment(QStringLiteral(".")), std::nullopt);
    EXPECT_EQ(pathSegment(QString()), std::nullopt);
    EXPECT_EQ(queryValue(QStringLiteral("a+b c@ex.com")), QStringLiteral("a%2Bb%20c%40ex.com"));
    EXPECT_EQ(queryValue(QStringLiteral("zoë@ex.com")), QStringLiteral("zo%C3%AB%40ex.com"));
}

TEST(CloudAddressTest, TakesTheInviteTokenFromACodeOrALink) {
    const std::pair<const char*, const char*> cases[] = {
        {"  abc123 \n", "abc123"},
        {"https://vistrel.app/invite/abc123", "abc123"},
        {"https://vistrel.app/invite/abc?x=1", "abc?x=1"},
        {"https://a/invite/one/invite/two", "two"},
        {"https://vistrel.app/invite/", ""},
        {" \t ", ""},
    };
    for (const auto& [argument, token] : cases)
        EXPECT_EQ(inviteToken(QString::fromUtf8(argument)), QString::fromUtf8(token)) << argument;
}

TEST(VistrelCloudTest, BuildsTheAddressAndHeadersOfARequest) {
    CloudRig rig;
    rig.settings->setText(QStringLiteral("cloud.baseURL"), rig.server.address() + QStringLiteral("///"));
    EXPECT_TRUE(get(rig, QStringLiteral("api/me?x=%20y")).error.has_value()); // signed out: 401
    ASSERT_EQ(rig.server.requests().size(), 1);
    const CloudTestServer::Request first = rig.server.requests().constLast();
    EXPECT_EQ(first.rawPath, "/api/me?x=%20y");
    EXPECT_FALSE(first.headers.contains("authorization"));
    EXPECT_FALSE(first.headers.contains("content-type"));

    rig.keychain->items.insert(VistrelCloud::tokenAccount, QStringLiteral("tok-1"));
    outcomeOf<CloudResult<QByteArray>>([&](auto done) {
        rig.cloud->request(QStringLiteral("POST"), QStringLiteral("api/videos"), QByteArray("{}"),
                           QStringLiteral("application/json"), true, {}, done);
    });
    const CloudTestServer::Request second = rig.server.requests().constLast();
    EXPECT_EQ(second.headers.value("authorization"), "Bearer tok-1");
    EXPECT_EQ(second.headers.value("content-type"), "application/json");

    // A body given with GET does not go out.
    outcomeOf<CloudResult<QByteArray>>([&](auto done) {
        rig.cloud->request(QStringLiteral("GET"), QStringLiteral("api/me"), QByteArray("{\"x\":1}"),
                           QStringLiteral("application/json"), true, {}, done);
    });
    EXPECT_TRUE(rig.server.requests().constLast().body.isEmpty());
}

TEST(VistrelCloudTest, SendsNothingWithoutASafeServiceAddress) {
    for (const QString& setting : {QStringLiteral("http://vistrel.example"), QStringLiteral("file:///tmp/x")}) {
        CloudRig rig({.builtInAddress = QStringLiteral("http://plain.example")});
        rig.settings->setText(QStringLiteral("cloud.baseURL"), setting);
        rig.keychain->items.insert(VistrelCloud::tokenAccount, QStringLiteral("tok-1"));
        const auto result = get(rig, QStringLiteral("api/me"));
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->code, QStringLiteral("no_server"));
        EXPECT_EQ(result.error->status, 0);
        EXPECT_EQ(result.error->message, QStringLiteral("Vistrel's sharing server isn't configured in this build."));
        EXPECT_TRUE(rig.server.requests().isEmpty());
    }
}

TEST(VistrelCloudTest, TurnsErrorRepliesIntoFailures) {
    struct Case {
        int status;
        QByteArray body;
        QString code;
        QString message;
    };
    const Case cases[] = {
        {500, "<html><body>Oops</body></html>", QStringLiteral("http_500"), QStringLiteral("The server returned an error (HTTP 500).")},
        {400, R"({"error":3,"message":"Title too long."})", QStringLiteral("http_400"), QStringLiteral("Title too long.")},
        {403, R"({"error":"forbidden"})", QStringLiteral("forbidden"), QStringLiteral("The server returned an error (HTTP 403).")},
        {503, R"(["not","an","object"])", QStringLiteral("http_503"), QStringLiteral("The server returned an error (HTTP 503).")},
    };
    for (const Case& c : cases) {
        CloudRig rig;
        rig.server.fault = [&](const CloudTestServer::Request&) {
            return CloudTestServer::Fault{.status = c.status, .body = c.body};
        };
        const auto result = get(rig, QStringLiteral("api/videos"), false);
        ASSERT_TRUE(result.error) << c.status;
        EXPECT_EQ(result.error->status, c.status);
        EXPECT_EQ(result.error->code, c.code);
        EXPECT_EQ(result.error->message, c.message);
    }
}

// A success whose body cannot be read is a bad reply with the status it came with.
TEST(VistrelCloudTest, AnUnreadableSuccessKeepsItsStatus) {
    for (const int status : {200, 202, 204}) {
        CloudRig rig;
        ASSERT_TRUE(rig.signIn());
        rig.server.fault = [status](const CloudTestServer::Request&) {
            return CloudTestServer::Fault{.status = status, .body = status == 204 ? QByteArray() : "{\"videos\":7}"};
        };
        const auto result = outcomeOf<CloudResult<QList<Video>>>([&](auto done) { rig.cloud->loadVideos(done); });
        ASSERT_TRUE(result.error) << status;
        EXPECT_EQ(result.error->code, QStringLiteral("bad_response"));
        EXPECT_EQ(result.error->status, status);
    }
}

TEST(VistrelCloudTest, A401ToAnAuthorisedRequestSignsOut) {
    CloudRig rig;
    ASSERT_TRUE(rig.signIn());
    ASSERT_TRUE(rig.cloud->me());
    rig.server.fault = [](const CloudTestServer::Request&) {
        return CloudTestServer::Fault{.status = 401, .body = R"({"error":"expired"})"};
    };
    // Not authorised: the token and the account stay.
    const auto code = outcomeOf<CloudDone>([&](auto done) { rig.cloud->sendCode(QStringLiteral("ada@example.com"), done); });
    EXPECT_EQ(code.error->status, 401);
    EXPECT_TRUE(rig.cloud->hasToken());
    EXPECT_TRUE(rig.cloud->me());
    const auto result = get(rig, QStringLiteral("api/videos"));
    EXPECT_EQ(result.error->status, 401);
    EXPECT_EQ(result.error->code, QStringLiteral("expired"));
    EXPECT_FALSE(rig.cloud->hasToken());
    EXPECT_FALSE(rig.cloud->me());
}

TEST(VistrelCloudTest, TellsATimeOutACutAndOurOwnCancelApart) {
    CloudRig rig({.idleTimeoutMs = 300});
    rig.server.fault = [](const CloudTestServer::Request& request) -> std::optional<CloudTestServer::Fault> {
        if (request.rawPath.endsWith("slow")) return CloudTestServer::Fault{.hang = true};
        if (request.rawPath.endsWith("cut")) return CloudTestServer::Fault{.cut = true};
        return std::nullopt;
    };
    const auto slow = get(rig, QStringLiteral("api/slow"));
    ASSERT_TRUE(slow.error);
    EXPECT_FALSE(slow.error->cancelled);
    EXPECT_EQ(slow.error->code, QStringLiteral("timeout"));
    EXPECT_EQ(slow.error->message, QStringLiteral("Vistrel's server took too long to answer. Try again in a moment."));

    const auto cut = get(rig, QStringLiteral("api/cut"));
    EXPECT_EQ(cut.error->code, QStringLiteral("offline"));
    EXPECT_EQ(cut.error->status, 0);

    std::optional<CloudResult<QByteArray>> cancelled;
    auto call = rig.cloud->request(QStringLiteral("GET"), QStringLiteral("api/slow"), std::nullopt, {}, true, {},
                                   [&](const CloudResult<QByteArray>& r) { cancelled = r; });
    waitFor([&] { return rig.server.requests().size() == 3; });
    call->cancel();
    ASSERT_TRUE(waitFor([&] { return cancelled.has_value(); }));
    EXPECT_TRUE(cancelled->error->cancelled);

    // Nothing listens on a closed port.
    rig.settings->setText(QStringLiteral("cloud.baseURL"), QStringLiteral("http://127.0.0.1:1"));
    EXPECT_EQ(get(rig, QStringLiteral("api/me")).error->code, QStringLiteral("offline"));
}

TEST(VistrelCloudTest, FollowsNoRedirectToAnotherHostWithTheToken) {
    CloudRig rig;
    rig.keychain->items.insert(VistrelCloud::tokenAccount, QStringLiteral("tok-1"));
    rig.server.fault = [](const CloudTestServer::Request&) { return CloudTestServer::Fault{.status = 302}; };
    const auto result = get(rig, QStringLiteral("api/me"));
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->status, 302);
    EXPECT_EQ(result.error->code, QStringLiteral("http_302"));
}

TEST(VistrelCloudTest, RefusesAReplyTooLargeToHold) {
    CloudRig rig;
    rig.server.fault = [](const CloudTestServer::Request&) {
        return CloudTestServer::Fault{.status = 200, .body = QByteArray(VistrelCloud::largestReplyBytes + 4096, ' ')};
    };
    const auto result = get(rig, QStringLiteral("api/videos"));
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, QStringLiteral("bad_response"));
}

TEST(VistrelCloudTest, ReportsSentBytesOfAnUpload) {
    CloudRig rig;
    rig.keychain->items.insert(VistrelCloud::tokenAccount, QStringLiteral("tok-1"));
    QList<qint64> sent;
    const QByteArray body(3'000'000, 'x');
    outcomeOf<CloudResult<QByteArray>>([&](auto done) {
        rig.cloud->request(QStringLiteral("PUT"), QStringLiteral("api/anything"), body,
                           QStringLiteral("application/octet-stream"), true, [&](qint64 n) { sent.append(n); }, done);
    });
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_TRUE(std::is_sorted(sent.begin(), sent.end()));
    EXPECT_EQ(sent.constLast(), body.size());
    EXPECT_EQ(rig.server.requests().constLast().body.size(), body.size());
}

TEST(VistrelCloudTest, SignsInByCodeAndKeepsTheTokenInTheKeyring) {
    CloudRig rig;
    const QString email = QStringLiteral(" ada@example.com");
    outcomeOf<CloudDone>([&](auto done) { rig.cloud->sendCode(email, done); });
    const auto wrong = outcomeOf<CloudDone>([&](auto done) { rig.cloud->verify(email, QStringLiteral("000000"), done); });
    ASSERT_TRUE(wrong.error);
    EXPECT_EQ(wrong.error->status, 400);
    EXPECT_EQ(wrong.error->code, QStringLiteral("invalid_code"));
    EXPECT_FALSE(rig.cloud->hasToken());
    EXPECT_FALSE(rig.cloud->me());

    const auto right = outcomeOf<CloudDone>([&](auto done) { rig.cloud->verify(email, rig.server.codeFor(email), done); });
    ASSERT_TRUE(right.ok());
    const QJsonObject sent = QJsonDocument::fromJson(rig.server.requestsTo("POST", QStringLiteral("/api/auth/verify")).constLast().body).object();
    EXPECT_EQ(sent.value(QLatin1String("email")).toString(), email); // sent as typed
    EXPECT_EQ(sent.value(QLatin1String("label")).toString(), QStringLiteral("Vistrel on testbox"));
    ASSERT_TRUE(rig.cloud->me());
    EXPECT_EQ(rig.cloud->me()->email, email);
    const QString token = rig.keychain->items.value(VistrelCloud::tokenAccount);
    EXPECT_TRUE(rig.server.hasSession(token));
    // The sign-in requests never carry a token.
    for (const auto& request : rig.server.requestsTo("POST", QStringLiteral("/api/auth/")))
        EXPECT_FALSE(request.headers.contains("authorization"));
}

TEST(VistrelCloudTest, AFailedKeyringSaveLeavesTheUserSignedOut) {
    CloudRig rig;
    rig.keychain->refuseSaves = true;
    EXPECT_FALSE(rig.signIn());
    EXPECT_FALSE(rig.cloud->me());
    EXPECT_FALSE(rig.cloud->hasToken());

    // No secret service at all: no code is checked, nothing is stored anywhere.
    auto settings = std::make_shared<InMemorySettingsSuite>();
    settings->setText(QStringLiteral("cloud.baseURL"), rig.server.address());
    VistrelCloud bare({.settings = settings});
    const int before = rig.server.requests().size();
    const auto result = outcomeOf<CloudDone>([&](auto done) { bare.verify(QStringLiteral("a@b.c"), QStringLiteral("1"), done); });
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, QStringLiteral("no_keyring"));
    EXPECT_EQ(rig.server.requests().size(), before);
    EXPECT_FALSE(bare.canKeepToken());
}

TEST(VistrelCloudTest, SigningOutRemovesTheTokenAtOnceEvenWhenTheServiceNeverAnswers) {
    CloudRig rig;
    ASSERT_TRUE(rig.signIn());
    const QString token = rig.keychain->items.value(VistrelCloud::tokenAccount);
    rig.server.fault = [](const CloudTestServer::Request&) { return CloudTestServer::Fault{.hang = true}; };
    // A refresh waiting when the user signs out must not sign them back in.
    std::optional<bool> refreshed;
    rig.cloud->refresh([&] { refreshed = true; });
    rig.cloud->logout();
    EXPECT_FALSE(rig.cloud->hasToken());
    EXPECT_FALSE(rig.cloud->me());
    ASSERT_TRUE(waitFor([&] { return rig.server.requestsTo("POST", QStringLiteral("/api/auth/logout")).size() == 1; }));
    EXPECT_EQ(rig.server.requestsTo("POST", QStringLiteral("/api/auth/logout")).constLast().headers.value("authorization"),
              "Bearer " + token.toUtf8());
}

TEST(VistrelCloudTest, DropsAnAccountReplyThatArrivesAfterSigningOut) {
    CloudRig rig;
    ASSERT_TRUE(rig.signIn());
    rig.server.fault = [](const CloudTestServer::Request& request) -> std::optional<CloudTestServer::Fault> {
        if (request.rawPath == "/api/me") return CloudTestServer::Fault{.delayMs = 300};
        return std::nullopt;
    };
    bool refreshed = false;
    rig.cloud->refresh([&] { refreshed = true; });
    rig.cloud->logout();
    ASSERT_TRUE(waitFor([&] { return refreshed; }));
    EXPECT_FALSE(rig.cloud->me());
    EXPECT_FALSE(rig.cloud->loading());
}

TEST(VistrelCloudTest, RefreshKeepsTheAccountThroughAnOutageAndReportsIt) {
    CloudRig rig;
    bool done = false;
    rig.cloud->refresh([&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_TRUE(rig.server.requests().isEmpty()); // no token: nothing sent
    EXPECT_FALSE(rig.cloud->loading());

    ASSERT_TRUE(rig.signIn());
    const auto before = rig.cloud->me();
    rig.server.fault = [](const CloudTestServer::Request&) { return CloudTestServer::Fault{.cut = true}; };
    done = false;
    rig.cloud->refresh([&] { done = true; });
    EXPECT_TRUE(rig.cloud->loading());
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(rig.cloud->me(), before);
    EXPECT_EQ(rig.cloud->error(), QStringLiteral("Couldn't reach Vistrel. Check your internet connection and try again."));
    rig.server.fault = {};
    done = false;
    rig.cloud->refresh([&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }));
    EXPECT_EQ(rig.cloud->error(), std::nullopt);
}

TEST(VistrelCloudTest, ChangesTheDisplayName) {
    CloudRig rig;
    ASSERT_TRUE(rig.signIn());
    ASSERT_TRUE(outcomeOf<CloudDone>([&](auto done) { rig.cloud->updateName(QStringLiteral("Ada "), done); }).ok());
    EXPECT_EQ(rig.cloud->me()->name, QStringLiteral("Ada "));
    rig.server.fault = [](const CloudTestServer::Request&) { return CloudTestServer::Fault{.status = 500}; };
    EXPECT_FALSE(outcomeOf<CloudDone>([&](auto done) { rig.cloud->updateName(QStringLiteral("B"), done); }).ok());
    EXPECT_EQ(rig.cloud->me()->name, QStringLiteral("Ada "));
}

} // namespace
} // namespace vistrel
