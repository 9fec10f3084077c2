#pragma once

// HTTP for the application's own code without Qt Network: the exchanges are made by a library
// of their own (NetworkModule), opened with the first request, so that neither Qt Network nor
// what it loads (Kerberos, libproxy) is loaded while the application starts. Only Qt Core
// types cross between the two.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QIODevice;

namespace vistrel {

struct HttpReply {
    enum class Failure {
        none,
        aborted,   // HttpCall::abort()
        timedOut,  // no data moved for the request's idle time
        tooLarge,  // the reply outgrew the request's cap
        redirect,  // a redirect the request's policy refuses
        transfer,  // no answer, or one cut short: connection, name lookup, TLS
        content,   // an answer the transport could not take (a protocol or content error)
    };
    std::optional<int> status; // none when no answer came
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    Failure failure = Failure::none;
    QString errorText; // the transport's own words for a failure

    // The first header of that name, in any case; empty when none.
    QByteArray header(const QByteArray& name) const {
        for (const auto& [key, value] : headers)
            if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
        return {};
    }
};

struct HttpRequest {
    enum class Redirects { none, sameOrigin };
    QByteArray method = "GET";
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    std::optional<QByteArray> body;
    QIODevice* device = nullptr;  // a body streamed from an open device instead, alive until done
    int idleTimeoutMs = 0;        // 0: none
    Redirects redirects = Redirects::none;
    bool direct = false;          // past any proxy, for servers on this computer
    qint64 largestReplyBytes = 0; // 0: no cap
    std::function<void(qint64 sent, qint64 total)> sent;
    std::function<void(const QByteArray& piece)> received; // as it comes; the reply has it all too
    std::function<void(const HttpReply& reply)> done;      // exactly once, after send() returned
};

// One exchange in flight; it keeps itself alive until its `done` has run.
class HttpCall {
public:
    virtual ~HttpCall() = default;
    // Ends the exchange as aborted; nothing once it is done.
    virtual void abort() = 0;
    // Ends it without calling `done`.
    virtual void drop() = 0;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // On the thread whose event loop runs the exchange.
    virtual std::shared_ptr<HttpCall> send(HttpRequest request) = 0;
};

} // namespace vistrel
