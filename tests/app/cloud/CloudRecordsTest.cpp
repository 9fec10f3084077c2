// Decoding the cloud service's records from its replies.

#include "Vistrel/cloud/CloudRecords.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace vistrel::cloud {
namespace {

QJsonValue parse(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

const char* const kVideo = R"({"id":"v1","url":"https://watch.vistrel.app/v/v1","title":"Demo","status":"ready",
    "visibility":"link","hasPassword":false,"allowComments":true,"allowDownload":false,"bytes":10,"duration":2.5,
    "views":3,"createdAt":"2026-12-01T10:00:00Z","extra":[1,2]})";

TEST(CloudRecordsTest, DecodesTheUserAllOrNothing) {
    const auto me = decodeMe(parse(R"({"id":"u","email":"a@b.c","workspaces":[{"id":"w","name":"T","role":null}],"x":1})"));
    ASSERT_TRUE(me);
    EXPECT_EQ(me->name, QString());
    EXPECT_EQ(me->workspaces.value(0), (Workspace{"w", "T", QString()}));
    EXPECT_EQ(decodeMe(parse(R"({"id":"u","email":"a@b.c"})")), std::nullopt);
    EXPECT_EQ(decodeMe(parse(R"({"id":"u","email":"a@b.c","workspaces":[{"id":"w"}]})")), std::nullopt);
    EXPECT_EQ(decodeMe(parse(R"({"id":7,"email":"a@b.c","workspaces":[]})")), std::nullopt);
}

TEST(CloudRecordsTest, DecodesAVideoAndRefusesLinksThatAreNotWebLinks) {
    const auto video = decodeVideo(parse(kVideo));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->views, 3);
    EXPECT_EQ(video->workspaceId, QString());
    EXPECT_EQ(video->reactions, Reactions{});
    for (const char* link : {"file:///home/ada/.ssh/id_rsa", "vistrel://record", "javascript:alert(1)", "https://",
                             "ftp://files.example/v"}) {
        QJsonObject object = parse(kVideo).toObject();
        object.insert(QStringLiteral("url"), QString::fromUtf8(link));
        EXPECT_EQ(decodeVideo(object), std::nullopt) << link;
    }
    QJsonObject untitled = parse(kVideo).toObject();
    untitled.remove(QStringLiteral("title"));
    QJsonArray list{parse(kVideo), untitled};
    EXPECT_EQ(decodeVideos(list), std::nullopt);
    QJsonObject fractional = parse(kVideo).toObject();
    fractional.insert(QStringLiteral("views"), 2.5);
    EXPECT_EQ(decodeVideo(fractional), std::nullopt);
}

TEST(CloudRecordsTest, DecodesReactionsLeniently) {
    const Reactions reactions = Reactions::decode(parse(R"({"totals":{"heart":3,"party":"2","wow":0,"other":5},
        "timestamped":[{"emoji":"party","atSeconds":10.0,"count":2},{"emoji":"heart","atSeconds":1},
                       {"emoji":"heart","atSeconds":10.0,"count":1},{"emoji":"clap","atSeconds":3.5,"count":1},
                       {"emoji":"other","atSeconds":1.0,"count":4},{"emoji":"wow","atSeconds":2.0,"count":0}]})"));
    EXPECT_EQ(reactions.totals, (QMap<QString, qint64>{{"heart", 3}, {"wow", 0}, {"other", 5}}));
    EXPECT_EQ(reactions.orderedCounts(), (QList<std::pair<QString, qint64>>{{"heart", 3}}));
    EXPECT_EQ(reactions.timestamped.size(), 5);
    QStringList order;
    for (const auto& moment : reactions.orderedMoments())
        order.append(moment.emoji);
    EXPECT_EQ(order, QStringList({"clap", "heart", "party"}));
    EXPECT_EQ(Reactions::decode(QJsonValue(QStringLiteral("lots"))), Reactions{});
    EXPECT_EQ(Reactions::emoji(QStringLiteral("thumbs")), QStringLiteral("👍"));
    EXPECT_EQ(Reactions::emoji(QStringLiteral("Thumbs")), std::nullopt);
    EXPECT_EQ(Reactions::spokenName(QStringLiteral("thumbs")), QStringLiteral("thumbs up"));
    EXPECT_EQ(Reactions::spokenName(QStringLiteral("Thumbs")), QStringLiteral("Thumbs"));
}

// The service's numbers are outside input: a time no video has, a negative size or count, a
// number past what a double holds whole. A reaction's is dropped; a video's fails the record.
TEST(CloudRecordsTest, RefusesNumbersNoVideoHas) {
    const Reactions reactions = Reactions::decode(parse(R"({"totals":{"heart":-2,"laugh":1e300,"clap":4},
        "timestamped":[{"emoji":"heart","atSeconds":5.55e67,"count":1},{"emoji":"heart","atSeconds":-1,"count":1},
                       {"emoji":"heart","atSeconds":604801,"count":1},{"emoji":"heart","atSeconds":2,"count":-3},
                       {"emoji":"heart","atSeconds":2,"count":1e300},{"emoji":"clap","atSeconds":604800,"count":1}]})"));
    EXPECT_EQ(reactions.totals, (QMap<QString, qint64>{{"clap", 4}}));
    ASSERT_EQ(reactions.timestamped.size(), 1);
    EXPECT_EQ(reactions.timestamped[0].atSeconds, longestVideoSeconds);

    const std::pair<const char*, double> refused[] = {
        {"duration", -0.5}, {"duration", 5.55e67}, {"bytes", -1}, {"bytes", 1e300}, {"views", -1}};
    for (const auto& [key, value] : refused) {
        QJsonObject video = parse(kVideo).toObject();
        video.insert(QString::fromLatin1(key), value);
        EXPECT_EQ(decodeVideo(video), std::nullopt) << key << " " << value;
    }
}

TEST(CloudRecordsTest, DecodesAWorkspaceDetail) {
    const auto detail = decodeWorkspaceDetail(parse(R"({"workspace":{"id":"w","name":"T"},
        "members":[{"userId":"u","email":"a@b.c","role":"owner"}],
        "invites":[{"email":"b@b.c","role":"member","expiresAt":"2027-01-01T00:00:00Z"}]})"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->members.value(0).role, QStringLiteral("owner"));
    EXPECT_EQ(detail->invites.value(0).email, QStringLiteral("b@b.c"));
    EXPECT_EQ(decodeWorkspaceDetail(parse(R"({"workspace":{"id":"w","name":"T"},"members":[{"userId":"u"}],"invites":[]})")),
              std::nullopt);
}

} // namespace
} // namespace vistrel::cloud
