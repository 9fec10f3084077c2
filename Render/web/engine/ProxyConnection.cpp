#include "Render/web/engine/ProxyConnection.h"

#include "Render/web/engine/FilteringProxy.h"

#include <QTcpSocket>
#include <QUrl>

namespace vistrel {
namespace {

// Headers that belong to one hop and are not passed on.
bool isHopHeader(const QByteArray& name) {
    const QByteArray lower = name.trimmed().toLower();
    return lower == "connection" || lower == "proxy-connection" || lower == "keep-alive" ||
           lower == "proxy-authorization" || lower == "te" || lower == "upgrade";
}

// The head's lines after the first, without hop-by-hop headers, then "Connection: close".
QByteArray passedHeaders(const QList<QByteArray>& lines) {
    QByteArray out;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.isEmpty()) continue;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || isHopHeader(line.left(colon))) continue;
        out += line + "\r\n";
    }
    return out + "Connection: close\r\n\r\n";
}

// The value of the head's Proxy-Authorization header, empty without one.
QByteArray proxyAuthorization(const QList<QByteArray>& lines) {
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0 && lines[i].left(colon).trimmed().toLower() == "proxy-authorization") return lines[i].mid(colon + 1);
    }
    return {};
}

FilteringProxy::Trouble troubleOf(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return FilteringProxy::Trouble::connectionRefused;
    case QAbstractSocket::SocketTimeoutError: return FilteringProxy::Trouble::timedOut;
    case QAbstractSocket::HostNotFoundError: return FilteringProxy::Trouble::notFound;
    default: return FilteringProxy::Trouble::unreachable;
    }
}

} // namespace

ProxyConnection::ProxyConnection(QTcpSocket* client, FilteringProxy* proxy)
    : QObject(proxy), client_(client), proxy_(proxy) {
    client_->setParent(this);
    connect(client_, &QTcpSocket::readyRead, this, &ProxyConnection::readClient);
    connect(client_, &QTcpSocket::disconnected, this, &ProxyConnection::finish);
    connect(client_, &QTcpSocket::errorOccurred, this, &ProxyConnection::finish);
}

ProxyConnection::~ProxyConnection() = default;

void ProxyConnection::readClient() {
    buffer_ += client_->readAll();
    if (headRead_) {
        // A tunnel's or a request body's bytes, once the server is connected.
        if (upstream_ && upstream_->state() == QAbstractSocket::ConnectedState) {
            upstream_->write(buffer_);
            buffer_.clear();
        }
        return;
    }
    const qsizetype end = buffer_.indexOf("\r\n\r\n");
    if (end < 0) {
        if (buffer_.size() > kMaxHeadBytes) fail("431 Request Header Fields Too Large");
        return;
    }
    headRead_ = true;
    const QByteArray head = buffer_.left(end);
    buffer_.remove(0, end + 4);
    startRequest(head);
}

void ProxyConnection::startRequest(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    QList<QByteArray> trimmed;
    for (const QByteArray& line : lines) trimmed << (line.endsWith('\r') ? line.chopped(1) : line);
    const QList<QByteArray> request = trimmed.value(0).split(' ');
    if (request.size() != 3) return fail("400 Bad Request");
    const QByteArray method = request[0];
    const QByteArray version = request[2];
    if (!proxy_) return fail("502 Bad Gateway");
    if (!proxy_->admits(proxyAuthorization(trimmed)))
        return fail("407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"page render\"");

    QString host;
    int port = -1;
    if (method == "CONNECT") {
        tunnel_ = true;
        // host:port, the host possibly a bracketed IPv6 address.
        const QByteArray target = request[1];
        const qsizetype colon = target.lastIndexOf(':');
        if (colon <= 0) return fail("400 Bad Request");
        host = QString::fromLatin1(target.left(colon));
        bool ok = false;
        port = target.mid(colon + 1).toInt(&ok);
        if (!ok) port = -1;
    } else {
        const QUrl url(QString::fromLatin1(request[1]), QUrl::StrictMode);
        if (!url.isValid() || url.scheme() != u"http" || url.host().isEmpty() || !url.userInfo().isEmpty())
            return fail("400 Bad Request");
        host = url.host();
        port = url.port(80);
        QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
        if (path.isEmpty()) path = "/";
        if (url.hasQuery()) path += '?' + url.query(QUrl::FullyEncoded).toLatin1();
        forwardHead_ = method + ' ' + path + ' ' + version + "\r\n" + passedHeaders(trimmed);
    }
    if (host.isEmpty() || port <= 0 || port > 65535) return fail("400 Bad Request");
    host_ = host;
    QPointer<ProxyConnection> self(this);
    proxy_->resolve(host, quint16(port), [self, port](std::optional<QHostAddress> address) {
        if (!self) return;
        if (!address) return self->refuse();
        self->connectUpstream(*address, quint16(port));
    });
}

