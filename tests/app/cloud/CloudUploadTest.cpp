// The chunked upload of a hosted video against the test service.

#include "CloudTestSupport.h"

#include "Vistrel/cloud/CloudUpload.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace cloud;
using testing::CloudRig;
using testing::CloudTestServer;
using testing::waitFor;

struct Outcome {
    std::optional<Video> video;
    std::optional<CloudError> error;
    bool cancelled = false;
    QList<double> progress;
    QList<int> waits;
    bool ended() const { return video || error || cancelled; }
};

class CloudUploadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rig.signIn()); }

    QString file(qint64 bytes) {
        const QString path = folder.filePath(QStringLiteral("render-%1.mp4").arg(bytes));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(bytes, 'v'));
        return path;
    }

    // Runs one upload; the retry waits are recorded and skipped.
    Outcome upload(const QString& path, CloudUpload::Options options = {.title = QStringLiteral("Demo")},
                   std::optional<QByteArray> poster = std::nullopt, std::optional<QByteArray> captions = std::nullopt,
                   const std::function<void(CloudUpload&)>& during = {}) {
        Outcome outcome;
        CloudUpload upload(*rig.cloud, [&](int ms, std::function<void()> then) {
            outcome.waits.append(ms);
            QTimer::singleShot(0, &upload, std::move(then));
        });
        QObject::connect(&upload, &CloudUpload::progressed, [&](double f) { outcome.progress.append(f); });
        QObject::connect(&upload, &CloudUpload::succeeded, [&](const Video& v) { outcome.video = v; });
        QObject::connect(&upload, &CloudUpload::failed, [&](const CloudError& e) { outcome.error = e; });
        QObject::connect(&upload, &CloudUpload::cancelled, [&] { outcome.cancelled = true; });
        upload.start(path, options, poster, captions);
        if (during) during(upload);
        EXPECT_TRUE(waitFor([&] { return outcome.ended(); }, 60000));
        return outcome;
    }

    // The one upload the service saw.
    CloudTestServer::Upload only() const {
        EXPECT_EQ(rig.server.uploads().size(), 1);
        return rig.server.uploads().first();
    }

    QJsonArray completedParts() const {
        const auto completes = rig.server.requestsTo("POST", QStringLiteral("/api/videos/"));
        for (const auto& request : completes)
            if (request.rawPath.endsWith("/complete"))
                return QJsonDocument::fromJson(request.body).object().value(QLatin1String("parts")).toArray();
        return {};
    }

    CloudRig rig;
    QTemporaryDir folder;
};

TEST_F(CloudUploadTest, SendsTheFileInPartsThenCompletesAndAttaches) {
    rig.server.partSize = 1000;
    const Outcome outcome = upload(file(2500), {.title = QStringLiteral("Demo")}, QByteArray("JPEG"), QByteArray("WEBVTT\n"));
    ASSERT_TRUE(outcome.video) << (outcome.error ? outcome.error->message.toStdString() : "");
    EXPECT_EQ(outcome.video->status, QStringLiteral("ready")); // whatever complete said
    const auto parts = rig.server.requestsTo("PUT", QStringLiteral("/api/videos/"));
    QStringList paths;
    for (const auto& request : parts)
        paths.append(QString::fromLatin1(request.rawPath));
    const QString id = outcome.video->id;
    EXPECT_EQ(paths, QStringList({"/api/videos/" + id + "/parts/1", "/api/videos/" + id + "/parts/2",
                                  "/api/videos/" + id + "/parts/3", "/api/videos/" + id + "/poster",
                                  "/api/videos/" + id + "/captions"}));
    EXPECT_EQ(parts[2].body.size(), 500);
    EXPECT_EQ(parts[3].headers.value("content-type"), "image/jpeg");
    EXPECT_EQ(parts[4].headers.value("content-type"), "text/vtt");
    EXPECT_EQ(completedParts().size(), 3);
    EXPECT_EQ(completedParts()[2].toObject().value(QLatin1String("etag")).toString(), QStringLiteral("etag-3"));
    EXPECT_EQ(outcome.progress.count(1.0), 1);
    EXPECT_EQ(outcome.progress.constLast(), 1.0);
    for (double f : outcome.progress.mid(0, outcome.progress.size() - 1))
        EXPECT_LE(f, 0.97);
    EXPECT_TRUE(only().completed);
    EXPECT_EQ(only().poster, "JPEG");
}

