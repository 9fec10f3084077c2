// Pre-signed storage requests: the published example of query-string signing, and a table of
// requests signed again by botocore (Debian's python3-botocore), compared part by part.

#include "VistrelCore/sharing/RequestSigning.h"
#include "VistrelCore/sharing/ShareFailure.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTimeZone>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

ShareSettings settings(const QString& endpoint, bool pathStyle = true, const QString& region = QStringLiteral("auto")) {
    ShareSettings s;
    s.endpoint = endpoint;
    s.region = region;
    s.bucket = QStringLiteral("videos");
    s.accessKeyID = QStringLiteral("AKIDEXAMPLE");
    s.pathStyle = pathStyle;
    return s;
}

QDateTime at(const char* iso) {
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

RequestSigning::Request request(const QString& method, const QString& key, RequestSigning::QueryItems query = {},
                                qint64 expiry = 3600, QDateTime when = at("2026-03-31T23:59:59Z")) {
    return {method, key, std::move(query), expiry, std::move(when)};
}

TEST(RequestSigning, MatchesThePublishedQueryStringExample) {
    ShareSettings s = settings(QStringLiteral("https://s3.amazonaws.com"), false, QStringLiteral("us-east-1"));
    s.bucket = QStringLiteral("examplebucket");
    s.accessKeyID = QStringLiteral("AKIAIOSFODNN7EXAMPLE");
    const QUrl url = RequestSigning::presign(request(QStringLiteral("GET"), QStringLiteral("test.txt"), {}, 86400,
                                                     at("2013-05-24T00:00:00Z")),
                                             s, QStringLiteral("wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"));
    EXPECT_EQ(url.host(), QStringLiteral("examplebucket.s3.amazonaws.com"));
    EXPECT_EQ(url.path(QUrl::FullyEncoded), QStringLiteral("/test.txt"));
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("X-Amz-Signature")),
              QStringLiteral("aeeed9bbccd4d02ee5c0109b86d86835f995330da4c265957d157751f604d404"));
}

TEST(RequestSigning, AddressesTheBucketByPathOrHostAndKeepsAnExplicitPort) {
    const QString secret = QStringLiteral("s");
    const QUrl path = RequestSigning::presign(request(QStringLiteral("PUT"), QStringLiteral("k")),
                                              settings(QStringLiteral("https://h.example")), secret);
    EXPECT_EQ(path.toString(QUrl::RemoveQuery), QStringLiteral("https://h.example/videos/k"));
    const QUrl host = RequestSigning::presign(request(QStringLiteral("PUT"), QStringLiteral("k")),
                                              settings(QStringLiteral("https://h.example/ignored/path"), false), secret);
    EXPECT_EQ(host.toString(QUrl::RemoveQuery), QStringLiteral("https://videos.h.example/k"));
    const QUrl port = RequestSigning::presign(request(QStringLiteral("PUT"), QStringLiteral("a/b c/ü")),
                                              settings(QStringLiteral("http://127.0.0.1:9000")), secret);
    EXPECT_EQ(port.port(), 9000);
    EXPECT_EQ(port.path(QUrl::FullyEncoded), QStringLiteral("/videos/a/b%20c/%C3%BC"));
    // The credential's slashes are escaped; the date stamp is the UTC day, whatever the zone.
    const QString query = port.query(QUrl::FullyEncoded);
    EXPECT_TRUE(query.contains(QStringLiteral("X-Amz-Credential=AKIDEXAMPLE%2F20260331%2Fauto%2Fs3%2Faws4_request")));
    const QDateTime local = at("2026-03-31T23:59:59Z").toTimeZone(QTimeZone("Asia/Tokyo"));
    EXPECT_EQ(RequestSigning::presign(request(QStringLiteral("PUT"), QStringLiteral("a/b c/ü"), {}, 3600, local),
                                      settings(QStringLiteral("http://127.0.0.1:9000")), secret),
              port);
}

TEST(RequestSigning, RefusesEndpointsItCannotOrMustNotSendTo) {
    struct Case {
        const char* endpoint;
        ShareFailure::Kind kind;
    };
    const Case cases[] = {
        {"s3.example.com", ShareFailure::Kind::badEndpoint}, // no scheme: no host
        {"", ShareFailure::Kind::badEndpoint},
        {"https://", ShareFailure::Kind::badEndpoint},
        {"http://s3.example.com", ShareFailure::Kind::insecureEndpoint},
        {"http://192.168.1.5:9000", ShareFailure::Kind::insecureEndpoint},
        {"ftp://127.0.0.1", ShareFailure::Kind::badEndpoint}, // no storage speaks another scheme
        {"file:///tmp", ShareFailure::Kind::badEndpoint},
    };
    for (const Case& c : cases) {
        try {
            RequestSigning::presign(request(QStringLiteral("PUT"), QStringLiteral("k")),
                                    settings(QString::fromUtf8(c.endpoint)), QStringLiteral("s"));
            ADD_FAILURE() << c.endpoint << " was signed";
        } catch (const ShareFailure& failure) {
            EXPECT_EQ(failure.kind(), c.kind) << c.endpoint;
        }
    }
    for (const char* local : {"http://localhost:9000", "http://127.0.0.2", "http://[::1]:9000", "https://s3.example.com"})
        EXPECT_NO_THROW(RequestSigning::presign(request(QStringLiteral("PUT"), QStringLiteral("k")),
                                                settings(QString::fromUtf8(local)), QStringLiteral("s")))
            << local;
}

