#include "tests/support/ChatTestServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace vistrel::testing {

class ChatTestServer::Worker : public QObject {
public:
    explicit Worker(ChatTestServer& owner) : owner_(owner) {}

    quint16 listen() {
        server_ = new QTcpServer(this);
        server_->listen(QHostAddress::LocalHost, 0);
        connect(server_, &QTcpServer::newConnection, this, &Worker::accept);
        return server_->serverPort();
    }

private:
    void accept() {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0) return;
        qsizetype length = 0;
        for (const QByteArray& line : buffer.left(headerEnd).split('\n'))
            if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
        if (buffer.size() < headerEnd + 4 + length) return;
        const QByteArray path = buffer.left(buffer.indexOf("\r\n")).split(' ').value(1);
        const QByteArray body = buffer.mid(headerEnd + 4, length);
        buffers_.remove(socket);
        Response response{"404 Not Found", "text/plain", "missing", {}, 0, 0, false};
        {
            const std::lock_guard lock(owner_.mutex_);
            owner_.requests_[path].append(body);
            if (const auto answerer = owner_.answerers_.constFind(path); answerer != owner_.answerers_.cend())
                response = (*answerer)(body);
            else
                response = owner_.routes_.value(path, response);
        }
        if (response.hang) return;
        QPointer<QTcpSocket> target(socket);
        QTimer::singleShot(response.delayMs, this, [target, response] { answer(target, response); });
    }

    static void answer(QPointer<QTcpSocket> socket, const Response& response) {
        if (!socket) return;
        if (response.pieces.isEmpty()) {
            socket->write("HTTP/1.1 " + response.status + "\r\nContent-Type: " + response.contentType +
                          "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + response.body);
            socket->disconnectFromHost();
            return;
        }
        socket->write("HTTP/1.1 " + response.status + "\r\nContent-Type: text/event-stream\r\nConnection: close\r\n\r\n");
        sendPieces(socket, response.pieces, response.pieceDelayMs);
    }

    static void sendPieces(QPointer<QTcpSocket> socket, QList<QByteArray> pieces, int delayMs) {
        if (!socket) return;
        if (pieces.isEmpty()) {
            socket->disconnectFromHost();
            return;
        }
        socket->write(pieces.takeFirst());
        socket->flush();
        QTimer::singleShot(delayMs, socket, [socket, pieces, delayMs] { sendPieces(socket, pieces, delayMs); });
    }

    ChatTestServer& owner_;
    QTcpServer* server_ = nullptr;
    QHash<QObject*, QByteArray> buffers_;
};

ChatTestServer::ChatTestServer() {
    thread_.start();
    worker_ = new Worker(*this);
    worker_->moveToThread(&thread_);
    QSemaphore ready;
    QMetaObject::invokeMethod(worker_, [this, &ready] {
        port_ = worker_->listen();
        ready.release();
    });
    ready.acquire();
}

ChatTestServer::~ChatTestServer() {
    QMetaObject::invokeMethod(worker_, [this] { delete worker_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

QString ChatTestServer::address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

void ChatTestServer::route(const QByteArray& path, Response response) {
    const std::lock_guard lock(mutex_);
    routes_.insert(path, std::move(response));
}

void ChatTestServer::answer(const QByteArray& path, Answerer answerer) {
    const std::lock_guard lock(mutex_);
    answerers_.insert(path, std::move(answerer));
}

QList<QByteArray> ChatTestServer::requests(const QByteArray& path) const {
    const std::lock_guard lock(mutex_);
    return requests_.value(path);
}

ChatTestServer::Response ChatTestServer::models(const QStringList& names) {
    QJsonArray data;
    for (const QString& name : names) data.append(QJsonObject{{"id", name}, {"object", "model"}});
    return {.body = QJsonDocument(QJsonObject{{"object", "list"}, {"data", data}}).toJson(QJsonDocument::Compact)};
}

ChatTestServer::Answerer ChatTestServer::prefixingNumberedLines(const QString& prefix) {
    return [prefix](const QByteArray& body) {
        const QJsonArray messages = QJsonDocument::fromJson(body).object().value(QStringLiteral("messages")).toArray();
        const QString prompt = messages.last().toObject().value(QStringLiteral("content")).toString();
        static const QRegularExpression numbered(QStringLiteral("^\\d+\\. (.*)$"), QRegularExpression::MultilineOption);
        QJsonArray lines;
        for (const QRegularExpressionMatch& match : numbered.globalMatch(prompt)) lines.append(prefix + match.captured(1));
        return completion(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("lines"), lines}}).toJson()));
    };
}

ChatTestServer::Response ChatTestServer::completion(const QString& content) {
    const QJsonObject message{{"role", "assistant"}, {"content", content}};
    const QJsonObject choice{{"index", 0}, {"message", message}, {"finish_reason", "stop"}};
    return {.body = QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact)};
}

ChatTestServer::Response ChatTestServer::stream(const QStringList& pieces) {
    Response response;
    for (const QString& piece : pieces) {
        const QJsonObject choice{{"index", 0}, {"delta", QJsonObject{{"content", piece}}}};
        response.pieces.append("data: " + QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson(QJsonDocument::Compact) +
                               "\n\n");
    }
    response.pieces.append("data: [DONE]\n\n");
    return response;
}

} // namespace vistrel::testing