TEST_F(CloudUploadTest, BuildsTheCreateBodyFromTheOptions) {
    const QJsonObject plain = CloudUpload::createBody({.title = QStringLiteral("T"), .password = QString()}, 0, 0, 0, 0);
    EXPECT_FALSE(plain.contains(QLatin1String("password")));
    EXPECT_FALSE(plain.contains(QLatin1String("workspaceId")));
    EXPECT_FALSE(plain.contains(QLatin1String("expiresInDays")));
    EXPECT_EQ(plain.value(QLatin1String("visibility")).toString(), QStringLiteral("link"));
    const QJsonObject team = CloudUpload::createBody(
        {.title = QStringLiteral("T"), .workspaceID = QString(), .teamOnly = true, .password = QStringLiteral("pw"),
         .expiresInDays = 0},
        10, 1.5, 1920, 1080);
    EXPECT_EQ(team.value(QLatin1String("workspaceId")).toString(), QString());
    EXPECT_TRUE(team.contains(QLatin1String("workspaceId")));
    EXPECT_EQ(team.value(QLatin1String("visibility")).toString(), QStringLiteral("workspace"));
    EXPECT_EQ(team.value(QLatin1String("password")).toString(), QStringLiteral("pw"));
    EXPECT_EQ(team.value(QLatin1String("expiresInDays")).toInt(-1), 0);
    EXPECT_EQ(team.value(QLatin1String("width")).toInt(), 1920);
}

TEST_F(CloudUploadTest, AnEmptyFileCompletesWithNoParts) {
    const Outcome outcome = upload(file(0));
    ASSERT_TRUE(outcome.video);
    EXPECT_TRUE(rig.server.requestsTo("PUT", QStringLiteral("/api/videos/")).isEmpty());
    EXPECT_TRUE(completedParts().isEmpty());
    EXPECT_EQ(only().created.value(QLatin1String("bytes")).toInt(-1), 0);
    EXPECT_EQ(only().created.value(QLatin1String("width")).toInt(-1), 0); // no video track
}

TEST_F(CloudUploadTest, TriesAPartAgainAfterOneThreeAndNineSeconds) {
    struct Case {
        const char* name;
        std::optional<int> status; // none: the connection is cut mid-part
        int failures;
        bool succeeds;
        QList<int> waits;
    };
    const Case cases[] = {
        {"503 three times", 503, 3, true, {1000, 3000, 9000}},
        {"503 four times", 503, 4, false, {1000, 3000, 9000}},
        {"cut twice", std::nullopt, 2, true, {1000, 3000}},
        {"400", 400, 1, false, {}},
        {"401", 401, 1, false, {}},
        {"413", 413, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig.cloud->logout();
        rig.server.fault = {};
        ASSERT_TRUE(rig.signIn());
        const int before = rig.server.uploads().size();
        rig.server.partSize = 1000;
        int failed = 0;
        rig.server.fault = [&](const CloudTestServer::Request& request) -> std::optional<CloudTestServer::Fault> {
            if (!request.rawPath.endsWith("/parts/2") || failed >= c.failures) return std::nullopt;
            ++failed;
            if (!c.status) return CloudTestServer::Fault{.cut = true};
            return CloudTestServer::Fault{.status = *c.status, .body = R"({"error":"busy","message":"Try later."})"};
        };
        const Outcome outcome = upload(file(3000));
        if (c.status) {
            EXPECT_EQ(outcome.waits, c.waits);
        } else {
            // Qt sends a request again by itself once when its connection drops before any answer.
            ASSERT_FALSE(outcome.waits.isEmpty());
            EXPECT_EQ(outcome.waits, c.waits.mid(0, outcome.waits.size()));
        }
        EXPECT_EQ(outcome.video.has_value(), c.succeeds);
        const CloudTestServer::Upload made = rig.server.uploads().last();
        ASSERT_EQ(rig.server.uploads().size(), before + 1);
        if (c.succeeds) {
            EXPECT_EQ(completedParts().size(), 3);
            EXPECT_EQ(made.parts.value(2), 1000);
        } else {
            ASSERT_TRUE(outcome.error);
            EXPECT_EQ(outcome.error->status, *c.status);
            EXPECT_FALSE(made.completed);
            // The half-made video is deleted (a 401 has signed out, so that request is refused).
            if (c.status != 401) {
                EXPECT_TRUE(waitFor([&] { return rig.server.uploads().last().deleted; }));
            }
        }
        rig.server.fault = {};
    }
}

TEST_F(CloudUploadTest, ACutConnectionThatNeverRecoversFailsWithTheOfflineMessage) {
    rig.server.partSize = 1000;
    rig.server.fault = [](const CloudTestServer::Request& request) -> std::optional<CloudTestServer::Fault> {
        if (request.rawPath.contains("/parts/")) return CloudTestServer::Fault{.cut = true};
        return std::nullopt;
    };
    const Outcome outcome = upload(file(1500));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, QStringLiteral("offline"));
    EXPECT_EQ(outcome.error->message, QStringLiteral("Couldn't reach Vistrel. Check your internet connection and try again."));
    EXPECT_GE(rig.server.requestsTo("PUT", QStringLiteral("/api/videos/")).size(), 4); // Qt may resend once itself
    EXPECT_TRUE(waitFor([&] { return only().deleted; }));
}