// The parts of a signed URL that must agree: where it goes and each query item as sent (the
// order of the items in the URL is free, the signature covers the sorted list).
struct Parts {
    QString target;
    QStringList items;
    bool operator==(const Parts&) const = default;
};

Parts parts(const QUrl& url) {
    QStringList items = url.query(QUrl::FullyEncoded).split(QLatin1Char('&'));
    items.sort();
    return {url.toString(QUrl::RemoveQuery | QUrl::FullyEncoded), items};
}

std::ostream& operator<<(std::ostream& out, const Parts& p) {
    return out << p.target.toStdString() << " ? " << p.items.join(QLatin1Char('&')).toStdString();
}

TEST(RequestSigning, AgreesWithAnIndependentSigner) {
    const QString python = QStringLiteral("/usr/bin/python3");
    const QString script = vistrel::testpaths::fixtures(u"/../tools/presign_reference.py");
    if (!QFile::exists(python)) GTEST_SKIP() << "needs Debian's python3 with python3-botocore";
    struct Case {
        QString method, endpoint, region, bucket, key;
        bool pathStyle;
        QString accessKey, secret;
        qint64 expiry;
        RequestSigning::QueryItems query;
        const char* when;
    };
    const QString u = QStringLiteral("2~wQ_Z3x.y-");
    const std::vector<Case> cases = {
        {"PUT", "https://s3.eu-central-1.example.com", "eu-central-1", "my-bucket", "vistrel/1a2b3c4d-5e6/video.mp4",
         true, "AKID", "secret/with+chars", 3600, {}, "2026-12-29T00:10:00Z"},
        {"GET", "https://acct.r2.example.com", "auto", "videos", "vistrel/x/video.mp4", true, "K", "S", 604800, {},
         "2024-02-29T12:00:00Z"},
        {"POST", "http://127.0.0.1:9000", "us-east-1", "b", "a key with spaces/ünïcödé ✓.mp4", true, "K", "S", 3600,
         {{"uploads", ""}}, "2026-01-31T23:59:59Z"},
        {"PUT", "http://127.0.0.1:9000", "", "b", "k", true, "K", "", 3600,
         {{"partNumber", "12"}, {"uploadId", u + "/+=&?"}}, "2026-06-01T08:00:00Z"},
        {"DELETE", "https://s3.example.com:8443", "us-west-2", "bucket.with.dots", "(x)!*'/$@", false, "K", "S", 60,
         {{"uploadId", "abc"}}, "2026-07-04T00:00:00Z"},
        {"PUT", "https://s3.example.com", "auto", "b", "double//slash/", true, "K", "S", 1, {}, "2026-03-01T00:00:00Z"},
    };
    QJsonArray input;
    for (const Case& c : cases) {
        QJsonArray query;
        for (const auto& [name, value] : c.query)
            query.append(QJsonArray{name, value});
        input.append(QJsonObject{{"method", c.method},       {"endpoint", c.endpoint},   {"region", c.region},
                                 {"bucket", c.bucket},       {"key", c.key},             {"pathStyle", c.pathStyle},
                                 {"accessKeyID", c.accessKey}, {"secret", c.secret},     {"expires", c.expiry},
                                 {"query", query},
                                 {"signedAt", at(c.when).toSecsSinceEpoch()}});
    }
    QProcess process;
    process.start(python, {script});
    process.write(QJsonDocument(input).toJson());
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QJsonArray reference = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    ASSERT_EQ(reference.size(), qsizetype(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        ShareSettings s;
        s.endpoint = c.endpoint;
        s.region = c.region;
        s.bucket = c.bucket;
        s.accessKeyID = c.accessKey;
        s.pathStyle = c.pathStyle;
        const QUrl ours = RequestSigning::presign(request(c.method, c.key, c.query, c.expiry, at(c.when)), s, c.secret);
        const QUrl theirs = QUrl::fromEncoded(reference.at(qsizetype(i)).toString().toUtf8(), QUrl::StrictMode);
        EXPECT_EQ(parts(ours), parts(theirs)) << "case " << i;
        EXPECT_TRUE(ours.query(QUrl::FullyEncoded).endsWith(
            QStringLiteral("&X-Amz-Signature=") + QUrlQuery(theirs).queryItemValue(QStringLiteral("X-Amz-Signature"))));
    }
}

} // namespace
} // namespace vistrel
