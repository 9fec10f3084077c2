#pragma once

#include "Render/web/WebRenderRequest.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

// The web page engine's only way out: an HTTP proxy on loopback, in this process, that every
// request of a rendered page goes through (plain requests and CONNECT tunnels, sub-resources and
// redirects included). It resolves each host once per render, refuses a host whose addresses
// are all on this computer or the local network (loopback, private, link-local, unique-local,
// and anything that is no public unicast address), and connects to the address it checked, so
// that a name that changes its answer later (DNS rebinding) still reaches only that address.
// It serves only while a render runs, and only clients that give that render's secret as their
// proxy credentials (the engine answers the proxy's challenge with it): other programs of this
// computer cannot borrow it to reach the network, least of all while local addresses are allowed.
// Main thread only.
class FilteringProxy : public QObject {
    Q_OBJECT
public:
    using Lookup = std::function<void(const QString& host, std::function<void(QList<QHostAddress>)> answer)>;
    using Refuses = std::function<bool(const QHostAddress& address, quint16 port)>;
    struct Options {
        Lookup lookup;   // none: the system's resolver (QHostInfo)
        Refuses refuses; // none: WebCapturePolicy::resolvesToLocal
    };

    explicit FilteringProxy(Options options = {}, QObject* parent = nullptr);

    // Replaces the name service and the address rule (tests stand in for both with their own).
    void setOptions(Options options);

    // Listens on 127.0.0.1 on a free port; false when that is impossible.
    bool listen();
    quint16 port() const { return server_.serverPort(); }

    // A new render: its own pins, refusals and secret, and whether it may reach local addresses.
    void beginRender(LocalAccess access);
    // The render has ended: local addresses are refused again, its connections are closed and
    // no client is served until the next render begins.
    void endRender();

    // The credentials the engine gives when the proxy asks; empty while no render runs.
    struct Credentials {
        QString user;
        QString password;
    };
    const Credentials& credentials() const { return credentials_; }
    // Whether a request's Proxy-Authorization value carries the current render's credentials.
    bool admits(const QByteArray& authorization) const;

    // What stopped a connection to a host during the current render, as the proxy saw it.
    enum class Trouble {
        local,             // its addresses are on this computer or the local network (refused)
        notFound,          // the name has no address
        connectionRefused, // nothing accepted the connection
        timedOut,          // the server did not answer the connection in time
        unreachable        // the connection failed in another way
    };
    std::optional<Trouble> trouble(const QString& host) const;
    bool wasRefused(const QString& host) const { return trouble(host) == Trouble::local; }
    // For the connections: a connection to the checked address of this host failed.
    void noteTrouble(const QString& host, Trouble trouble);

    // For the connections: the one address to connect to for a host, or none when refused.
    void resolve(const QString& host, quint16 port, std::function<void(std::optional<QHostAddress>)> answer);

    // The host text a proxy request names, lower case and without IPv6 brackets.
    static QString normalizedHost(const QString& host);

private:
    void accept();
    std::optional<QHostAddress> choose(const QList<QHostAddress>& addresses, quint16 port) const;

    Options options_;
    QTcpServer server_;
    LocalAccess access_ = LocalAccess::refused;
    bool rendering_ = false;
    Credentials credentials_;
    quint64 render_ = 0;
    QHash<QString, QList<QHostAddress>> pins_; // host → what its one look-up answered
    QHash<QString, std::vector<std::function<void(QList<QHostAddress>)>>> pending_;
    QHash<QString, Trouble> troubles_; // host → the first trouble met this render
};

} // namespace vistrel
