// The keyring backend against a real secret service: gnome-keyring on a private session bus
// that this test starts (and stops), with a login keyring of its own unlocked for it.

#include "Vistrel/platform/linux/secret/SecretServiceKeychain.h"

#include "VistrelCore/sharing/ShareSettings.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vistrel {
namespace {

class SecretServiceKeychainRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        if (bus.isEmpty() || keyring.isEmpty()) GTEST_SKIP() << "needs dbus and gnome-keyring";
        QDir(home.path()).mkpath(QStringLiteral("run"));
        QDir(home.path()).mkpath(QStringLiteral("data"));
        QFile::setPermissions(home.path() + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const char* names[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
        for (int i = 0; i < 3; ++i)
            saved[i] = qgetenv(names[i]);
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", (home.path() + QStringLiteral("/run")).toUtf8());
        // A session bus that activates nothing: the only secret service on it is the one started
        // below with its keyring unlocked (the system's service files would start another).
        const QString config = home.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<busconfig><type>session</type><listen>unix:tmpdir=" + home.path().toUtf8() +
                   "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                   "</policy></busconfig>");
        file.close();
        busProcess.setStandardErrorFile(QProcess::nullDevice());
        busProcess.start(bus, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                               QStringLiteral("--print-address")});
        ASSERT_TRUE(busProcess.waitForReadyRead(10000));
        const QByteArray address = busProcess.readLine().trimmed();
        ASSERT_FALSE(address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        keyringProcess.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        keyringProcess.setProcessChannelMode(QProcess::MergedChannels);
        keyringProcess.start(keyring, {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                                       QStringLiteral("--components=secrets")});
        ASSERT_TRUE(keyringProcess.waitForStarted(10000));
        keyringProcess.write("rig-password\n");
        keyringProcess.waitForBytesWritten(5000); // no event loop runs here to send it
        keyringProcess.closeWriteChannel();
        // Our process asks the service only once it answers for its default collection: libsecret
        // keeps the first connection it makes.
        const QString gdbus = QStandardPaths::findExecutable(QStringLiteral("gdbus"));
        ASSERT_FALSE(gdbus.isEmpty()) << "needs gdbus (libglib2.0-bin)";
        bool answered = false;
        QString said;
        for (int i = 0; i < 100 && !answered; ++i) {
            QProcess call;
            call.start(gdbus, {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("-d"),
                               QStringLiteral("org.freedesktop.secrets"), QStringLiteral("-o"),
                               QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("-m"),
                               QStringLiteral("org.freedesktop.Secret.Service.ReadAlias"), QStringLiteral("default")});
            call.waitForFinished(5000);
            said = QString::fromUtf8(call.readAllStandardOutput() + call.readAllStandardError());
            answered = said.contains(QStringLiteral("/collection/login"));
            if (!answered) QThread::msleep(100);
        }
        ASSERT_TRUE(answered) << "the secret service did not come up: " << said.toStdString() << " / keyring "
                              << (keyringProcess.state() == QProcess::Running ? "running" : "ended") << ": "
                              << QString::fromUtf8(keyringProcess.readAll()).toStdString();
        QString last;
        for (int i = 0; i < 100; ++i) {
            try {
                keychain.save(QStringLiteral("probe"), QStringLiteral("rig.probe"));
                ready = true;
                break;
            } catch (const Keychain::Failure& failure) {
                last = failure.description();
                QThread::msleep(100);
            }
        }
        ASSERT_TRUE(ready) << "the secret service did not come up: " << last.toStdString()
                           << QString::fromUtf8(keyringProcess.readAll()).toStdString();
        keychain.remove(QStringLiteral("rig.probe"));
    }
    void TearDown() override {
        for (QProcess* process : {&keyringProcess, &busProcess}) {
            process->terminate();
            if (!process->waitForFinished(5000)) process->kill();
            process->waitForFinished(5000);
        }
        const char* names[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
        for (int i = 0; i < 3; ++i)
            saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
    }

    QTemporaryDir home;
    QProcess busProcess;
    QProcess keyringProcess;
    QByteArray saved[3];
    SecretServiceKeychain keychain;
    bool ready = false;
};

TEST_F(SecretServiceKeychainRigTest, KeepsOneItemPerAccountAndReadsItBackUnchanged) {
    const QString account = ShareSettings::secretAccount;
    EXPECT_EQ(keychain.read(account), std::nullopt);
    keychain.remove(account); // nothing there: no error
    keychain.save(QStringLiteral("first"), account);
    keychain.save(QStringLiteral("sécret ✓ 鍵"), account);
    EXPECT_EQ(keychain.read(account), QStringLiteral("sécret ✓ 鍵"));
    keychain.save(QString(), account);
    EXPECT_EQ(keychain.read(account), QString());
    keychain.remove(account);
    EXPECT_EQ(keychain.read(account), std::nullopt);
    // A second process sees the same item: it is in the service, not in this object.
    keychain.save(QStringLiteral("shared"), account);
    EXPECT_EQ(SecretServiceKeychain().read(account), QStringLiteral("shared"));
}

} // namespace
} // namespace vistrel