void ProxyConnection::connectUpstream(const QHostAddress& address, quint16 port) {
    upstream_ = new QTcpSocket(this);
    connect(upstream_, &QTcpSocket::connected, this, [this] {
        if (tunnel_)
            client_->write("HTTP/1.1 200 Connection Established\r\n\r\n");
        else
            upstream_->write(forwardHead_);
        if (!buffer_.isEmpty()) upstream_->write(buffer_);
        buffer_.clear();
    });
    connect(upstream_, &QTcpSocket::readyRead, this, &ProxyConnection::readUpstream);
    connect(upstream_, &QTcpSocket::disconnected, this, &ProxyConnection::finish);
    connect(upstream_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (upstream_->state() != QAbstractSocket::ConnectedState && error != QAbstractSocket::RemoteHostClosedError) {
            // The render names what happened from this, rather than from the engine's view of a
            // proxy that closed on it.
            if (proxy_) proxy_->noteTrouble(host_, troubleOf(error));
            if (tunnel_) return fail("502 Bad Gateway");
            return finish(); // a plain request shows the engine's own failure, not a proxy page
        }
        finish();
    });
    // The checked address itself, never the name again.
    upstream_->connectToHost(address, port);
}

void ProxyConnection::readUpstream() {
    QByteArray data = upstream_->readAll();
    if (tunnel_ || responseHeadDone_) {
        client_->write(data);
        return;
    }
    upstreamHead_ += data;
    const qsizetype end = upstreamHead_.indexOf("\r\n\r\n");
    if (end < 0) {
        if (upstreamHead_.size() > kMaxHeadBytes) fail("502 Bad Gateway");
        return;
    }
    // The response's own connection headers would invite the engine to send its next request
    // down this connection; it is closed after this one instead.
    QList<QByteArray> lines;
    for (const QByteArray& line : upstreamHead_.left(end).split('\n')) lines << (line.endsWith('\r') ? line.chopped(1) : line);
    client_->write(lines.value(0) + "\r\n" + passedHeaders(lines));
    client_->write(upstreamHead_.mid(end + 4));
    upstreamHead_.clear();
    responseHeadDone_ = true;
}

void ProxyConnection::fail(const QByteArray& status) {
    if (finishing_) return;
    client_->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    finish();
}

void ProxyConnection::refuse() {
    // A refused tunnel answers 403, which the engine reports as a failed connection. A refused
    // plain request gets no response at all: a status page would be shown as the page itself.
    if (tunnel_) return fail("403 Forbidden");
    finish();
}

void ProxyConnection::finish() {
    if (finishing_) return;
    finishing_ = true;
    if (upstream_) {
        const QByteArray rest = upstream_->readAll();
        if (!rest.isEmpty() && (tunnel_ || responseHeadDone_)) client_->write(rest);
        upstream_->disconnect(this);
        upstream_->abort();
    }
    client_->disconnect(this);
    // The client socket outlives this connection until what is buffered for it is written.
    client_->setParent(nullptr);
    if (client_->state() == QAbstractSocket::UnconnectedState) {
        client_->deleteLater();
    } else {
        connect(client_, &QAbstractSocket::disconnected, client_, &QObject::deleteLater);
        client_->disconnectFromHost();
    }
    deleteLater();
}

} // namespace vistrel
