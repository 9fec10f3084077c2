#include "Render/web/engine/FilteringProxy.h"

#include "Render/web/engine/ProxyConnection.h"
#include "VistrelCore/shots/WebCapturePolicy.h"

#include <QHostInfo>
#include <QRandomGenerator>
#include <QTcpSocket>

#include <array>

namespace vistrel {

FilteringProxy::FilteringProxy(Options options, QObject* parent) : QObject(parent) {
    setOptions(std::move(options));
    connect(&server_, &QTcpServer::newConnection, this, &FilteringProxy::accept);
}

void FilteringProxy::setOptions(Options options) {
    options_ = std::move(options);
    if (!options_.lookup)
        options_.lookup = [this](const QString& host, std::function<void(QList<QHostAddress>)> answer) {
            QHostInfo::lookupHost(host, this, [answer = std::move(answer)](const QHostInfo& info) {
                answer(info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>{});
            });
        };
    if (!options_.refuses)
        options_.refuses = [](const QHostAddress& address, quint16) {
            return WebCapturePolicy::resolvesToLocal(address.toString());
        };
}

bool FilteringProxy::listen() {
    return server_.isListening() || server_.listen(QHostAddress::LocalHost, 0);
}

namespace {

QString randomHex(int bytes) {
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words.data()), bytes).toHex());
}

} // namespace

void FilteringProxy::beginRender(LocalAccess access) {
    endRender();
    access_ = access;
    rendering_ = true;
    credentials_ = {QStringLiteral("render-") + randomHex(4), randomHex(24)};
}

void FilteringProxy::endRender() {
    access_ = LocalAccess::refused;
    rendering_ = false;
    credentials_ = {};
    ++render_;
    pins_.clear();
    pending_.clear();
    troubles_.clear();
    // A tunnel the ended render opened (perhaps to a local address it was allowed) goes with it.
    for (ProxyConnection* connection : findChildren<ProxyConnection*>(Qt::FindDirectChildrenOnly)) connection->close();
}

bool FilteringProxy::admits(const QByteArray& authorization) const {
    if (!rendering_) return false;
    const QByteArray expected =
        "Basic " + (credentials_.user + u':' + credentials_.password).toUtf8().toBase64();
    return authorization.trimmed() == expected;
}

std::optional<FilteringProxy::Trouble> FilteringProxy::trouble(const QString& host) const {
    const auto found = troubles_.constFind(normalizedHost(host));
    return found == troubles_.constEnd() ? std::nullopt : std::optional(*found);
}

void FilteringProxy::noteTrouble(const QString& host, Trouble trouble) {
    const QString key = normalizedHost(host);
    if (!troubles_.contains(key)) troubles_.insert(key, trouble);
}

QString FilteringProxy::normalizedHost(const QString& host) {
    QString text = host.toLower();
    if (text.startsWith(u'[') && text.endsWith(u']')) text = text.mid(1, text.size() - 2);
    return text;
}

void FilteringProxy::accept() {
    while (QTcpSocket* client = server_.nextPendingConnection()) {
        // Only this process's own engine may use the proxy: loopback peers while a render runs
        // (each connection then proves itself with the render's credentials).
        if (!rendering_ || !client->peerAddress().isLoopback()) {
            client->abort();
            client->deleteLater();
            continue;
        }
        new ProxyConnection(client, this);
    }
}

std::optional<QHostAddress> FilteringProxy::choose(const QList<QHostAddress>& addresses, quint16 port) const {
    for (const QHostAddress& address : addresses)
        if (access_ == LocalAccess::allowed || !options_.refuses(address, port)) return address;
    return std::nullopt;
}

void FilteringProxy::resolve(const QString& rawHost, quint16 port, std::function<void(std::optional<QHostAddress>)> answer) {
    const QString host = normalizedHost(rawHost);
    // A host that names this computer or the local network by its text is refused without a
    // look-up; an address literal is checked as it is.
    if (access_ == LocalAccess::refused && WebCapturePolicy::isLocal(host)) {
        noteTrouble(host, Trouble::local);
        return answer(std::nullopt);
    }
    const auto decide = [this, host, port, answer](const QList<QHostAddress>& addresses) {
        const auto chosen = choose(addresses, port);
        // A name without addresses is not a refusal: the page's address is simply wrong.
        if (!chosen) noteTrouble(host, addresses.isEmpty() ? Trouble::notFound : Trouble::local);
        answer(chosen);
    };
    if (QHostAddress literal; literal.setAddress(host)) return decide({literal});
    if (const auto pinned = pins_.constFind(host); pinned != pins_.constEnd()) return decide(*pinned);

    // One look-up per host and render: connections that ask meanwhile wait for the same answer.
    auto& waiting = pending_[host];
    waiting.push_back([decide](QList<QHostAddress> addresses) { decide(addresses); });
    if (waiting.size() > 1) return;
    options_.lookup(host, [this, host, render = render_](QList<QHostAddress> addresses) {
        if (render != render_) return; // a render that has ended
        pins_.insert(host, addresses);
        auto callers = pending_.take(host);
        for (auto& caller : callers) caller(addresses);
    });
}

} // namespace vistrel
