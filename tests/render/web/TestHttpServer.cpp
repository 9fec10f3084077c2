#include "TestHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QThread>

namespace vistrel::testing {

TestHttpServer::TestHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &TestHttpServer::serve);
}

void TestHttpServer::serve() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections_;
        socket->setParent(this);
        // `this` as the context: the connections go before the members they touch when the server ends.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            QByteArray& buffer = buffers_[socket];
            buffer += socket->readAll();
            if (!buffer.contains("\r\n\r\n")) return;
            const QByteArray path = buffer.left(buffer.indexOf("\r\n")).split(' ').value(1);
            buffer.clear();
            ++counts_[path];
            const Response response = routes_.value(path, Response{"404 Not Found", {}, "missing", "text/plain", false});
            if (response.hang) return;
            socket->write("HTTP/1.1 " + response.status + "\r\nContent-Type: " + response.contentType +
                          "\r\nContent-Length: " + QByteArray::number(response.body.size()) + "\r\n" + response.headers +
                          "Connection: close\r\n\r\n" + response.body);
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            buffers_.remove(socket);
            socket->deleteLater();
        });
    }
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

} // namespace vistrel::testing
