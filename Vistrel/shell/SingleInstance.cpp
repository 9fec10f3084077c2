#include "Vistrel/shell/SingleInstance.h"

#include "Vistrel/services/ShortcutCommand.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QUrl>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vistrel {

struct SingleInstance::Connection {
    QSocketNotifier* readable = nullptr; // a child of the instance
    QByteArray received;
    QStringList taken; // messages of the batch so far
};

namespace {

QByteArray frame(const QByteArray& payload) {
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), bytes.data());
    return bytes + payload;
}

// Whether the peer of a connected local socket runs as our user.
bool peerIsOurUser(int fd) {
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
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

// Empty when the path does not fit a socket address.
std::optional<sockaddr_un> addressOf(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || size_t(native.size()) >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return address;
}

int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0); }

// Waits for `events` on a non-blocking socket until the deadline; false on a timeout or error.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (ready > 0) return (entry.revents & events) != 0;
        if (ready == 0 || errno != EINTR) return false;
    }
}

// A connected socket (the caller closes it), or -1 when nobody listens on the path in time.
int connectTo(const sockaddr_un& address, const QDeadlineTimer& deadline) {
    const int fd = newSocket();
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    // A full backlog makes a local connect wait, as a remote one would.
    if (errno == EAGAIN || errno == EINPROGRESS) {
        int error = 0;
        socklen_t length = sizeof error;
        if (waitFor(fd, POLLOUT, deadline) && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
            return fd;
    }
    ::close(fd);
    return -1;
}

bool writeAll(int fd, QByteArray bytes, const QDeadlineTimer& deadline) {
    while (!bytes.isEmpty()) {
        const ssize_t written = ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (written > 0) bytes.remove(0, qsizetype(written));
        else if (written < 0 && errno == EINTR) continue;
        else if (written < 0 && errno == EAGAIN) {
            if (!waitFor(fd, POLLOUT, deadline)) return false;
        } else return false;
    }
    return true;
}

} // namespace

QString SingleInstance::socketPath() {
    return QDir(runtimeFolder()).filePath(QStringLiteral("vistrel-app.socket"));
}

QStringList SingleInstance::messagesFor(const QStringList& arguments, const QString& workingFolder) {
    // Qt's own options that take a value; the value is no link or file.
    static const QStringList withValue{"-platform", "-display", "-style", "-stylesheet", "-session",
                                       "-name",     "-title",   "-qwindowgeometry", "-qwindowtitle",
                                       "-qwindowicon", relaunchedFromFlag};
    QStringList messages;
    bool skipValue = false;
    bool shortcutValue = false;
    for (const QString& argument : arguments) {
        if (std::exchange(skipValue, false)) continue;
        if (std::exchange(shortcutValue, false)) {
            // An unknown name runs nothing rather than opening the word as a file.
            if (const auto action = ShortcutCommand::action(argument)) messages << ShortcutCommand::message(*action);
            continue;
        }
        if (argument.startsWith(u'-')) {
            skipValue = withValue.contains(argument);
            shortcutValue = argument == ShortcutCommand::flag;
            continue;
        }
        if (argument.isEmpty()) continue;
        const QUrl url(argument);
        QString message;
        if (url.scheme() == u"vistrel" || url.scheme() == u"file") message = url.toString(QUrl::FullyEncoded);
        else message = QUrl::fromLocalFile(QDir(workingFolder).absoluteFilePath(argument)).toString(QUrl::FullyEncoded);
        messages << (message.toUtf8().size() > kMaxMessageBytes ? linkTooLongMessage : message);
    }
    if (messages.isEmpty()) messages << activateMessage;
    return messages;
}

bool SingleInstance::forward(const QStringList& messages, int timeoutMs) {
    const QString path = socketPath();
    if (!folderIsPrivate(QFileInfo(path).path())) return false;
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) return false;
    const QDeadlineTimer deadline(timeoutMs);
    const int fd = connectTo(*address, deadline);
    if (fd < 0) return false;
    QByteArray batch;
    for (const QString& message : messages.mid(0, kMaxMessages)) {
        const QByteArray payload = message.toUtf8();
        if (payload.isEmpty() || payload.size() > kMaxMessageBytes) continue;
        batch += frame(payload);
    }
    batch += frame({});
    char answer = 0;
    bool acknowledged = false;
    if (writeAll(fd, batch, deadline)) {
        while (waitFor(fd, POLLIN, deadline)) {
            const ssize_t got = ::recv(fd, &answer, 1, 0);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            acknowledged = got == 1 && answer == 'k';
            break;
        }
    }
    ::close(fd);
    return acknowledged;
}

