#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>
#include <mutex>

class QTcpServer;

namespace vistrel::testing {

// A language model server of our own on 127.0.0.1 that speaks the OpenAI-style chat API as far
// as the tests need: each path gives a scripted answer (whole, streamed in pieces, late, or
// never), and every request's body is kept. It serves on a thread of its own, so a client may
// block the test's thread while it waits for an answer.
class ChatTestServer {
public:
    struct Response {
        QByteArray status = "200 OK";
        QByteArray contentType = "application/json";
        QByteArray body;
        // When set, the body is sent in these pieces, `pieceDelayMs` apart, as the answer streams.
        QList<QByteArray> pieces;
        int pieceDelayMs = 20;
        int delayMs = 0;   // before the answer starts
        bool hang = false; // read the request, answer nothing
    };

    ChatTestServer();
    ~ChatTestServer();

    quint16 port() const { return port_; }
    QString address() const;
    void route(const QByteArray& path, Response response);
    // Answers each request to `path` with what `answerer` makes of its body (on the server's
    // thread), in place of a scripted answer.
    using Answerer = std::function<Response(const QByteArray& body)>;
    void answer(const QByteArray& path, Answerer answerer);
    // The bodies of the requests to `path`, oldest first.
    QList<QByteArray> requests(const QByteArray& path) const;

    // "/v1/models" listing these models.
    static Response models(const QStringList& names);
    // A whole chat completion whose message says `content`.
    static Response completion(const QString& content);
    // A streamed chat completion, one event per piece of text, then "[DONE]".
    static Response stream(const QStringList& pieces);
    // Answers a question holding numbered lines ("1. Hello") the way a translating model
    // answers: {"lines": [...]}, each line's text after `prefix`, in the lines' order.
    static Answerer prefixingNumberedLines(const QString& prefix);

private:
    class Worker;
    friend class Worker;

    mutable std::mutex mutex_;
    QHash<QByteArray, Response> routes_;
    QHash<QByteArray, Answerer> answerers_;
    QHash<QByteArray, QList<QByteArray>> requests_;
    QThread thread_;
    Worker* worker_ = nullptr;
    quint16 port_ = 0;
};

} // namespace vistrel::testing
