#pragma once

// A stand-in for Vistrel's cloud service on 127.0.0.1: accounts signed in by e-mailed codes,
// workspaces with members and invites, hosted videos uploaded in parts. It serves in the test's
// own thread (the client under test is asynchronous) and keeps every request it was sent. A
// fault hook answers chosen requests badly: late, never, cut off, with any status or body.

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace vistrel::testing {

class CloudTestServer final : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray rawPath;       // as it arrived, query included
        QStringList segments;     // the path's segments, decoded
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QString query(const QString& key) const;
    };

    struct Fault {
        int delayMs = 0;       // answer this late
        bool hang = false;     // never answer
        bool cut = false;      // drop the connection (mid-body for a request with one)
        std::optional<int> status; // answer this status with `body` instead of serving
        QByteArray body;
        QByteArray contentType = "application/json";
    };

    CloudTestServer();
    ~CloudTestServer() override;

    QString address() const;
    quint16 port() const { return port_; }

    // Asked for every request before it is served; none serves it.
    std::function<std::optional<Fault>(const Request&)> fault;
    // The part size new uploads are told; the service's choice, any JSON number.
    double partSize = 5 * 1024 * 1024;

    const QList<Request>& requests() const { return requests_; }
    QList<Request> requestsTo(const QByteArray& method, const QString& pathStart) const;
    // The code mailed to an address, and the invite token for an address in a workspace.
    QString codeFor(const QString& email) const { return codes_.value(email); }
    QString inviteTokenFor(const QString& workspaceId, const QString& email) const;

    struct Upload {
        QString title;
        qint64 bytes = 0;       // what create announced
        QMap<int, qint64> parts; // part number to bytes received
        qint64 received = 0;
        bool completed = false;
        bool deleted = false;
        QByteArray poster;
        QByteArray captions;
        QJsonObject created;    // the create body
    };
    const QMap<QString, Upload>& uploads() const { return uploads_; }
    bool hasSession(const QString& token) const { return sessions_.contains(token); }
    // Adds a hosted video to `email`'s list (the user is made when new).
    void addVideo(const QString& email, const QJsonObject& video);
    // Makes a user with a workspace; answers the workspace's id.
    QString addWorkspace(const QString& ownerEmail, const QString& name);

private:
    struct Connection;
    struct Workspace {
        QString name;
        QList<QJsonObject> members; // userId, email, name, role
        QList<QJsonObject> invites; // email, role, expiresAt
        QHash<QString, QString> inviteTokens; // email -> token
    };
    struct Answer {
        int status = 200;
        QByteArray body = "{}";
    };

    void accept();
    void readFrom(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Request& request);
    static void write(QTcpSocket* socket, int status, const QByteArray& body, const QByteArray& contentType);
    Answer serve(const Request& request);
    QString userFor(const Request& request) const;
    QString ensureUser(const QString& email);
    QJsonObject userJSON(const QString& id) const;

    QTcpServer* server_;
    quint16 port_ = 0;
    QList<Request> requests_;
    QHash<QTcpSocket*, QByteArray> pending_;
    QHash<QString, QString> codes_;    // email -> code
    QHash<QString, QString> sessions_; // token -> user id
    QHash<QString, QJsonObject> users_; // id -> id, email, name
    QMap<QString, Workspace> workspaces_;
    QMap<QString, Upload> uploads_;
    QMap<QString, QJsonObject> videos_; // id -> the video record
    QHash<QString, QString> videoOwners_; // video id -> user id
    int next_ = 1;
};

} // namespace vistrel::testing