QStringList SingleInstance::relaunchArguments() {
    return {relaunchedFromFlag, QString::number(QCoreApplication::applicationPid())};
}

std::optional<qint64> SingleInstance::relaunchedFrom(const QStringList& arguments) {
    const qsizetype flag = arguments.indexOf(relaunchedFromFlag);
    if (flag < 0 || flag + 1 >= arguments.size()) return std::nullopt;
    bool ok = false;
    const qint64 pid = arguments.at(flag + 1).toLongLong(&ok);
    if (!ok || pid <= 0) return std::nullopt;
    return pid;
}

bool SingleInstance::isHeld() {
    const std::optional<sockaddr_un> address = addressOf(socketPath());
    if (!address) return false;
    const int fd = connectTo(*address, QDeadlineTimer(200));
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool SingleInstance::waitForRelease(qint64 previousPid, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const auto alive = [previousPid] { return ::kill(pid_t(previousPid), 0) == 0 || errno == EPERM; };
    for (;;) {
        if (!alive() && !isHeld()) return true;
        if (deadline.hasExpired()) return false;
        ::usleep(25 * 1000);
    }
}

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() {
    // The notifiers, children of this object, go before their sockets close.
    for (const auto& [fd, connection] : connections_) {
        delete connection->readable;
        ::close(fd);
    }
    delete listening_;
    if (listener_ >= 0) ::close(listener_);
}

bool SingleInstance::listen() {
    if (listener_ >= 0) return true;
    const QString path = socketPath();
    if (!folderIsPrivate(QFileInfo(path).path())) return false;
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) return false;
    const int fd = newSocket();
    if (fd < 0) return false;
    // A plain bind fails on an existing path, so a running instance's socket is never taken.
    bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    if (!bound && errno == EADDRINUSE) {
        // A socket file left by an instance that died: nobody answers on it.
        if (const int probe = connectTo(*address, QDeadlineTimer(500)); probe >= 0) {
            ::close(probe);
            ::close(fd);
            return false;
        }
        ::unlink(address->sun_path);
        bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    }
    if (!bound || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    // The folder is already private; the socket is made user-only too.
    ::chmod(address->sun_path, 0600);
    listener_ = fd;
    listening_ = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept() {
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return; // EAGAIN: none left
        }
        if (!peerIsOurUser(fd)) {
            ::close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        connection->readable = new QSocketNotifier(qintptr(fd), QSocketNotifier::Read, this);
        connect(connection->readable, &QSocketNotifier::activated, this, [this, fd] { readFrom(fd); });
        connections_.emplace(fd, std::move(connection));
        readFrom(fd);
    }
}

void SingleInstance::readFrom(int fd) {
    const auto found = connections_.find(fd);
    if (found == connections_.end()) return;
    Connection& connection = *found->second;
    char chunk[16 * 1024];
    for (;;) {
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got > 0) {
            connection.received.append(chunk, qsizetype(got));
            if (connection.received.size() > 4 + kMaxMessageBytes) break; // parsed below, refused there
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno == EAGAIN) break;
        drop(fd); // end of file or an error before the batch ended
        return;
    }
    QByteArray& bytes = connection.received;
    while (bytes.size() >= 4) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData());
        if (length > quint32(kMaxMessageBytes) || connection.taken.size() >= kMaxMessages) {
            drop(fd);
            return;
        }
        if (bytes.size() < qsizetype(4 + length)) break;
        if (length == 0) {
            const QStringList batch = std::move(connection.taken);
            ::send(fd, "k", 1, MSG_NOSIGNAL);
            drop(fd);
            emit messagesReceived(batch);
            return;
        }
        connection.taken << QString::fromUtf8(bytes.constData() + 4, qsizetype(length));
        bytes.remove(0, qsizetype(4 + length));
    }
}

void SingleInstance::drop(int fd) {
    const auto found = connections_.find(fd);
    if (found == connections_.end()) return;
    // Often called from the notifier's own signal: it goes once that returns.
    found->second->readable->setEnabled(false);
    found->second->readable->deleteLater();
    connections_.erase(found);
    ::close(fd);
}

} // namespace vistrel
