#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>

class QTcpSocket;

namespace vistrel {

class FilteringProxy;

// One client connection of the filtering proxy: reads the request head, asks the proxy for the
// checked address of its host, and then joins the client to that address. CONNECT becomes a
// tunnel; a plain request is passed on once with "Connection: close", so that a connection
// never carries a second request for another host past the check. A request without the current
// render's credentials is challenged (407) and goes no further. Deletes itself when either side
// closes.
class ProxyConnection : public QObject {
    Q_OBJECT
public:
    ProxyConnection(QTcpSocket* client, FilteringProxy* proxy);
    ~ProxyConnection() override;

    // Request heads larger than this are refused.
    static constexpr qsizetype kMaxHeadBytes = 64 * 1024;

    // Closes both sides at once (the render it served has ended).
    void close() { finish(); }

private:
    void readClient();
    void startRequest(const QByteArray& head);
    void connectUpstream(const QHostAddress& address, quint16 port);
    void readUpstream();
    void fail(const QByteArray& status);
    void refuse();
    void finish();

    QTcpSocket* client_;
    QTcpSocket* upstream_ = nullptr;
    QPointer<FilteringProxy> proxy_;
    QByteArray buffer_;         // client bytes not yet passed on
    QByteArray upstreamHead_;   // a plain request's response head while it is read
    QByteArray forwardHead_;    // a plain request's head as it goes to the server
    QString host_;              // the host the request names
    bool tunnel_ = false;
    bool headRead_ = false;     // the client's request head was taken
    bool responseHeadDone_ = false;
    bool finishing_ = false;
};

} // namespace vistrel
