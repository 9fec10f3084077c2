#include "Vistrel/shell/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUrl>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

namespace {

QByteArray frame(const QByteArray& payload) {
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), bytes.data());
    return bytes + payload;
}

// Whether the peer of a connected local socket runs as our user.
bool peerIsOurUser(const QLocalSocket& socket) {
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::getuid();
}

QString runtimeFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) return runtime;
    const QString own = QDir::temp().filePath(QStringLiteral("vistrel-%1").arg(::getuid()));
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    return own;
}

// The runtime folder must be ours and closed to others before we trust a socket in it.
bool folderIsPrivate(const QString& folder) {
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

QString SingleInstance::socketPath() {
    return QDir(runtimeFolder()).filePath(QStringLiteral("vistrel-app.socket"));
}

QStringList SingleInstance::messagesFor(const QStringList& arguments, const QString& workingFolder) {
    // Qt's own options that take a value; the value is no link or file.
    static const QStringList withValue{"-platform", "-display", "-style", "-stylesheet", "-session",
                                       "-name",     "-title",   "-qwindowgeometry", "-qwindowtitle",
                                       "-qwindowicon"};
    QStringList messages;
    bool skipValue = false;
    for (const QString& argument : arguments) {
        if (std::exchange(skipValue, false)) continue;
        if (argument.startsWith(u'-')) {
            skipValue = withValue.contains(argument);
            continue;
        }
        if (argument.isEmpty()) continue;
        const QUrl url(argument);
        if (url.scheme() == u"vistrel" || url.scheme() == u"file") messages << url.toString(QUrl::FullyEncoded);
        else messages << QUrl::fromLocalFile(QDir(workingFolder).absoluteFilePath(argument)).toString(QUrl::FullyEncoded);
    }
    if (messages.isEmpty()) messages << activateMessage;
    return messages;
}

bool SingleInstance::forward(const QStringList& messages, int timeoutMs) {
    const QString path = socketPath();
    if (!folderIsPrivate(QFileInfo(path).path())) return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs)) return false;
    QByteArray batch;
    for (const QString& message : messages.mid(0, kMaxMessages)) {
        const QByteArray payload = message.toUtf8();
        if (payload.isEmpty() || payload.size() > kMaxMessageBytes) continue;
        batch += frame(payload);
    }
    batch += frame({});
    socket.write(batch);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    return socket.read(1) == "k";
}

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
    // No socket options: with them the server binds elsewhere and renames over the path, which
    // would silently take the socket from a running instance. A plain bind fails instead.
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::listen() {
    const QString path = socketPath();
    if (!folderIsPrivate(QFileInfo(path).path())) return false;
    if (!server_->listen(path)) {
        // A socket file left by an instance that died: nobody answers on it.
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(500)) return false;
        QLocalServer::removeServer(path);
        if (!server_->listen(path)) return false;
    }
    // The folder is already private; the socket is made user-only too.
    ::chmod(QFile::encodeName(path).constData(), 0600);
    return true;
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!peerIsOurUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readFrom(socket);
    }
}

void SingleInstance::readFrom(QLocalSocket* socket) {
    // Messages taken so far live on the socket until the batch ends.
    auto taken = socket->property("vistrelMessages").toStringList();
    while (socket->bytesAvailable() >= 4) {
        QByteArray head = socket->peek(4);
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        if (length > quint32(kMaxMessageBytes) || taken.size() >= kMaxMessages) {
            socket->abort();
            return;
        }
        if (socket->bytesAvailable() < qint64(4 + length)) break;
        socket->read(4);
        if (length == 0) {
            socket->setProperty("vistrelMessages", QStringList());
            socket->write("k");
            socket->flush();
            socket->disconnectFromServer();
            emit messagesReceived(taken);
            return;
        }
        taken << QString::fromUtf8(socket->read(length));
    }
    socket->setProperty("vistrelMessages", taken);
}

} // namespace vistrel
