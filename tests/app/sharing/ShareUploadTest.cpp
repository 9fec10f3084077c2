// Uploads to the user's own storage, against an S3-compatible server on this computer that
// checks every signature; what lands is read back with boto3 and compared byte for byte.

#include "S3TestServer.h"

#include "Vistrel/platform/testing/FakeKeychain.h"
#include "Vistrel/sharing/ShareUpload.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/sharing/ViewerPage.h"
#include "tests/app/editor/EditorFixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtEndian>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A file of `bytes` whose every mebibyte differs, and its SHA-256.
struct Video {
    QString path;
    QString sha256;
};

Video writeVideo(const QString& folder, qint64 bytes) {
    Video video{folder + QStringLiteral("/render-%1.mp4").arg(bytes), {}};
    QFile file(video.path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray block(1 << 20, '\0');
    for (qint64 written = 0, index = 0; written < bytes; ++index) {
        for (int i = 0; i < block.size(); i += 8)
            qToLittleEndian<quint64>(quint64(index) * 0x9E3779B97F4A7C15ull + quint64(i), block.data() + i);
        const qint64 count = std::min<qint64>(block.size(), bytes - written);
        file.write(block.constData(), count);
        hash.addData(QByteArrayView(block.constData(), count));
        written += count;
    }
    video.sha256 = QString::fromLatin1(hash.result().toHex());
    return video;
}

struct Outcome {
    std::optional<QUrl> link;
    std::optional<QString> failure;
    bool cancelled = false;
    std::vector<int> waits;
    std::vector<double> progress;
    QString shareID;
};

class ShareUploadTest : public ::testing::Test {
protected:
    // Skips the test where the server cannot run: a test that calls this returns when IsSkipped().
    void serve(S3TestServer::Options options = {}) {
        server = std::make_unique<S3TestServer>(std::move(options));
        if (server->unavailable()) GTEST_SKIP() << server->unavailable()->toStdString();
        configure(server->settings());
    }
    void configure(const ShareSettings& settings, std::optional<QString> secret = S3TestServer::secret) {
        settings.save(suite);
        if (secret)
            keychain->items.insert(ShareSettings::secretAccount, *secret);
        else
            keychain->items.remove(ShareSettings::secretAccount);
    }

    // Runs one upload to its end; `during` may act on it once it started.
    Outcome upload(const QString& path, double expiry = 3600,
                   const std::function<void(ShareUpload&, const Outcome&)>& during = {}) {
        Outcome outcome;
        ShareUpload::Options options;
        options.wait = [&outcome](int ms, std::function<void()> then) {
            outcome.waits.push_back(ms);
            QMetaObject::invokeMethod(qApp, std::move(then), Qt::QueuedConnection);
        };
        ShareUpload upload(suite, *keychain, options);
        bool ended = false;
        QObject::connect(&upload, &ShareUpload::succeeded, [&](const QUrl& link) { outcome.link = link, ended = true; });
        QObject::connect(&upload, &ShareUpload::failed, [&](const QString& text) { outcome.failure = text, ended = true; });
        QObject::connect(&upload, &ShareUpload::cancelled, [&] { outcome.cancelled = ended = true; });
        QObject::connect(&upload, &ShareUpload::progressed, [&](double fraction) {
            outcome.progress.push_back(fraction);
            if (during) during(upload, outcome);
        });
        upload.start(path, project, expiry);
        outcome.shareID = upload.shareID();
        EXPECT_TRUE(pumpUntil([&] { return ended; }, 300000));
        EXPECT_TRUE(pumpUntil([&] { return upload.tidied(); }, 60000)) << "a tidying request was never answered";
        return outcome;
    }

    QByteArray fetch(const QUrl& url) {
        QNetworkAccessManager network;
        QNetworkReply* reply = network.get(QNetworkRequest(url));
        pumpUntil([reply] { return reply->isFinished(); }, 60000);
        reply->deleteLater();
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200 ? reply->readAll() : QByteArray();
    }

    QTemporaryDir temp;
    InMemorySettingsSuite suite;
    std::shared_ptr<FakeKeychain> keychain = std::make_shared<FakeKeychain>();
    std::unique_ptr<S3TestServer> server;
    Project project = [] {
        Project p(QStringLiteral("Tour"));
        p.sourceDuration = 30;
        p.meta.chapters = {Chapter(12.5, QStringLiteral("Settings & more"))};
        return p;
    }();
};

TEST(ShareUploadParts, SplitsLargeVideosIn64MiBParts) {
    struct Case {
        qint64 bytes;
        std::vector<qint64> parts;
    };
    const qint64 mib64 = 67'108'864;
    const Case cases[] = {
        {0, {0}},
        {100'000'000, {100'000'000}},
        {100'000'001, {mib64, 100'000'001 - mib64}},
        {300'000'000, {mib64, mib64, mib64, mib64, 300'000'000 - 4 * mib64}},
        {2'000'000'000, std::vector<qint64>(29, mib64)},
    };
    for (const Case& c : cases) {
        std::vector<qint64> expected = c.parts;
        if (c.bytes == 2'000'000'000) expected.push_back(2'000'000'000 - 29 * mib64);
        EXPECT_EQ(ShareUpload::partSizes(c.bytes), expected) << c.bytes;
    }
    const QString id = ShareUpload::newShareID();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{3}$")).match(id).hasMatch()) << id.toStdString();
    EXPECT_NE(id, ShareUpload::newShareID());
}

TEST_F(ShareUploadTest, AVideoInOnePutComesBackAsASignedLinkThatPlays) {
    serve();
    if (IsSkipped()) return;
    const Video video = writeVideo(temp.path(), 3'000'000);
    const Outcome outcome = upload(video.path, 1e9);
    ASSERT_TRUE(outcome.link) << outcome.failure.value_or(QString()).toStdString();
    const QString key = QStringLiteral("vistrel/") + outcome.shareID + QStringLiteral("/video.mp4");
    EXPECT_EQ(server->keys(), QStringList{key}) << "no page without a public address";
    const std::optional<S3TestServer::Object> stored = server->object(key);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sha256, video.sha256);
    EXPECT_EQ(stored->contentType, QStringLiteral("video/mp4"));
    // The link is signed for at most seven days, and the server hands the video out for it.
    EXPECT_EQ(QUrlQuery(*outcome.link).queryItemValue(QStringLiteral("X-Amz-Expires")), QStringLiteral("604800"));
    EXPECT_EQ(QCryptographicHash::hash(fetch(*outcome.link), QCryptographicHash::Sha256).toHex(), video.sha256.toLatin1());
    EXPECT_EQ(outcome.progress.back(), 1.0);
}

TEST_F(ShareUploadTest, APublicAddressGetsTheViewerPageBesideTheVideo) {
    serve();
    if (IsSkipped()) return;
    ShareSettings settings = server->settings();
    settings.publicBaseURL = QStringLiteral("https://videos.example.com/share/");
    configure(settings);
    const Video video = writeVideo(temp.path(), 100'000'001); // just over one PUT: two parts
    const Outcome outcome = upload(video.path);
    ASSERT_TRUE(outcome.link) << outcome.failure.value_or(QString()).toStdString();
    const QString folder = QStringLiteral("vistrel/") + outcome.shareID;
    EXPECT_EQ(outcome.link->toString(),
              QStringLiteral("https://videos.example.com/share/") + folder + QStringLiteral("/index.html"));
    EXPECT_EQ(server->object(folder + QStringLiteral("/video.mp4"))->sha256, video.sha256);
    const std::optional<S3TestServer::Object> page = server->object(folder + QStringLiteral("/index.html"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->contentType, QStringLiteral("text/html; charset=utf-8"));
    EXPECT_EQ(page->sha256, QString::fromLatin1(QCryptographicHash::hash(ViewerPage::html(project, QStringLiteral("video.mp4")).toUtf8(),
                                                                         QCryptographicHash::Sha256)
                                                    .toHex()));
    EXPECT_TRUE(server->unfinishedUploads().isEmpty());
}

TEST_F(ShareUploadTest, APartThatFailsIsTriedAgainAndProgressFallsBackToTheFinishedParts) {
    serve({.failParts = 1, .failPart = 2});
    if (IsSkipped()) return;
    const Video video = writeVideo(temp.path(), 300'000'000);
    const Outcome outcome = upload(video.path);
    ASSERT_TRUE(outcome.link) << outcome.failure.value_or(QString()).toStdString();
    EXPECT_EQ(outcome.waits, std::vector<int>{1000});
    const double firstPart = 67'108'864.0 / 300'000'000.0;
    const auto afterFirst = std::find(outcome.progress.begin(), outcome.progress.end(), firstPart);
    ASSERT_NE(afterFirst, outcome.progress.end());
    EXPECT_GE(std::count(outcome.progress.begin(), outcome.progress.end(), firstPart), 2) << "dropped back on the retry";
    EXPECT_EQ(outcome.progress.back(), 1.0);
    EXPECT_EQ(server->object(QStringLiteral("vistrel/") + outcome.shareID + QStringLiteral("/video.mp4"))->sha256,
              video.sha256);
    EXPECT_TRUE(server->unfinishedUploads().isEmpty());
}

TEST_F(ShareUploadTest, APartThatKeepsFailingAbortsTheUploadLeavingNoParts) {
    serve({.failParts = 4, .failPart = 1});
    if (IsSkipped()) return;
    const Video video = writeVideo(temp.path(), 100'000'001);
    const Outcome outcome = upload(video.path);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(*outcome.failure, QStringLiteral("Upload failed (HTTP 503). Please reduce your request rate."));
    EXPECT_EQ(outcome.waits, (std::vector<int>{1000, 3000, 9000}));
    EXPECT_TRUE(pumpUntil([&] { return server->unfinishedUploads().isEmpty(); }, 10000)) << "the abort removed the parts";
    EXPECT_TRUE(server->keys().isEmpty());
}

TEST_F(ShareUploadTest, CancellingMidMultipartAbortsIt) {
    serve();
    if (IsSkipped()) return;
    const Video video = writeVideo(temp.path(), 200'000'000);
    const Outcome outcome = upload(video.path, 3600, [](ShareUpload& upload, const Outcome& seen) {
        if (seen.progress.back() > 0.4) upload.cancel();
    });
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.failure);
    EXPECT_TRUE(pumpUntil([&] { return server->unfinishedUploads().isEmpty(); }, 10000));
    EXPECT_TRUE(server->keys().isEmpty());
}

TEST_F(ShareUploadTest, TellsWhatWentWrongInPlainWords) {
    serve();
    if (IsSkipped()) return;
    const Video video = writeVideo(temp.path(), 1000);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString failure;
    };
    const std::vector<Case> cases = {
        {"wrong secret", [&] { configure(server->settings(), QStringLiteral("not the secret")); },
         QStringLiteral("Upload failed (HTTP 403). The request signature we calculated does not match the signature "
                        "you provided. Check your key and signing method.")},
        {"missing bucket", [&] { configure(server->settings(QStringLiteral("nope"))); },
         QStringLiteral("Upload failed (HTTP 404). The specified bucket does not exist")},
        {"no secret stored", [&] { configure(server->settings(), std::nullopt); },
         QStringLiteral("Set up a storage bucket in Settings › Storage first.")},
        {"plain http elsewhere",
         [&] {
             ShareSettings s = server->settings();
             s.endpoint = QStringLiteral("http://storage.example.com");
             configure(s);
         },
         QStringLiteral("The storage endpoint must start with https:// (plain http only reaches this computer).")},
        {"no scheme",
         [&] {
             ShareSettings s = server->settings();
             s.endpoint = QStringLiteral("storage.example.com");
             configure(s);
         },
         QStringLiteral("The storage endpoint URL isn't valid.")},
        {"server gone",
         [&] {
             configure(server->settings());
             server->stop();
         },
         QStringLiteral("Couldn't reach your storage. Check your internet connection and try again.")},
    };
    for (const Case& c : cases) {
        c.arrange();
        const Outcome outcome = upload(video.path);
        EXPECT_EQ(outcome.failure.value_or(QStringLiteral("(no failure)")), c.failure) << c.name;
    }
}

} // namespace
} // namespace vistrel
