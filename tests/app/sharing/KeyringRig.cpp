#include "KeyringRig.h"

#include "Vistrel/platform/linux/secret/SecretServiceKeychain.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace vistrel::testing {

namespace {

const char* const kVariables[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};

} // namespace

KeyringRig::KeyringRig() {
    const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    const QString gdbus = QStandardPaths::findExecutable(QStringLiteral("gdbus"));
    if (bus.isEmpty() || keyring.isEmpty() || gdbus.isEmpty()) {
        unavailable_ = QStringLiteral("needs dbus, gnome-keyring and gdbus (libglib2.0-bin)");
        return;
    }
    installed_ = true;
    QDir(home_.path()).mkpath(QStringLiteral("run"));
    QDir(home_.path()).mkpath(QStringLiteral("data"));
    QFile::setPermissions(home_.path() + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (int i = 0; i < 3; ++i)
        saved_[i] = qgetenv(kVariables[i]);
    qputenv("XDG_DATA_HOME", (home_.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (home_.path() + QStringLiteral("/run")).toUtf8());
    // A session bus that activates nothing: the only secret service on it is the one started
    // below with its keyring unlocked (the system's service files would start another).
    const QString config = home_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        unavailable_ = QStringLiteral("cannot write the bus configuration");
        return;
    }
    file.write("<busconfig><type>session</type><listen>unix:tmpdir=" + home_.path().toUtf8() +
               "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
               "</policy></busconfig>");
    file.close();
    bus_.setStandardErrorFile(QProcess::nullDevice());
    bus_.start(bus, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    const QByteArray address = bus_.waitForReadyRead(10000) ? bus_.readLine().trimmed() : QByteArray();
    if (address.isEmpty()) {
        unavailable_ = QStringLiteral("the session bus did not start");
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    keyring_.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    keyring_.setProcessChannelMode(QProcess::MergedChannels);
    keyring_.start(keyring, {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!keyring_.waitForStarted(10000)) {
        unavailable_ = QStringLiteral("gnome-keyring did not start");
        return;
    }
    keyring_.write("rig-password\n");
    keyring_.waitForBytesWritten(5000); // no event loop runs here to send it
    keyring_.closeWriteChannel();
    // Our process asks the service only once it answers for its default collection: libsecret
    // keeps the first connection it makes.
    QString said;
    bool answered = false;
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
    if (!answered) {
        unavailable_ = QStringLiteral("the secret service did not come up: ") + said + QStringLiteral(" / keyring ") +
                       QString::fromUtf8(keyring_.readAll());
        return;
    }
    SecretServiceKeychain keychain;
    QString last;
    for (int i = 0; i < 100; ++i) {
        try {
            keychain.save(QStringLiteral("probe"), QStringLiteral("rig.probe"));
            keychain.remove(QStringLiteral("rig.probe"));
            return;
        } catch (const Keychain::Failure& failure) {
            last = failure.description();
            QThread::msleep(100);
        }
    }
    unavailable_ = QStringLiteral("the secret service did not take a secret: ") + last;
}

KeyringRig::~KeyringRig() {
    for (QProcess* process : {&keyring_, &bus_}) {
        process->terminate();
        if (!process->waitForFinished(5000)) process->kill();
        process->waitForFinished(5000);
    }
    for (int i = 0; i < 3; ++i)
        saved_[i].isNull() ? qunsetenv(kVariables[i]) : qputenv(kVariables[i], saved_[i]);
}

} // namespace vistrel::testing
