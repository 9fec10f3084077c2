#pragma once

// What the cloud client's tests share: a client pointed at a test server with an in-memory
// keyring and settings, and a wait for an asynchronous outcome.

#include "CloudTestServer.h"

#include "Vistrel/cloud/VistrelCloud.h"
#include "Vistrel/platform/testing/FakeKeychain.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>

namespace vistrel::testing {

// Runs the event loop until `done` holds (or 20 s pass); answers whether it held.
inline bool waitFor(const std::function<bool()>& done, int longestMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < longestMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// Starts an operation that ends in a callback and waits for its outcome.
template <typename Result, typename Start>
Result outcomeOf(Start start) {
    std::optional<Result> result;
    start([&result](const Result& r) { result = r; });
    waitFor([&] { return result.has_value(); });
    return result.value_or(Result::failure(cloud::CloudError{-1, QStringLiteral("never_ended"), {}}));
}

struct CloudRig {
    CloudTestServer server;
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    std::shared_ptr<FakeKeychain> keychain = std::make_shared<FakeKeychain>();
    std::unique_ptr<VistrelCloud> cloud;

    explicit CloudRig(VistrelCloud::Environment environment = {}) {
        settings->setText(QStringLiteral("cloud.baseURL"), server.address());
        environment.settings = settings;
        if (!environment.keychain) environment.keychain = keychain;
        if (environment.computerName.isEmpty()) environment.computerName = QStringLiteral("testbox");
        cloud = std::make_unique<VistrelCloud>(environment);
    }

    // Signs `email` in through the server's code.
    bool signIn(const QString& email = QStringLiteral("ada@example.com")) {
        auto sent = outcomeOf<cloud::CloudDone>([&](auto done) { cloud->sendCode(email, done); });
        if (!sent.ok()) return false;
        auto verified = outcomeOf<cloud::CloudDone>(
            [&](auto done) { cloud->verify(email, server.codeFor(email), done); });
        return verified.ok();
    }

    // Signs `email` in on a second client of the same service (another person's computer).
    static void signInOther(CloudRig& rig, const QString& email, const std::function<void(VistrelCloud&)>& use) {
        auto settings = std::make_shared<InMemorySettingsSuite>();
        settings->setText(QStringLiteral("cloud.baseURL"), rig.server.address());
        VistrelCloud other({.settings = settings, .keychain = std::make_shared<FakeKeychain>(),
                            .computerName = QStringLiteral("otherbox")});
        outcomeOf<cloud::CloudDone>([&](auto done) { other.sendCode(email, done); });
        outcomeOf<cloud::CloudDone>([&](auto done) { other.verify(email, rig.server.codeFor(email), done); });
        use(other);
    }
};

} // namespace vistrel::testing
