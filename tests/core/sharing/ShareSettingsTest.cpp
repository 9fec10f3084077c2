#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/sharing/ShareFailure.h"
#include "VistrelCore/sharing/ShareSettings.h"
#include "VistrelCore/sharing/StorageReplies.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

ShareSettings filled() {
    ShareSettings s;
    s.endpoint = QStringLiteral(" https://s3.example.com ");
    s.region = QString();
    s.bucket = QStringLiteral("b");
    s.accessKeyID = QStringLiteral("K");
    s.publicBaseURL = QString();
    s.pathStyle = false;
    return s;
}

TEST(ShareSettings, LoadsTheDefaultsUnlessAWholeRecordIsStored) {
    InMemorySettingsSuite suite;
    EXPECT_EQ(ShareSettings::load(suite), ShareSettings());
    EXPECT_EQ(ShareSettings().region, QStringLiteral("auto"));
    EXPECT_TRUE(ShareSettings().pathStyle);

    filled().save(suite);
    EXPECT_EQ(ShareSettings::load(suite), filled()); // spaces and empty texts as typed

    const char* broken[] = {
        R"({"endpoint":"e","region":"r","bucket":"b","accessKeyID":"k","pathStyle":true})",
        R"({"endpoint":"e","region":"r","bucket":"b","accessKeyID":"k","publicBaseURL":"p","pathStyle":"yes"})",
        R"({"endpoint":1,"region":"r","bucket":"b","accessKeyID":"k","publicBaseURL":"p","pathStyle":true})",
        "not json",
    };
    for (const char* json : broken) {
        suite.setData(ShareSettings::key, QByteArray(json));
        EXPECT_EQ(ShareSettings::load(suite), ShareSettings()) << json;
    }
    suite.setData(ShareSettings::key,
                  R"({"endpoint":"e","region":"r","bucket":"b","accessKeyID":"k","publicBaseURL":"p","pathStyle":false,"new":1})");
    EXPECT_EQ(ShareSettings::load(suite).publicBaseURL, QStringLiteral("p"));
}

TEST(ShareSettings, IsConfiguredWithTheThreeFieldsAndAStoredSecret) {
    int asked = 0;
    const auto secret = [&asked](std::optional<QString> value) {
        return [&asked, value] {
            ++asked;
            return value;
        };
    };
    EXPECT_TRUE(filled().isConfigured(secret(QString())));
    EXPECT_FALSE(filled().isConfigured(secret(std::nullopt)));
    EXPECT_EQ(asked, 2);
    for (QString ShareSettings::*field : {&ShareSettings::endpoint, &ShareSettings::bucket, &ShareSettings::accessKeyID}) {
        ShareSettings s = filled();
        s.*field = QString();
        EXPECT_FALSE(s.isConfigured(secret(QStringLiteral("x"))));
    }
    EXPECT_EQ(asked, 2) << "the secret service is asked only for a filled form";
}

TEST(StorageReplies, TakeTheHumanPartOfAnErrorReply) {
    struct Case {
        const char* body;
        const char* message;
    };
    const Case cases[] = {
        {"<Error><Code>AccessDenied</Code><Message>Access &amp; denied</Message></Error>", "Access &amp; denied"},
        {"<Error><Code>NoSuchBucket</Code></Error>", "NoSuchBucket"},
        {"<Error><Message>cut short<Code>X</Code></Error>", "X"},
        {"<html>Bad gateway</html>", "<html>Bad gateway</html>"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StorageReplies::errorMessage(QString::fromUtf8(c.body)), QString::fromUtf8(c.message)) << c.body;

    EXPECT_EQ(StorageReplies::xmlValue(QStringLiteral("UploadId"),
                                       QStringLiteral("<R><UploadId>one</UploadId><UploadId>two</UploadId></R>")),
              QStringLiteral("one"));
    EXPECT_EQ(StorageReplies::xmlValue(QStringLiteral("UploadId"), QStringLiteral("<UploadId a=\"1\">x</UploadId>")),
              std::nullopt);
    EXPECT_EQ(StorageReplies::xmlValue(QStringLiteral("UploadId"), QStringLiteral("<UploadId>x")), std::nullopt);
    EXPECT_EQ(StorageReplies::bodyText(QByteArray("ok \xff end")), QStringLiteral("ok \uFFFD end"));
}

TEST(ShareFailure, DescribesEachCase) {
    EXPECT_EQ(ShareFailure(ShareFailure::Kind::uploadFailed, 403,
                           QStringLiteral("<Error><Code>SignatureDoesNotMatch</Code><Message>Bad key</Message></Error>"))
                  .description(),
              QStringLiteral("Upload failed (HTTP 403). Bad key"));
    EXPECT_EQ(ShareFailure(ShareFailure::Kind::uploadFailed, 502, QString()).description(),
              QStringLiteral("Upload failed (HTTP 502). "));
    // A long page is cut at 200 characters as the user sees them, not UTF-16 units.
    const QString page = QString(QStringLiteral("e\u0301")).repeated(300);
    EXPECT_EQ(ShareFailure(ShareFailure::Kind::uploadFailed, 500, page).description(),
              QStringLiteral("Upload failed (HTTP 500). ") + QString(QStringLiteral("e\u0301")).repeated(200));
    EXPECT_EQ(ShareFailure(ShareFailure::Kind::notConfigured).description(),
              QStringLiteral("Set up a storage bucket in Settings › Storage first."));
    EXPECT_EQ(ShareFailure(ShareFailure::Kind::badEndpoint).description(),
              QStringLiteral("The storage endpoint URL isn't valid."));
    EXPECT_EQ(ShareFailure(ShareFailure::Kind::offline).description(),
              QStringLiteral("Couldn't reach your storage. Check your internet connection and try again."));
}

} // namespace
} // namespace vistrel
