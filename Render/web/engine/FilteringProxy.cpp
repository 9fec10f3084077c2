#include "Render/web/engine/FilteringProxy.h"

#include "Render/web/engine/ProxyConnection.h"
#include "VistrelCore/shots/WebCapturePolicy.h"

#include <QHostInfo>
#include <QTcpSocket>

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

void FilteringProxy::beginRender(LocalAccess access) {
    access_ = access;
    ++render_;
    pins_.clear();
    pending_.clear();
    refused_.clear();
}

bool FilteringProxy::wasRefused(const QString& host) const {
    return refused_.contains(normalizedHost(host));
}

QString FilteringProxy::normalizedHost(const QString& host) {
    QString text = host.toLower();
    if (text.startsWith(u'[') && text.endsWith(u']')) text = text.mid(1, text.size() - 2);
    return text;
}

void FilteringProxy::accept() {
    while (QTcpSocket* client = server_.nextPendingConnection()) {
        // Only this process's own engine may use the proxy: loopback peers only.
        if (!client->peerAddress().isLoopback()) {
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

void FilteringProxy::refuse(const QString& host) {
    refused_.insert(host);
    emit refused(host);
}

void FilteringProxy::resolve(const QString& rawHost, quint16 port, std::function<void(std::optional<QHostAddress>)> answer) {
    const QString host = normalizedHost(rawHost);
    // A host that names this computer or the local network by its text is refused without a
    // look-up; an address literal is checked as it is.
    if (access_ == LocalAccess::refused && WebCapturePolicy::isLocal(host)) {
        refuse(host);
        return answer(std::nullopt);
    }
    const auto decide = [this, host, port, answer](const QList<QHostAddress>& addresses) {
        const auto chosen = choose(addresses, port);
        if (!chosen) refuse(host);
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
