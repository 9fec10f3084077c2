// The cloud account end to end against the test service, with the token in a real secret
// service (gnome-keyring on a private bus): signing in, a workspace with a member, a large upload
// in parts that survives failing parts, and signing out while the service is silent.

#include "../sharing/KeyringRig.h"
#include "CloudTestSupport.h"

#include "Vistrel/cloud/CloudUpload.h"
#include "Vistrel/platform/linux/secret/SecretServiceKeychain.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace vistrel {
namespace {

using namespace cloud;
using testing::CloudRig;
using testing::CloudTestServer;
using testing::KeyringRig;
using testing::outcomeOf;
using testing::waitFor;

// Whether any file under `folder` holds `secret`.
bool anyFileHolds(const QString& folder, const QByteArray& secret) {
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret)) return true;
    }
    return false;
}

TEST(CloudAccountRigTest, SignsInWorksInATeamUploadsInPartsAndSignsOut) {
    KeyringRig keyring;
    if (!keyring.installed()) GTEST_SKIP() << keyring.unavailable()->toStdString();
    ASSERT_FALSE(keyring.unavailable()) << keyring.unavailable()->toStdString();
    auto secrets = std::make_shared<SecretServiceKeychain>();
    CloudRig rig({.keychain = secrets});
    const QString ada = QStringLiteral("ada@example.com");

    // Signing in keeps the token in the keyring and nowhere on disk.
    ASSERT_TRUE(rig.signIn(ada));
    const std::optional<QString> token = secrets->read(VistrelCloud::tokenAccount);
    ASSERT_TRUE(token);
    EXPECT_TRUE(rig.server.hasSession(*token));
    EXPECT_FALSE(anyFileHolds(keyring.home(), token->toUtf8()));
    EXPECT_FALSE(anyFileHolds(QDir::homePath() + QStringLiteral("/.config"), token->toUtf8()));

    // A workspace, an invite, the member's role changed, and the member leaving.
    ASSERT_TRUE(outcomeOf<CloudDone>([&](auto done) { rig.cloud->createWorkspace(QStringLiteral("Docs"), done); }).ok());
    ASSERT_EQ(rig.cloud->me()->workspaces.size(), 1);
    const QString workspace = rig.cloud->me()->workspaces.first().id;
    const QString bob = QStringLiteral("bob@example.com");
    ASSERT_TRUE(outcomeOf<CloudDone>([&](auto done) {
                    rig.cloud->invite(bob, QStringLiteral("member"), workspace, done);
                }).ok());
    CloudRig::signInOther(rig, bob, [&](VistrelCloud& other) {
        ASSERT_TRUE(outcomeOf<CloudDone>([&](auto done) {
                        other.acceptInvite(rig.server.inviteTokenFor(workspace, bob), done);
                    }).ok());
        ASSERT_EQ(other.me()->workspaces.size(), 1);
        const auto detail = outcomeOf<CloudResult<WorkspaceDetail>>([&](auto done) { rig.cloud->workspaceDetail(workspace, done); });
        ASSERT_TRUE(detail.ok());
        const Member member = detail.value->members.last();
        EXPECT_EQ(member.email, bob);
        ASSERT_TRUE(outcomeOf<CloudDone>([&](auto done) {
                        rig.cloud->setRole(QStringLiteral("admin"), member.userId, workspace, done);
                    }).ok());
        const auto promoted = outcomeOf<CloudResult<WorkspaceDetail>>([&](auto done) { rig.cloud->workspaceDetail(workspace, done); });
        EXPECT_EQ(promoted.value->members.last().role, QStringLiteral("admin"));
        ASSERT_TRUE(outcomeOf<CloudDone>([&](auto done) { other.removeMember(other.me()->id, workspace, done); }).ok());
        EXPECT_TRUE(other.me()->workspaces.isEmpty());
    });

    // 300 MB in 64 MiB parts: the second part answered 503 twice, the third cut off once.
    QTemporaryDir folder;
    const QString video = folder.filePath(QStringLiteral("render.mp4"));
    {
        QFile out(video);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        const QByteArray block(1024 * 1024, 'v');
        for (int i = 0; i < 300; ++i)
            out.write(block);
    }
    rig.server.partSize = 64 * 1024 * 1024;
    int busy = 0, cut = 0;
    rig.server.fault = [&](const CloudTestServer::Request& request) -> std::optional<CloudTestServer::Fault> {
        if (request.rawPath.endsWith("/parts/2") && busy < 2) {
            ++busy;
            return CloudTestServer::Fault{.status = 503};
        }
        if (request.rawPath.endsWith("/parts/3") && cut < 1) {
            ++cut;
            return CloudTestServer::Fault{.cut = true};
        }
        return std::nullopt;
    };
    CloudUpload upload(*rig.cloud);
    std::optional<Video> done;
    std::optional<CloudError> failed;
    double highest = 0;
    QObject::connect(&upload, &CloudUpload::succeeded, [&](const Video& v) { done = v; });
    QObject::connect(&upload, &CloudUpload::failed, [&](const CloudError& e) { failed = e; });
    QObject::connect(&upload, &CloudUpload::progressed, [&](double f) { highest = std::max(highest, f); });
    QElapsedTimer clock;
    clock.start();
    upload.start(video, {.title = QStringLiteral("Walkthrough")}, QByteArray("\xFF\xD8poster"), QByteArray("WEBVTT\n"));
    ASSERT_TRUE(waitFor([&] { return done || failed; }, 300000));
    ASSERT_TRUE(done) << failed->message.toStdString();
    std::cout << "300 MB in 5 parts with 3 retries: " << clock.elapsed() << " ms" << std::endl;
    const CloudTestServer::Upload made = rig.server.uploads().last();
    EXPECT_TRUE(made.completed);
    EXPECT_EQ(made.parts.size(), 5);
    qint64 received = 0;
    for (qint64 bytes : made.parts)
        received += bytes;
    EXPECT_EQ(received, 300LL * 1024 * 1024);
    EXPECT_EQ(made.poster, QByteArray("\xFF\xD8poster"));
    EXPECT_EQ(made.captions, QByteArray("WEBVTT\n"));
    EXPECT_EQ(done->status, QStringLiteral("ready"));
    EXPECT_EQ(highest, 1.0);

    // Signing out while the service never answers still removes the token at once.
    rig.server.fault = [](const CloudTestServer::Request&) { return CloudTestServer::Fault{.hang = true}; };
    rig.cloud->logout();
    EXPECT_EQ(secrets->read(VistrelCloud::tokenAccount), std::nullopt);
    EXPECT_EQ(SecretServiceKeychain().read(VistrelCloud::tokenAccount), std::nullopt);
    EXPECT_FALSE(rig.cloud->me());
}

} // namespace
} // namespace vistrel
