#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>

#include <functional>

namespace vistrel::testing {

// A small HTTP server on 127.0.0.1 for the web engine's tests: each path answers a fixed
// response, or never answers at all. It counts the requests it gets per path.
class TestHttpServer : public QObject {
public:
    struct Response {
        QByteArray status = "200 OK";
        QByteArray headers;     // extra header lines, each ending in "\r\n"
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        bool hang = false;      // read the request, answer nothing
    };

    TestHttpServer();
    quint16 port() const { return server_.serverPort(); }
    void route(const QByteArray& path, Response response) { routes_.insert(path, std::move(response)); }
    int requests(const QByteArray& path) const { return counts_.value(path); }
    int connections() const { return connections_; }

private:
    void serve();

    QTcpServer server_;
    QHash<QByteArray, Response> routes_;
    QHash<QByteArray, int> counts_;
    QHash<QObject*, QByteArray> buffers_; // request bytes per connection
    int connections_ = 0;
};

// Runs the event loop until the condition holds or the time is up; answers the condition.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 10000);

} // namespace vistrel::testing