TEST_F(CloudUploadTest, RefusesAPartSizeOutsideItsBounds) {
    for (double size : {0.0, -5.0, double(CloudUpload::largestPartBytes + 1), 999.5, 1e300}) {
        SCOPED_TRACE(size);
        rig.server.partSize = size;
        const int before = rig.server.uploads().size();
        const Outcome outcome = upload(file(100));
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->code, QStringLiteral("bad_response"));
        ASSERT_EQ(rig.server.uploads().size(), before + 1);
        EXPECT_FALSE(rig.server.uploads().last().completed);
        EXPECT_TRUE(waitFor([&] { return rig.server.uploads().last().deleted; }));
    }
}

TEST_F(CloudUploadTest, AFileThatGrowsWhileItGoesUpIsNeverCompleted) {
    rig.server.partSize = 1000;
    const QString path = file(1500);
    rig.server.fault = [&](const CloudTestServer::Request& request) -> std::optional<CloudTestServer::Fault> {
        if (request.method == "POST" && request.rawPath == "/api/videos") {
            QFile grow(path);
            grow.open(QIODevice::Append);
            grow.write(QByteArray(700, 'x'));
        }
        return std::nullopt;
    };
    const Outcome outcome = upload(path);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, QStringLiteral("file_changed"));
    EXPECT_FALSE(only().completed);
    EXPECT_TRUE(waitFor([&] { return only().deleted; }));
}

TEST_F(CloudUploadTest, ACancelDuringAWaitEndsAtOnceAndDeletesTheVideo) {
    rig.server.partSize = 1000;
    rig.server.fault = [](const CloudTestServer::Request& request) -> std::optional<CloudTestServer::Fault> {
        if (request.rawPath.contains("/parts/")) return CloudTestServer::Fault{.status = 503};
        return std::nullopt;
    };
    Outcome outcome;
    CloudUpload upload(*rig.cloud, [&](int ms, std::function<void()>) { outcome.waits.append(ms); }); // never ends
    QObject::connect(&upload, &CloudUpload::cancelled, [&] { outcome.cancelled = true; });
    QObject::connect(&upload, &CloudUpload::failed, [&](const CloudError& e) { outcome.error = e; });
    upload.start(file(1500), {.title = QStringLiteral("Demo")}, std::nullopt, std::nullopt);
    ASSERT_TRUE(waitFor([&] { return !outcome.waits.isEmpty(); }));
    upload.cancel();
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_FALSE(outcome.error);
    EXPECT_TRUE(waitFor([&] { return only().deleted; }));
}

TEST_F(CloudUploadTest, APosterThatFailsStillLeavesAReadyVideo) {
    rig.server.fault = [](const CloudTestServer::Request& request) -> std::optional<CloudTestServer::Fault> {
        if (request.rawPath.endsWith("/poster")) return CloudTestServer::Fault{.status = 500};
        return std::nullopt;
    };
    const Outcome outcome = upload(file(10), {.title = QStringLiteral("Demo")}, QByteArray("JPEG"), QByteArray("WEBVTT"));
    ASSERT_TRUE(outcome.video);
    EXPECT_EQ(outcome.video->status, QStringLiteral("ready"));
    EXPECT_EQ(only().captions, "WEBVTT");
    EXPECT_FALSE(only().deleted);
}

} // namespace
} // namespace vistrel
